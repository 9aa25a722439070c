import QtQuick
import Tavrin.Controls

// Switches a layer between playing always and coming and going on its own ("Sometimes"). Lit while the
// layer comes and goes; announced as a check box.
TavrinIconButton {
    // The layer's name, for the tooltip and screen readers.
    required property string layerLabel
    required property bool isSometimes

    isToggle: true
    isOn: isSometimes
    glyph: Glyphs.waveSquare
    variant: isSometimes ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
    tooltip: isSometimes ? qsTr("Sometimes: %1 comes and goes. Press for Always").arg(layerLabel)
                         : qsTr("Always: %1 plays throughout. Press for Sometimes").arg(layerLabel)
    semanticLabel: qsTr("Sometimes: %1").arg(layerLabel)
}
