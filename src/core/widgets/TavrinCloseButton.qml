import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The close button of sheets and modals. Its texts have one form in every language.
TavrinIconButton {
    glyph: Glyphs.x
    iconSize: 16
    tooltip: "Close"
    semanticLabel: "Close"
    variant: ButtonVariant.Outline
    side: 34
}
