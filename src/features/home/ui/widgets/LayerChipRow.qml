pragma ComponentBehavior: Bound
import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// The layers that play, one display-only chip each: icon, name and volume. Scrolls sideways, inside its
// own width: the chips past it stay out of the card's margin.
Flickable {
    id: row

    required property HomeViewModel viewModel
    property real chipPaddingH: 10
    property real chipPaddingV: 4
    property real iconSize: 14
    property real textSize: 11

    implicitHeight: 34
    clip: true
    contentWidth: chips.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds

    Row {
        id: chips
        height: row.height
        spacing: 8
        Repeater {
            model: row.viewModel.activeBiomes
            delegate: Rectangle {
                id: chip
                required property string biomeId
                required property string label
                required property int icon
                required property double volume

                objectName: "layerChip_" + biomeId

                anchors.verticalCenter: parent.verticalCenter
                width: content.implicitWidth + 2 * row.chipPaddingH
                height: Math.max(content.implicitHeight + 2 * row.chipPaddingV, row.height)
                radius: 18
                color: AppTheme.canvas
                border.width: 1
                border.color: AppTheme.cardBorder
                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 6
                    SoundIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        soundId: chip.biomeId
                        glyph: chip.icon
                        size: row.iconSize
                        color: AppTheme.accent
                    }
                    TavrinText {
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "layerChipText"
                        text: chip.label + " " + Math.round(chip.volume * 100) + "%"
                        textStyle: AppTypography.adjusted(AppTypography.caption, row.textSize, 600)
                        color: AppTheme.ink
                    }
                }
            }
        }
    }
}
