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
    tooltip: isSometimes ? qsTr("%1 comes and goes. Play it always").arg(layerLabel)
                         : qsTr("Let %1 come and go").arg(layerLabel)
    semanticLabel: qsTr("Sometimes: %1").arg(layerLabel)
}
