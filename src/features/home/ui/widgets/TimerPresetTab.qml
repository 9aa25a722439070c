pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// A timer tab of preset buttons (the quick countdowns, the sleep timers). The button of the timer that
// runs now is lit; a tap starts that timer.
ColumnLayout {
    id: tab

    required property TimerViewModel timers
    property int glyph: 0
    required property string title
    required property string description
    required property var presets // TimerChoices: { label, seconds }
    required property string kind // the timer kind these buttons start
    required property int buttonGlyph
    // The button's text for a preset label.
    property var buttonLabel: label => label

    signal picked(int seconds)

    spacing: 0

    TimerTabHeading {
        Layout.fillWidth: true
        glyph: tab.glyph
        title: tab.title
        description: tab.description
    }
    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 14
        spacing: 8
        Repeater {
            model: tab.presets
            delegate: TavrinButton {
                required property var modelData // one of the presets: { label, seconds }
                readonly property bool running: TimerChoices.isPresetRunning(tab.timers.activeTimerKind,
                                                                             tab.timers.timerRemainingSeconds,
                                                                             tab.timers.timerTotalSeconds,
                                                                             tab.kind, modelData.seconds)
                objectName: "preset_" + modelData.label
                label: tab.buttonLabel(modelData.label)
                glyph: tab.buttonGlyph
                iconSize: 15
                iconColor: running ? AppTheme.onAccent : AppTheme.mutedInk
                size: ButtonSize.Sm
                variant: running ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
                onClicked: tab.picked(modelData.seconds)
            }
        }
    }
}
