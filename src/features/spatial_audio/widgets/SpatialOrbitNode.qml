import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// One sound on the stage: its disc, enlarged while dragged, and its name tag. The whole box takes the
// pointer; a focused node also takes the arrow keys, so the stage works without a mouse.
Item {
    id: node

    required property string biomeId
    required property string label
    required property int icon
    required property bool isMuted
    property bool isSelected: false
    property bool isDragging: false

    readonly property bool highlighted: isSelected || isDragging
    readonly property alias disc: disc
    // What the name tag measures; the stage keeps tags from covering each other.
    readonly property size tagSize: Qt.size(tag.width, tag.height)

    // Pointer positions are in this item's coordinates; the canvas maps them onto the stage.
    signal tapped()
    signal panDown()
    signal panStart(point at)
    signal panUpdate(point at)
    signal panEnd()
    signal stepped(int dx, int dy)

    // As wide as what it draws, so that nodes side by side take only their own presses.
    width: Math.max(disc.width, tag.width)
    height: 32 + 3 + tag.height
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: label + " spatial node" + (isMuted ? ", muted" : "")
    Accessible.focusable: true
    Accessible.onPressAction: node.tapped()

    Keys.onPressed: event => {
        const steps = {
            [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [0, -1], [Qt.Key_Down]: [0, 1]
        }
        const step = steps[event.key]
        if (!step)
            return
        node.stepped(step[0], step[1])
        event.accepted = true
    }
    Keys.onSpacePressed: node.tapped()
    Keys.onReturnPressed: node.tapped()

    Item {
        id: disc
        x: (node.width - width) / 2
        width: 32
        height: 32
        scale: node.isDragging ? 1.25 : 1.0
        Behavior on scale {
            NumberAnimation {
                duration: 240
                easing.type: node.isDragging ? Easing.OutCubic : Easing.InOutSine
            }
        }

        BoxShadow {
            anchors.fill: parent
            radius: width / 2
            shadow: node.highlighted ? (node.isMuted ? ShadowSet.NodeMutedRaised : ShadowSet.NodeRaised)
                                     : (node.isMuted ? ShadowSet.NodeMuted : ShadowSet.AccentGlow)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: node.isMuted ? "#B5B2AB" : AppTheme.accent
            border.color: AppTheme.surface
            border.width: node.isDragging ? 2.0 : 1.4
        }
        SoundIcon {
            anchors.centerIn: parent
            soundId: node.biomeId
            glyph: node.icon
            size: 16
            color: AppTheme.onAccent
        }
        // Also after a tap: the arrow keys then move this node.
        FocusRing {
            visible: node.activeFocus
            cornerRadius: disc.width / 2
        }
    }

    Item {
        id: tag
        objectName: "nodeTag"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32 + 3
        // The whole name: the stage keeps tags apart, so none needs cutting.
        width: Math.ceil(name.implicitWidth) + 12
        height: name.implicitHeight + 4

        BoxShadow {
            anchors.fill: parent
            radius: 6
            shadow: ShadowSet.NameTag
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: AppTheme.surface
            border.width: node.highlighted ? 1.2 : 1.0
            border.color: !node.highlighted ? AppTheme.hairline
                        : node.isMuted ? Qt.rgba(AppTheme.mutedInk.r, AppTheme.mutedInk.g, AppTheme.mutedInk.b, 0.5)
                                       : Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.65)
        }
        TavrinText {
            id: name
            objectName: "nodeName"
            anchors.centerIn: parent
            text: node.label
            textStyle: AppTypography.adjusted(AppTypography.caption, 9.5, node.highlighted ? 700 : 500)
            color: node.isMuted ? AppTheme.mutedInk : node.highlighted ? AppTheme.accent : AppTheme.ink
            maximumLineCount: 1
        }
    }

    // Pressed, then dragging once the pointer has moved as far as a drag needs; a press that ends
    // without that is a tap.
    MouseArea {
        id: pointer
        anchors.fill: parent
        preventStealing: true
        cursorShape: node.isDragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        property point pressedAt
        property bool dragging: false

        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragging = false
            node.panDown()
        }
        onPositionChanged: mouse => {
            if (!dragging) {
                if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) < Qt.styleHints.startDragDistance)
                    return
                dragging = true
                node.panStart(pressedAt)
            }
            node.panUpdate(Qt.point(mouse.x, mouse.y))
        }
        onReleased: {
            if (!dragging)
                node.tapped()
            dragging = false
            node.panEnd()
        }
        onCanceled: {
            dragging = false
            node.panEnd()
        }
    }
}
