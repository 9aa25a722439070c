import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// Text in one entry of the type scale; the style's line height is a factor of the font size. Always plain:
// names come from links, backups and files anyone may write, and markup in them (an image that loads from
// the network) must show as the characters it is.
Text {
    property var textStyle: AppTypography.bodyMedium

    textFormat: Text.PlainText
    font: textStyle.font
    color: textStyle.color
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? Math.round(textStyle.lineHeight * font.pixelSize) : 1.0
}
