pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.SpatialAudio

// The orbit stage: the layers placed around the listener, dragged (or moved with the arrow keys) to
// new places, and the selected one in the inspector below. It keeps no mix data: every change goes
// out as a signal, and the places come back in `sounds`.
Item {
    id: canvas

    // The layers of the mix, in catalogue order.
    required property SoundListModel sounds
    // The view model's selection; empty when it has none.
    property string selectedId: ""

    signal positionMoved(string biomeId, real x, real y)
    signal removed(string biomeId)
    signal muteToggled(string biomeId)
    signal volumeMoved(string biomeId, real volume)
    signal selected(string biomeId)

    // The node under the pointer from its press, and whether it is being dragged.
    property string draggingId: ""
    property bool dragStarted: false
    property point dragGrabOffset: Qt.point(0, 0)
    // The node last dragged or stepped keeps where it was put; crowded nodes make room around it.
    property string movedId: ""

    readonly property int soundCount: sounds ? sounds.count : 0
    readonly property alias selection: selection
    readonly property alias geometry: geometry
    readonly property alias stage: stage
    // The radar pulses, and the inspector's bars breathe, only while someone can see them.
    readonly property bool shown: visible && Window.window !== null && Window.window.visible
                                  && Window.window.visibility !== Window.Minimized

    implicitHeight: header.height + stage.height + 16 + lower.implicitHeight

    function setSelectedId(id) {
        selection.localSelectedId = id
        canvas.selected(id)
    }

    function handlePanStart(node, at) {
        canvas.draggingId = node.biomeId
        canvas.dragStarted = true
        if (selection.activeSelectedId !== node.biomeId)
            canvas.setSelectedId(node.biomeId)
        node.forceActiveFocus()
        if (stage.width > 0) {
            const shown = spread.positionOf(node.biomeId)
            canvas.dragGrabOffset = geometry.grabOffset(node.mapToItem(stage, at), shown.x, shown.y)
            canvas.movedId = node.biomeId
        }
    }

    function handlePanUpdate(node, at) {
        if (canvas.draggingId !== node.biomeId || stage.width <= 0)
            return
        const position = geometry.positionAt(node.mapToItem(stage, at), canvas.dragGrabOffset)
        canvas.positionMoved(node.biomeId, position.x, position.y)
    }

    function handlePanEnd() {
        canvas.draggingId = ""
        canvas.dragStarted = false
    }

    function step(node, dx, dy) {
        if (selection.activeSelectedId !== node.biomeId)
            canvas.setSelectedId(node.biomeId)
        const shown = spread.positionOf(node.biomeId)
        const position = geometry.stepped(shown.x, shown.y, dx, dy)
        canvas.movedId = node.biomeId
        canvas.positionMoved(node.biomeId, position.x, position.y)
    }

    OrbitSelection {
        id: selection
        sounds: canvas.sounds
        selectedId: canvas.selectedId
    }

    OrbitGeometry {
        id: geometry
        availableWidth: canvas.width
    }

    // Where each node is drawn: at its sound's place, or beside it when other nodes crowd that place.
    OrbitSpread {
        id: spread
        sounds: canvas.sounds
        geometry: geometry
        pinnedId: canvas.movedId
    }

    BoxShadow {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        shadow: ShadowSet.Soft
    }
    Rectangle {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: AppTheme.canvas
    }
    // The white upper section, rounded only at the top.
    Rectangle {
        width: parent.width
        height: header.height + stage.height + 16
        radius: AppTheme.cardRadius
        color: AppTheme.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: AppTheme.surface
        }
    }

    RowLayout {
        id: header
        x: 20
        width: canvas.width - 2 * 20
        height: implicitHeight + 2 * 18
        spacing: 10
        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 10
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.currentLocation
                size: 18
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            // On a phone, two lines each rather than a cut.
            TavrinText {
                objectName: "stageTitle"
                Layout.fillWidth: true
                text: qsTr("2D Spatial Orbit Stage")
                textStyle: AppTypography.titleMedium
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            TavrinText {
                objectName: "stageSubtitle"
                Layout.fillWidth: true
                text: qsTr("Drag nodes to adjust binaural distance & pan")
                textStyle: AppTypography.caption
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        Rectangle {
            implicitWidth: countText.implicitWidth + 20
            implicitHeight: countText.implicitHeight + 8
            radius: 18
            color: AppTheme.canvas
            TavrinText {
                id: countText
                objectName: "activeCount"
                anchors.centerIn: parent
                text: canvas.soundCount + qsTr(" active")
                textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                color: AppTheme.accent
            }
        }
    }

    Item {
        id: stage
        objectName: "orbitStage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.height
        width: geometry.side
        height: geometry.side

        // 0 to 1 over 4 s, again and again, while the stage is on screen: a faint ring grows from the
        // listener to the outer ring.
        readonly property alias pulse: pulseClock.value
        readonly property alias pulseRunning: pulseClock.active
        PulseClock {
            id: pulseClock
            running: true
            period: 4000
            // The ring's edge crosses the widest orbit at under a pixel per tick.
            frameRate: 40
        }

        RadarBackground {
            anchors.fill: parent
            radius: geometry.radius
        }
        Rectangle {
            anchors.centerIn: parent
            width: 2 * geometry.radius * stage.pulse
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, (1 - stage.pulse) * 0.15)
        }

        ListenerAvatar {
            anchors.centerIn: parent
        }

        Rectangle {
            objectName: "emptyOrbit"
            visible: canvas.soundCount === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 + 34
            implicitWidth: emptyRow.implicitWidth + 24
            implicitHeight: emptyRow.implicitHeight + 12
            radius: 16
            color: Qt.rgba(AppTheme.canvas.r, AppTheme.canvas.g, AppTheme.canvas.b, 0.9)
            border.width: 1
            border.color: AppTheme.cardBorder
            RowLayout {
                id: emptyRow
                anchors.centerIn: parent
                spacing: 6
                TavrinGlyph {
                    glyph: Glyphs.sparkles
                    size: 14
                    color: AppTheme.accent
                }
                TavrinText {
                    text: qsTr("No active sounds in orbit")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11, 500)
                }
            }
        }

        Repeater {
            model: canvas.sounds
            delegate: SpatialOrbitNode {
                id: node
                readonly property point centre: spread.centres[biomeId] ?? Qt.point(0, 0)

                objectName: "orbit_node_" + biomeId
                x: centre.x - width / 2
                y: centre.y - 16
                // The dragged and the selected node are drawn over the others.
                z: highlighted ? 1 : 0
                isSelected: biomeId === selection.shownId
                isDragging: canvas.dragStarted && biomeId === canvas.draggingId

                onTagSizeChanged: spread.setTagSize(biomeId, tagSize)
                Component.onCompleted: spread.setTagSize(biomeId, tagSize)
                onTapped: {
                    node.forceActiveFocus()
                    canvas.setSelectedId(biomeId)
                }
                onPanDown: canvas.draggingId = biomeId
                onPanStart: at => canvas.handlePanStart(node, at)
                onPanUpdate: at => canvas.handlePanUpdate(node, at)
                onPanEnd: canvas.handlePanEnd()
                onStepped: (dx, dy) => canvas.step(node, dx, dy)
            }
        }
    }

    // The inspector of the selected sound, or the hint while the stage is empty.
    Item {
        id: lower
        y: header.height + stage.height + 16
        width: canvas.width
        implicitHeight: canvas.soundCount > 0 ? inspectors.implicitHeight : emptyHint.implicitHeight + 2 * 18

        Column {
            id: inspectors
            width: parent.width
            Repeater {
                model: canvas.sounds
                // Only the selected sound's inspector is shown (and so only its waveform breathes).
                delegate: NodeInspector {
                    objectName: "nodeInspector"
                    width: inspectors.width
                    visible: biomeId === selection.shownId
                    geometry: geometry
                    isAnimating: canvas.shown
                    onMuteToggled: canvas.muteToggled(biomeId)
                    onRemoved: canvas.removed(biomeId)
                    onVolumeMoved: v => canvas.volumeMoved(biomeId, v)
                }
            }
        }

        RowLayout {
            id: emptyHint
            objectName: "emptyInspector"
            visible: canvas.soundCount === 0
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 40)
            spacing: 8
            TavrinGlyph {
                glyph: Glyphs.infoCircle
                size: 16
                color: AppTheme.mutedInk
            }
            TavrinText {
                Layout.fillWidth: true
                text: qsTr("Activate any ambient sound to position it on the spatial stage")
                textStyle: AppTypography.caption
                wrapMode: Text.Wrap
            }
        }
    }

    // The card's edge, over both sections.
    Rectangle {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: "transparent"
        border.width: 1
        border.color: AppTheme.cardBorder
    }
}
