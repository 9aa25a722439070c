import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Home

// A value between a minus and a plus stepper that ask for one less or one more within the bounds.
RowLayout {
    id: row

    required property int value
    required property int minimum
    required property int maximum
    required property string text
    property string name: ""
    property real buttonSide: 28
    property real buttonRadius: 8
    property bool bordered: true
    property ControlClock clock: null
    property var textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 13.5, 700)

    signal valueRequested(int value)

    spacing: 6

    HoldRepeatButton {
        objectName: "minus"
        glyph: Glyphs.minus
        text: qsTr("Decrease %1").arg(row.name)
        side: row.buttonSide
        cornerRadius: row.buttonRadius
        bordered: row.bordered
        clock: row.clock
        enabled: row.value > row.minimum
        onStep: if (row.value > row.minimum) row.valueRequested(row.value - 1)
    }
    TavrinText {
        objectName: "valueText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: row.text
        textStyle: row.textStyle
        // Narrow dials shrink a long unit a little before they cut it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    HoldRepeatButton {
        objectName: "plus"
        glyph: Glyphs.plus
        text: qsTr("Increase %1").arg(row.name)
        side: row.buttonSide
        cornerRadius: row.buttonRadius
        bordered: row.bordered
        clock: row.clock
        enabled: row.value < row.maximum
        onStep: if (row.value < row.maximum) row.valueRequested(row.value + 1)
    }
}
