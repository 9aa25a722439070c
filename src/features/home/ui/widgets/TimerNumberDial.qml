import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Home

// One number of the custom countdown or the pomodoro: its label over "{value} {unit}" between steppers.
Rectangle {
    id: dial

    required property string label
    required property string unit
    required property int value
    required property int minimum
    required property int maximum
    property ControlClock clock: null

    signal valueRequested(int value)

    implicitHeight: column.implicitHeight + 20
    radius: 14
    color: AppTheme.canvas
    border.width: 1
    border.color: Qt.rgba(AppTheme.hairline.r, AppTheme.hairline.g, AppTheme.hairline.b, 0.5)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        TavrinText {
            Layout.fillWidth: true
            text: dial.label
            textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TimerStepperRow {
            Layout.fillWidth: true
            // The steppers sit at the ends; every pixel between them is the value's, which is narrow in
            // the sheet.
            spacing: 0
            value: dial.value
            minimum: dial.minimum
            maximum: dial.maximum
            text: dial.value + " " + dial.unit
            name: dial.label
            clock: dial.clock
            onValueRequested: v => dial.valueRequested(v)
        }
    }
}
