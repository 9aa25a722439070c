import QtQuick
import Tavrin

// The close button of sheets and modals. Its texts have one form in every language.
TavrinIconButton {
    glyph: 60245
    iconSize: 16
    tooltip: "Close"
    semanticLabel: "Close"
    variant: ButtonVariant.Outline
    side: 34
}
