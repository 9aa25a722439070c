import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// One icon a saved mix may carry; the chosen one is tinted and outlined in the accent colour. Announced
// as one choice of several; the form owns which one is chosen.
TavrinPressable {
    id: tile

    required property int glyph
    required property bool isSelected

    implicitWidth: 38
    implicitHeight: 38
    isToggle: true
    isOn: isSelected
    focusRingRadius: 10
    Accessible.role: Accessible.RadioButton

    background: Rectangle {
        radius: 10
        color: tile.isSelected ? AppTheme.accentTint : AppTheme.canvas
        border.width: tile.isSelected ? 1.5 : 1
        border.color: tile.isSelected ? AppTheme.accent : AppTheme.hairline
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }

        // The press splash, inside the tile's corners.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppTheme.accent
            opacity: tile.down ? 0.12 : 0
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }

    contentItem: TavrinGlyph {
        glyph: tile.glyph
        size: 17
        color: tile.isSelected ? AppTheme.accent : AppTheme.mutedInk
        Behavior on color { ColorAnimation { duration: 150 } }
    }
}
