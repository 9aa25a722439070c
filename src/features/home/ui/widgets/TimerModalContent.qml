import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// What the timer modal shows in both its forms: the running timer, the tabs and the four tab bodies.
// It keeps only the tab and the dial values, which start afresh at every opening; every timer is
// started and cleared through the view model.
ColumnLayout {
    id: content

    required property TimerViewModel timers
    property ControlClock holdClock: null

    property int selectedTabIndex: 0
    property int customHours: 0
    property int customMinutes: 20
    property int customSeconds: 0
    property int focusMinutes: 25
    property int shortBreakMinutes: 5
    property int longBreakMinutes: 15
    property int totalRounds: 4

    readonly property bool timerRunning: timers.isTimerActive && timers.timerRemainingSeconds >= 1
    readonly property int customTotalSeconds: TimerChoices.customTotalSeconds(customHours, customMinutes,
                                                                              customSeconds)

    // A timer was started: the modal closes.
    signal started()

    // Where the keyboard starts once the modal is open: the tab in force, not the close button.
    function focusFirstControl() {
        tabs.focusSelected()
    }

    spacing: 0

    // Opened over a running timer, the modal shows that timer's tab, whether or not time is left.
    Component.onCompleted: selectedTabIndex = TimerChoices.tabForKind(timers.activeTimerKind)

    ActiveTimerBanner {
        objectName: "activeTimerBanner"
        Layout.fillWidth: true
        Layout.bottomMargin: 16
        visible: content.timerRunning
        timers: content.timers
    }
    TimerTabs {
        id: tabs
        Layout.fillWidth: true
        currentIndex: content.selectedTabIndex
        onTabSelected: index => content.selectedTabIndex = index
    }
    // All four bodies are laid out, so the modal keeps its height when the tab changes.
    StackLayout {
        Layout.fillWidth: true
        Layout.topMargin: 18
        currentIndex: content.selectedTabIndex

        TimerPresetTab {
            objectName: "predefinedTab"
            timers: content.timers
            title: qsTr("Quick Countdown Presets")
            description: qsTr("Select a quick duration to start counting down immediately.")
            presets: TimerChoices.predefinedPresets
            kind: "predefinedCountdown"
            buttonGlyph: Glyphs.clock
            buttonLabel: label => qsTr("%1 Countdown").arg(label)
            onPicked: seconds => {
                content.timers.startPredefinedCountdown(seconds)
                content.started()
            }
        }

        ColumnLayout {
            objectName: "customTab"
            spacing: 0
            TimerTabHeading {
                Layout.fillWidth: true
                title: qsTr("Custom Time Countdown")
                description: qsTr("Set custom hours, minutes, and seconds for your personalized countdown.")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 8
                TimerNumberDial {
                    id: hoursDial
                    objectName: "hoursDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Hours")
                    unit: qsTr("hr")
                    value: content.customHours
                    minimum: 0
                    maximum: 23
                    clock: content.holdClock
                    onValueRequested: v => content.customHours = v
                }
                TimerNumberDial {
                    id: minutesDial
                    objectName: "minutesDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Minutes")
                    unit: qsTr("min")
                    value: content.customMinutes
                    minimum: 0
                    maximum: 59
                    clock: content.holdClock
                    onValueRequested: v => content.customMinutes = v
                }
                TimerNumberDial {
                    id: secondsDial
                    objectName: "secondsDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Seconds")
                    unit: qsTr("sec")
                    value: content.customSeconds
                    minimum: 0
                    maximum: 59
                    clock: content.holdClock
                    onValueRequested: v => content.customSeconds = v
                }
            }
            StartButton {
                objectName: "customStartButton"
                label: qsTr("Start Custom Countdown (%1)").arg(
                           TimerChoices.customDurationLabel(content.customHours, content.customMinutes,
                                                            content.customSeconds, " " + hoursDial.unit,
                                                            " " + minutesDial.unit, " " + secondsDial.unit))
                enabled: content.customTotalSeconds >= 1
                onClicked: {
                    content.timers.startCustomCountdown(content.customTotalSeconds)
                    content.started()
                }
            }
        }

        TimerPresetTab {
            objectName: "sleepTab"
            timers: content.timers
            glyph: Glyphs.moon
            title: qsTr("Sleep Timer")
            description: qsTr("Ambient soundscape will gently pause when the timer reaches zero.")
            presets: TimerChoices.sleepPresets
            kind: "sleepTimer"
            buttonGlyph: Glyphs.moon
            onPicked: seconds => {
                content.timers.startSleepTimer(seconds)
                content.started()
            }
        }

        ColumnLayout {
            objectName: "pomodoroTab"
            spacing: 0
            TimerTabHeading {
                Layout.fillWidth: true
                glyph: Glyphs.flame
                title: qsTr("Pomodoro Focus Sanctuary")
                description: qsTr("Alternate between focused deep work and refreshing relaxation breaks.")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16
                spacing: 8
                TimerNumberDial {
                    objectName: "focusDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Focus")
                    unit: "m"
                    value: content.focusMinutes
                    minimum: 1
                    maximum: 120
                    clock: content.holdClock
                    onValueRequested: v => content.focusMinutes = v
                }
                TimerNumberDial {
                    objectName: "shortBreakDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Short Break")
                    unit: "m"
                    value: content.shortBreakMinutes
                    minimum: 1
                    maximum: 30
                    clock: content.holdClock
                    onValueRequested: v => content.shortBreakMinutes = v
                }
                TimerNumberDial {
                    objectName: "longBreakDial"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("Long Break")
                    unit: "m"
                    value: content.longBreakMinutes
                    minimum: 1
                    maximum: 60
                    clock: content.holdClock
                    onValueRequested: v => content.longBreakMinutes = v
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: roundsRow.implicitHeight + 24
                radius: 14
                color: AppTheme.canvas
                border.width: 1
                border.color: Qt.rgba(AppTheme.hairline.r, AppTheme.hairline.g, AppTheme.hairline.b, 0.5)
                RowLayout {
                    id: roundsRow
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 12
                    spacing: 10
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        TavrinText {
                            Layout.fillWidth: true
                            text: qsTr("Total Focus Rounds")
                            textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 13.5, 600)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        TavrinText {
                            Layout.fillWidth: true
                            text: qsTr("Cycles before completing session")
                            textStyle: AppTypography.adjusted(AppTypography.bodySmall, 10.5)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    Rectangle {
                        implicitWidth: roundsStepper.implicitWidth + 8
                        implicitHeight: roundsStepper.implicitHeight + 8
                        radius: height / 2
                        color: AppTheme.surface
                        TimerStepperRow {
                            id: roundsStepper
                            objectName: "roundsStepper"
                            anchors.centerIn: parent
                            value: content.totalRounds
                            minimum: 1
                            maximum: 12
                            text: qsTr("%1 rounds").arg(content.totalRounds)
                            name: qsTr("Total Focus Rounds")
                            buttonSide: 26
                            buttonRadius: 7
                            bordered: false
                            clock: content.holdClock
                            textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 13, 700)
                            onValueRequested: v => content.totalRounds = v
                        }
                    }
                }
            }
            StartButton {
                objectName: "pomodoroStartButton"
                label: qsTr("Start Pomodoro (%1 m Focus)").arg(content.focusMinutes)
                onClicked: {
                    content.timers.startPomodoro(content.focusMinutes * 60, content.shortBreakMinutes * 60,
                                                 content.longBreakMinutes * 60, content.totalRounds)
                    content.started()
                }
            }
        }
    }

    component StartButton: TavrinButton {
        Layout.fillWidth: true
        Layout.topMargin: 18
        glyph: Glyphs.playerPlay
        iconSize: 16
        variant: ButtonVariant.DefaultStyle
    }
}
