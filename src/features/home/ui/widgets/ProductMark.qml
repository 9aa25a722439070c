import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The product mark: the white wave glyph on an accent tile with the accent glow.
Item {
    property real side: 38
    property real glyphSize: 20
    property real radius: 12
    property bool glowing: true

    implicitWidth: side
    implicitHeight: side

    BoxShadow {
        anchors.fill: parent
        visible: parent.glowing
        shadow: ShadowSet.AccentGlow
        radius: parent.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: AppTheme.accent
    }
    TavrinGlyph {
        anchors.centerIn: parent
        glyph: Glyphs.waveSine
        size: parent.glyphSize
        color: AppTheme.onAccent
    }
}
