import QtQuick
import QtQuick.Controls.Basic
import Tavrin.Theme
import Tavrin.Controls

// One sound element on the atmosphere page. A tap anywhere switches it on or off; the heart and the
// volume slider take their own taps. It keeps only its hover; everything shown comes from its host.
Item {
    id: tile

    property string soundId: ""
    property string label: ""
    property string categoryLabel: ""
    property int glyph: 0
    property bool isActive: false
    property bool isMuted: false
    property bool isFavorite: false
    // Comes and goes on its own rather than playing throughout.
    property bool isSometimes: false
    // Active, but its sound could not be loaded: it stays silent until retried.
    property bool isUnavailable: false
    property real volume: 0
    // One of the person's own sounds: it has options (rename, remove) behind a button, the secondary
    // click and the menu key.
    property bool hasOptions: false

    readonly property bool hovered: hover.containsMouse
    readonly property bool lifted: hovered && !isActive

    signal toggle(bool isActive)
    signal volumeMoved(real volume)
    signal muteToggle
    signal favoriteToggle(bool isFavorite)
    signal retry
    // Asks for the tile's options, shown beside `anchor`.
    signal optionsRequested(Item anchor)

    // A muted element is unmuted first, so dragging its slider brings it back at the new volume.
    function setVolume(value) {
        if (isMuted)
            muteToggle()
        volumeMoved(value)
    }

    implicitWidth: 260
    implicitHeight: 140
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label + ", " + categoryLabel + ", " + (isActive ? "active" : "inactive")
                     + (isFavorite ? ", favorite" : "") + (isActive && isSometimes ? ", " + qsTr("comes and goes") : "")
    Accessible.selectable: true
    Accessible.selected: isActive
    Accessible.focusable: true
    Accessible.onPressAction: tile.toggle(!tile.isActive)
    Keys.onSpacePressed: toggle(!isActive)
    Keys.onReturnPressed: toggle(!isActive)
    Keys.onMenuPressed: if (hasOptions) optionsRequested(tile)

    BoxShadow {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        shadow: tile.isActive ? ShadowSet.AccentGlow : tile.lifted ? ShadowSet.Lifted : ShadowSet.Soft
        duration: 120
    }
    Rectangle {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: tile.lifted ? AppTheme.liftedCard : AppTheme.surface
        border.width: tile.isActive || tile.lifted ? 1.5 : 1
        border.color: tile.isActive && tile.isUnavailable ? Qt.rgba(AppTheme.danger.r, AppTheme.danger.g, AppTheme.danger.b, 0.55)
                    : tile.isActive ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35)
                                    : tile.lifted ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.45) : AppTheme.cardBorder
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on border.color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: AppTheme.cardRadius + 3
        color: "transparent"
        border.width: 2
        border.color: AppTheme.accent
        visible: tile.activeFocus
    }

    // The area's own hover, not a HoverHandler: Qt Quick 6.4 files every hover handler again on each
    // frame that animates under a resting pointer, and a page holds many tiles.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: tile.hasOptions ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                tile.optionsRequested(tile)
            else
                tile.toggle(!tile.isActive)
        }
    }

    Rectangle {
        id: badge
        x: 14
        y: 14
        width: 40
        height: 40
        radius: 13
        color: tile.isActive ? AppTheme.accent : AppTheme.sand
        Behavior on color { ColorAnimation { duration: 200 } }
        SoundIcon {
            anchors.centerIn: parent
            soundId: tile.soundId
            glyph: tile.glyph
            size: 19
            color: tile.isActive ? AppTheme.onAccent : AppTheme.ink
        }
    }

    Rectangle {
        id: heart
        objectName: "favoriteButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 14
        width: 32
        height: 32
        radius: 16
        color: tile.isFavorite ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.12) : "transparent"
        activeFocusOnTab: true

        readonly property string tooltip: tile.isFavorite ? "Remove from favorites" : "Add to favorites"
        Accessible.role: Accessible.Button
        Accessible.name: tooltip
        Accessible.focusable: true
        Accessible.onPressAction: tile.favoriteToggle(!tile.isFavorite)
        Keys.onSpacePressed: tile.favoriteToggle(!tile.isFavorite)
        Keys.onReturnPressed: tile.favoriteToggle(!tile.isFavorite)
        ToolTip.visible: heartArea.containsMouse
        ToolTip.delay: 500
        ToolTip.text: tooltip

        border.width: activeFocus ? 2 : 0
        border.color: AppTheme.accent

        TavrinGlyph {
            anchors.centerIn: parent
            glyph: tile.isFavorite ? Glyphs.heartFilled : Glyphs.heart
            size: 17
            color: tile.isFavorite ? AppTheme.accent : Qt.rgba(AppTheme.mutedInk.r, AppTheme.mutedInk.g, AppTheme.mutedInk.b, 0.5)
        }
        MouseArea {
            id: heartArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.favoriteToggle(!tile.isFavorite)
        }
    }

    Loader {
        anchors.left: badge.right
        anchors.leftMargin: 6
        anchors.verticalCenter: heart.verticalCenter
        active: tile.hasOptions
        // A Loader makes this, and on Qt 6.4 it cannot make a bound component (see .qmllint.ini).
        // qmllint disable unqualified
        sourceComponent: TavrinIconButton {
            id: optionsButton
            objectName: "optionsButton"
            side: 32
            variant: ButtonVariant.Ghost
            glyph: Glyphs.dotsVertical
            tooltip: qsTr("Options for %1").arg(tile.label)
            onClicked: tile.optionsRequested(optionsButton)
        }
        // qmllint enable unqualified
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.top: badge.bottom
        anchors.topMargin: 10
        spacing: 1
        TavrinText {
            width: parent.width
            text: tile.label
            textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 13.5, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TavrinText {
            visible: !unavailableNote.visible
            width: parent.width
            text: tile.categoryLabel
            textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        // An active sound that could not be loaded says so in place of its category.
        TavrinText {
            id: unavailableNote
            objectName: "unavailableNote"
            visible: tile.isActive && tile.isUnavailable
            width: parent.width
            text: qsTr("Couldn't load")
            textStyle: AppTypography.adjusted(AppTypography.caption, 10.5, 600)
            color: AppTheme.danger
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    // ... and offers to try again; most tiles never build it.
    Loader {
        anchors.right: heart.left
        anchors.rightMargin: 6
        anchors.verticalCenter: heart.verticalCenter
        active: tile.isActive && tile.isUnavailable
        // A Loader makes this, and on Qt 6.4 it cannot make a bound component (see .qmllint.ini).
        // qmllint disable unqualified
        sourceComponent: TavrinButton {
            objectName: "retryButton"
            size: ButtonSize.Xs
            variant: ButtonVariant.Outline
            glyph: Glyphs.refresh
            label: qsTr("Retry")
            semanticLabel: qsTr("Retry %1").arg(tile.label)
            onClicked: tile.retry()
        }
        // qmllint enable unqualified
    }

    // A layer that comes and goes is marked beside the heart.
    Loader {
        anchors.right: heart.left
        anchors.rightMargin: 4
        anchors.verticalCenter: heart.verticalCenter
        active: tile.isActive && tile.isSometimes && !tile.isUnavailable
        // A Loader makes this, and on Qt 6.4 it cannot make a bound component (see .qmllint.ini).
        // qmllint disable unqualified
        sourceComponent: TavrinGlyph {
            objectName: "sometimesMark"
            glyph: Glyphs.waveSquare
            size: 16
            color: AppTheme.accent
        }
        // qmllint enable unqualified
    }

    Item {
        id: bottomLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 12
        height: 20

        TavrinText {
            visible: !tile.isActive
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: qsTr("Tap to activate")
            textStyle: AppTypography.adjusted(AppTypography.caption, 9.5)
            color: Qt.rgba(AppTheme.mutedInk.r, AppTheme.mutedInk.g, AppTheme.mutedInk.b, 0.7)
            elide: Text.ElideRight
        }

        // Only an active tile has a volume: most tiles never build these.
        Loader {
            anchors.fill: parent
            active: tile.isActive
            // A Loader makes this, and on Qt 6.4 it cannot make a bound component (see .qmllint.ini).
            // qmllint disable unqualified
            sourceComponent: Item {
                SmoothVolumeSlider {
                    objectName: "volumeSlider"
                    anchors.left: parent.left
                    anchors.right: level.left
                    anchors.rightMargin: 6
                    height: parent.height
                    shownValue: tile.isMuted ? 0 : tile.volume
                    onMoved: value => tile.setVolume(value)
                }
                TavrinText {
                    id: level
                    objectName: "volumeLevel"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.isMuted ? qsTr("Muted") : Math.round(tile.volume * 100) + "%"
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
                    color: tile.isMuted ? AppTheme.mutedInk : AppTheme.accent
                }
            }
            // qmllint enable unqualified
        }
    }

    // The thin slider of an active tile: the whole 20-pixel strip takes the pointer, and every press or
    // move reports the value under it at once. It shows whatever value it is given.
    component SmoothVolumeSlider: Item {
        id: control

        property real shownValue: 0
        // What assistive technologies read and write; a write is reported like a drag.
        property real value: shownValue
        readonly property real minimumValue: 0
        readonly property real maximumValue: 1
        readonly property real stepSize: 0.05
        readonly property real thumbLeft: VolumeSliderGeometry.thumbLeft(shownValue, width)

        signal moved(real value)

        function report(x) {
            const v = VolumeSliderGeometry.valueAt(x, width)
            if (v >= 0)
                moved(v)
        }

        onValueChanged: {
            if (value === shownValue)
                return
            const wanted = Math.max(0, Math.min(1, value))
            value = Qt.binding(() => shownValue)
            moved(wanted)
        }

        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.name: "Volume level"
        Accessible.focusable: true
        Accessible.onIncreaseAction: moved(Math.min(1, shownValue + stepSize))
        Accessible.onDecreaseAction: moved(Math.max(0, shownValue - stepSize))
        Keys.onRightPressed: moved(Math.min(1, shownValue + stepSize))
        Keys.onLeftPressed: moved(Math.max(0, shownValue - stepSize))

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 3.5
            radius: 2
            color: AppTheme.hairline
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: control.thumbLeft + 5.5
            height: 3.5
            radius: 2
            color: AppTheme.accent
        }
        Rectangle {
            // A light accent halo under the thumb.
            x: control.thumbLeft - 2
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 1
            width: 15
            height: 15
            radius: 7.5
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.18)
        }
        Rectangle {
            x: control.thumbLeft
            anchors.verticalCenter: parent.verticalCenter
            width: 11
            height: 11
            radius: 5.5
            color: AppTheme.surface
            border.width: 2
            border.color: control.activeFocus ? AppTheme.ink : AppTheme.accent
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            cursorShape: Qt.PointingHandCursor
            onPressed: mouse => control.report(mouse.x)
            onPositionChanged: mouse => control.report(mouse.x)
        }
    }
}
