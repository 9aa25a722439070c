pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Breathing

// The guided breathing exercise: the phase and what to do, the orb that grows, rests, shrinks and rests
// with the breath, the seconds left in the phase, the pattern's phases, and the pattern selector. It
// plays no sound and leaves the mix alone; its cycle runs only while it is shown.
Rectangle {
    id: view

    // Shown as a page of its own, with a way back; in a workspace it has none.
    property bool showCloseButton: false
    readonly property Flickable flickable: middle
    readonly property bool compact: BreathingGuide.isCompact(width, height)

    // By BreathingPhase.
    readonly property list<string> phaseTitles: [qsTr("Inhale deeply"), qsTr("Hold breath"),
                                                 qsTr("Exhale slowly"), qsTr("Hold empty")]
    readonly property list<string> phaseInstructions: [qsTr("Draw breath through your nose"),
                                                       qsTr("Keep stillness within"),
                                                       qsTr("Release tension through your mouth"),
                                                       qsTr("Rest in silence")]
    readonly property list<string> phaseWords: [qsTr("Inhale"), qsTr("Hold"), qsTr("Exhale"), qsTr("Hold")]
    // By BreathingPattern.
    readonly property list<string> patternNames: [qsTr("Relax"), qsTr("Breathing"), qsTr("Balance")]

    signal closeRequested

    color: AppTheme.canvas

    BreathingCycle {
        id: cycle
        objectName: "breathingCycle"
    }

    RowLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: view.compact ? 10 : 16
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 12
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.sparkles
                size: 20
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            TavrinText {
                objectName: "breathingTitle"
                Layout.fillWidth: true
                text: qsTr("Zen Sanctuary")
                textStyle: view.compact ? AppTypography.titleMedium : AppTypography.titleLarge
                elide: Text.ElideRight
            }
            TavrinText {
                objectName: "breathingCycles"
                Layout.fillWidth: true
                text: qsTr("Cycles completed: %1").arg(cycle.cyclesCompleted)
                textStyle: AppTypography.caption
                elide: Text.ElideRight
            }
        }
        TavrinIconButton {
            objectName: "breathingClose"
            visible: view.showCloseButton
            side: 36
            glyph: Glyphs.x
            iconSize: 20
            iconColor: AppTheme.ink
            variant: ButtonVariant.Ghost
            tooltip: qsTr("Close")
            onClicked: view.closeRequested()
        }
    }

    Flickable {
        id: middle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.topMargin: header.anchors.topMargin
        anchors.bottom: selector.top
        contentHeight: Math.max(height, column.implicitHeight)
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: column
            width: middle.width
            y: Math.max(0, (middle.height - implicitHeight) / 2)
            spacing: view.compact ? 18 : 28

            Item {
                width: parent.width
                height: view.compact ? 54 : 70
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    spacing: 4
                    TavrinText {
                        objectName: "breathingPhaseTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.phaseTitles[cycle.phase]
                        textStyle: view.compact ? AppTypography.titleLarge : AppTypography.displayMedium
                        color: AppTheme.accent
                    }
                    TavrinText {
                        objectName: "breathingInstruction"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: view.phaseInstructions[cycle.phase]
                        textStyle: AppTypography.bodySmall
                    }
                }
            }

            BreathingOrb {
                anchors.horizontalCenter: parent.horizontalCenter
                diameter: view.compact ? 160 : 210
                breath: cycle.orbScale
                countdown: cycle.countdown
                countdownSize: view.compact ? 38 : 48
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: BreathingGuide.phases(cycle.pattern)
                    delegate: PhaseChip {
                        required property int modelData
                        objectName: "phaseChip_" + modelData
                        label: view.phaseWords[modelData] + " "
                               + BreathingGuide.phaseLength(cycle.pattern, modelData) + "s"
                        current: modelData === cycle.phase
                    }
                }
            }
        }
    }

    Item {
        id: selector
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 24
        height: selectorCard.height

        Item {
            id: selectorCard
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 520)
            height: tiles.implicitHeight + 12

            BoxShadow {
                anchors.fill: parent
                radius: AppTheme.cardRadius
                shadow: ShadowSet.Panel
            }
            Rectangle {
                anchors.fill: parent
                radius: AppTheme.cardRadius
                color: AppTheme.surface
                border.width: 1
                border.color: AppTheme.cardBorder
            }
            RowLayout {
                id: tiles
                anchors.fill: parent
                anchors.margins: 6
                spacing: 0
                Repeater {
                    model: [BreathingPattern.Relax478, BreathingPattern.BoxBreathing, BreathingPattern.Calm46]
                    delegate: PatternTile {
                        required property int modelData
                        objectName: "patternTile_" + modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        cadence: BreathingGuide.shortCadenceLabel(modelData)
                        name: view.patternNames[modelData]
                        selected: cycle.pattern === modelData
                        onClicked: cycle.pattern = modelData
                    }
                }
            }
        }
    }
}
