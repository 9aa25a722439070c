import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// Play or pause the mix, on an aura of the same box that breathes with the ambient pulse while lit.
Item {
    id: transport

    required property HomeViewModel viewModel
    property real side: 54
    property real glyphSize: 24
    property bool showsAura: true
    property real pulse: 0
    property bool lit: false

    implicitWidth: side
    implicitHeight: side

    AcousticHarmonicAura {
        objectName: "heroAura"
        anchors.fill: parent
        visible: transport.showsAura
        pulse: transport.pulse
        active: transport.lit
    }
    TavrinIconButton {
        objectName: "transportButton"
        anchors.fill: parent
        side: transport.side
        iconSize: transport.glyphSize
        glyph: transport.viewModel.isPlaying ? Glyphs.playerPause : Glyphs.playerPlay
        variant: transport.viewModel.isPlaying ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
        tooltip: transport.viewModel.isPlaying ? "Pause" : "Play"
        shortcut: "Space"
        onClicked: transport.viewModel.togglePlayPause()
    }
}
