import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// The sidebar's pinned foot: play/pause, what plays and the master level, master mute while layers
// are active, and the master volume.
Item {
    id: footer

    required property HomeViewModel viewModel
    readonly property int layerCount: viewModel.activeBiomeCount
    readonly property bool muted: viewModel.isMasterMuted || viewModel.masterVolume === 0

    implicitHeight: column.implicitHeight + 32

    BoxShadow {
        anchors.fill: parent
        shadow: ShadowSet.Soft
    }
    Rectangle {
        anchors.fill: parent
        color: AppTheme.surface
    }
    Rectangle {
        width: parent.width
        height: 1
        color: AppTheme.cardBorder
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            TavrinIconButton {
                objectName: "sidebarPlayPause"
                side: 38
                glyph: footer.viewModel.isPlaying ? Glyphs.playerPause : Glyphs.playerPlay
                iconSize: 18
                variant: footer.viewModel.isPlaying ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
                tooltip: footer.viewModel.isPlaying ? qsTr("Pause") : qsTr("Play")
                shortcut: "Space"
                onClicked: footer.viewModel.togglePlayPause()
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                spacing: 1
                TavrinText {
                    objectName: "sidebarPlayState"
                    Layout.fillWidth: true
                    text: !footer.viewModel.isPlaying ? qsTr("PAUSED")
                          : footer.viewModel.isSoundDeviceMissing ? qsTr("No sound device — retrying")
                                                                  : footer.layerCount + qsTr(" Playing")
                    textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    objectName: "sidebarMasterLevel"
                    Layout.fillWidth: true
                    text: footer.muted ? qsTr("Master Muted")
                                       : "Master " + Math.round(footer.viewModel.masterVolume * 100) + "%"
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TavrinButton {
                objectName: "sidebarMasterMute"
                Layout.leftMargin: 8
                visible: footer.layerCount > 0
                size: ButtonSize.Xs
                glyph: footer.muted ? Glyphs.volume3 : Glyphs.volume
                label: footer.muted ? qsTr("Muted") : qsTr("Mute")
                tooltip: footer.muted ? qsTr("Unmute sound") : qsTr("Mute all sounds")
                variant: footer.muted ? ButtonVariant.Secondary : ButtonVariant.Outline
                onClicked: footer.viewModel.toggleMasterMute()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            TavrinGlyph {
                glyph: footer.muted ? Glyphs.volume3 : Glyphs.volume
                size: 14
                color: footer.muted ? AppTheme.accent : AppTheme.mutedInk
            }
            TavrinWaveformScrubber {
                objectName: "sidebarMasterVolume"
                Layout.fillWidth: true
                Layout.preferredHeight: 22
                value: footer.viewModel.masterVolume
                barWidth: 3
                barSpacing: 2.5
                seed: 444
                isAnimating: footer.viewModel.isPlaying && footer.layerCount > 0 && !footer.muted
                onMoved: v => footer.viewModel.setMasterVolume(v)
            }
        }
    }
}
