import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The sidebar's timer card: "Off" while no timer runs; otherwise the timer's title, the time left, the
// pomodoro phase or "remaining", and a bar that empties. The card opens the timer modal; its small
// close control clears the timer without opening it.
TavrinCard {
    id: card

    required property TimerViewModel timers
    readonly property bool running: timers.isTimerActive && timers.timerRemainingSeconds >= 1

    signal timerRequested()

    interactive: true
    padding: 12
    border: ({ width: 1, color: running ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35)
                                        : AppTheme.cardBorder })
    onTapped: timerRequested()

    Accessible.name: running ? timers.activeTimerTitle : qsTr("Sleep Timer")

    Item {
        width: parent.width
        implicitHeight: card.running ? runningCard.implicitHeight : idleCard.implicitHeight

        RowLayout {
            id: idleCard
            width: parent.width
            visible: !card.running
            spacing: 10
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 11
                color: AppTheme.sand
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.clock
                    size: 17
                    color: AppTheme.mutedInk
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                TavrinText {
                    objectName: "timerCardOffTitle"
                    Layout.fillWidth: true
                    text: qsTr("Sleep Timer")
                    textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Off (Tap to set)")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TavrinGlyph {
                glyph: Glyphs.chevronRight
                size: 14
                color: AppTheme.mutedInk
            }
        }

        ColumnLayout {
            id: runningCard
            width: parent.width
            visible: card.running
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    implicitWidth: 24
                    implicitHeight: 24
                    radius: 7
                    color: AppTheme.accentTint
                    TavrinGlyph {
                        anchors.centerIn: parent
                        glyph: Glyphs.clock
                        size: 13
                        color: AppTheme.accent
                    }
                }
                TavrinText {
                    objectName: "timerCardTitle"
                    Layout.fillWidth: true
                    text: card.timers.activeTimerTitle
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11.5, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinPressable {
                    objectName: "timerCardClose"
                    implicitWidth: 22
                    implicitHeight: 22
                    label: qsTr("Clear timer")
                    focusRingRadius: 6
                    onClicked: card.timers.clearTimer()
                    background: Rectangle {
                        radius: 6
                        color: Qt.rgba(AppTheme.sand.r, AppTheme.sand.g, AppTheme.sand.b, 0.5)
                    }
                    contentItem: Item {
                        TavrinGlyph {
                            anchors.centerIn: parent
                            glyph: Glyphs.x
                            size: 12
                            color: AppTheme.mutedInk
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TavrinText {
                    objectName: "timerCardTime"
                    Layout.fillWidth: true
                    text: card.timers.timerFormatted
                    textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.titleMedium, 18, 700), -0.5)
                    maximumLineCount: 1
                }
                Rectangle {
                    objectName: "pomodoroChip"
                    visible: card.timers.activeTimerKind === "pomodoro"
                    implicitWidth: chipText.implicitWidth + 12
                    implicitHeight: chipText.implicitHeight + 4
                    radius: 6
                    color: AppTheme.accentTint
                    TavrinText {
                        id: chipText
                        objectName: "pomodoroChipText"
                        anchors.centerIn: parent
                        text: qsTranslate("TimerMode", TimerChoices.phaseLabel(card.timers.pomodoroPhase)) + " ("
                              + card.timers.pomodoroCurrentRound + "/" + card.timers.pomodoroTotalRounds + ")"
                        textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
                        color: AppTheme.accent
                    }
                }
                TavrinText {
                    visible: card.timers.activeTimerKind !== "pomodoro"
                    text: qsTr("remaining")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 3
                radius: 2
                color: Qt.rgba(AppTheme.hairline.r, AppTheme.hairline.g, AppTheme.hairline.b, 0.6)
                Rectangle {
                    objectName: "timerCardProgress"
                    width: parent.width * card.timers.timerProgress
                    height: parent.height
                    radius: 2
                    color: AppTheme.accent
                }
            }
        }
    }
}
