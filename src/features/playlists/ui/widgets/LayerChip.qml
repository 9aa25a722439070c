import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Playlists

// One layer of the mix being saved: its icon, label and volume.
Rectangle {
    id: chip

    required property string biomeId
    required property string label
    required property int icon
    required property double volume
    required property double positionX
    required property double positionY
    required property bool isSometimes
    required property double frequency

    objectName: "layerChip_" + biomeId
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    radius: 8
    color: AppTheme.canvas
    border.width: 1
    border.color: AppTheme.cardBorder
    // Read as one line; it does nothing when pressed.
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + volumeText.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0

        SoundIcon {
            anchors.verticalCenter: parent.verticalCenter
            soundId: chip.biomeId
            glyph: chip.icon
            size: 14
            color: AppTheme.accent
        }
        TavrinText {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 6
            text: chip.label
            textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
            color: AppTheme.ink
        }
        TavrinText {
            id: volumeText
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 4
            text: MixTexts.volumePercent(chip.volume)
            textStyle: AppTypography.adjusted(AppTypography.caption, 9.5)
        }
    }
}
