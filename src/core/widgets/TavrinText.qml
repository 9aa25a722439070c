import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// Text in one entry of the type scale; the style's line height is a factor of the font size.
Text {
    property var textStyle: AppTypography.bodyMedium

    font: textStyle.font
    color: textStyle.color
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? Math.round(textStyle.lineHeight * font.pixelSize) : 1.0
}
