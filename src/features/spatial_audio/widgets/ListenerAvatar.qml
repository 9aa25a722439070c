import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The listener in the middle of the stage, facing the front (the dot at the top).
Item {
    width: 40
    height: 40

    Accessible.role: Accessible.Graphic
    Accessible.name: "Listener position (center)"

    BoxShadow {
        anchors.fill: parent
        radius: width / 2
        shadow: ShadowSet.Listener
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: AppTheme.surface
        border.width: 1.5
        border.color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35)
    }
    TavrinGlyph {
        anchors.centerIn: parent
        glyph: Glyphs.headphones
        size: 18
        color: AppTheme.accent
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 4
        height: 4
        radius: 2
        color: AppTheme.accent
    }
}
