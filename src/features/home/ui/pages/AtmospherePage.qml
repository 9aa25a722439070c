import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Until the atmosphere page lands: play and pause, the layers that play with their volumes, and every
// sound of the catalogue as a chip that switches it on or off.
Flickable {
    id: page

    property HomeViewModel viewModel
    property bool isDesktop: true
    readonly property Flickable flickable: page

    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    AppScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column
        x: page.isDesktop ? 28 : 16
        y: 24
        width: page.width - 2 * x
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            TavrinText {
                Layout.fillWidth: true
                text: qsTr("Now playing")
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
            }
            TavrinButton {
                objectName: "playPauseButton"
                glyph: page.viewModel.isPlaying ? Glyphs.playerPause : Glyphs.playerPlay
                label: page.viewModel.isPlaying ? qsTr("Pause") : qsTr("Play")
                variant: page.viewModel.isPlaying ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
                size: ButtonSize.Sm
                shortcut: "Space"
                onClicked: page.viewModel.togglePlayPause()
            }
        }

        Repeater {
            model: page.viewModel.activeBiomes
            delegate: TavrinCard {
                id: layer
                required property string biomeId
                required property string label
                required property int icon
                required property double volume

                Layout.fillWidth: true
                implicitHeight: 56
                horizontalPadding: 16
                verticalPadding: 10

                RowLayout {
                    anchors.fill: parent
                    spacing: 12
                    TavrinGlyph {
                        glyph: layer.icon
                        size: 20
                        color: AppTheme.accent
                    }
                    TavrinText {
                        Layout.preferredWidth: 140
                        text: layer.label
                        textStyle: AppTypography.actionSmall
                        elide: Text.ElideRight
                    }
                    TavrinWaveformScrubber {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 22
                        value: layer.volume
                        seed: layer.biomeId.length * 97
                        onMoved: v => page.viewModel.setBiomeVolume(layer.biomeId, v)
                    }
                }
            }
        }

        TavrinText {
            Layout.topMargin: 10
            text: qsTr("Sounds")
            textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: page.viewModel.biomes
                // The button has label and icon properties of its own, so the roles are read through model.
                delegate: TavrinCapsuleButton {
                    required property var model
                    glyph: model.icon
                    label: model.label
                    capsuleVariant: model.isActive ? CapsuleButtonVariant.Primary : CapsuleButtonVariant.Surface
                    onClicked: page.viewModel.toggleBiomeActive(model.biomeId)
                }
            }
        }
    }
}
