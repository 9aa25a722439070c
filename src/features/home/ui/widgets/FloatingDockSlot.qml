import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Where the mobile floating dock goes: for now the bar's frame with what plays and the play button.
Item {
    id: dock

    property HomeViewModel viewModel
    property real pulse: 0
    readonly property bool lit: viewModel && viewModel.isPlaying && viewModel.activeBiomeCount > 0

    implicitHeight: 60

    BoxShadow {
        anchors.fill: parent
        shadow: dock.lit ? ShadowSet.AccentGlow : ShadowSet.Soft
        radius: 22
    }
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(1, 1, 1, 0.94)
        border.width: 1
        border.color: dock.lit ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35)
                               : AppTheme.cardBorder
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10
        Rectangle {
            width: 6
            height: 6
            radius: 3
            color: dock.lit ? AppTheme.accent : AppTheme.hairline
        }
        TavrinText {
            Layout.fillWidth: true
            text: !dock.viewModel || dock.viewModel.activeBiomeCount === 0
                  ? "Silence in Focus" : dock.viewModel.activeBiomeCount + qsTr(" layers")
            textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 600)
            elide: Text.ElideRight
        }
        TavrinIconButton {
            side: 40
            glyph: dock.viewModel && dock.viewModel.isPlaying ? Glyphs.playerPause : Glyphs.playerPlay
            variant: dock.viewModel && dock.viewModel.isPlaying ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
            tooltip: dock.viewModel && dock.viewModel.isPlaying ? "Pause" : "Play"
            shortcut: "Space"
            onClicked: dock.viewModel.togglePlayPause()
        }
    }
}
