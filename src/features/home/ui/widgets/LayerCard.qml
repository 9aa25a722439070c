import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// One layer of the active mix: its icon, name and level, "Sometimes", solo, mute and remove, its own
// volume waveform and, while it comes and goes, how often. A soloed layer's card is tinted and glows; a silenced layer's level and waveform go quiet; a
// layer whose sound could not be loaded says so and offers to try again.
TavrinCard {
    id: card

    required property HomeViewModel viewModel
    required property string biomeId
    required property string label
    required property int icon
    required property double volume
    required property bool isMuted
    required property bool isSolo
    required property bool isSometimes
    required property double frequency
    // Its sound could not be loaded: silent until retried.
    required property bool isUnavailable
    // Some layer is soloed, so every layer that is not is silenced.
    required property bool anySolo
    readonly property bool silenced: (anySolo && !isSolo) || isMuted

    padding: 12
    color: isSolo ? AppTheme.accentTint : AppTheme.surface
    border: isSolo ? { width: 1.5, color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35) }
                   : null
    restingShadow: isSolo ? ShadowSet.AccentGlow : ShadowSet.Soft

    // The round "S" and "M" buttons: a letter in the button's content colour.
    component LetterButton: TavrinIconButton {
        id: letterButton
        property string letter: ""
        side: 24
        // A Loader makes this, and on Qt 6.4 it cannot make a bound component (see .qmllint.ini).
        // qmllint disable unqualified
        child: Component {
            TavrinText {
                text: letterButton.letter
                textStyle: AppTypography.adjusted(AppTypography.actionSmall, 11, 700)
                color: letterButton.buttonStyle.content
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.0
            }
        }
        // qmllint enable unqualified
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 10
                color: card.isSolo ? AppTheme.accent : AppTheme.sand
                SoundIcon {
                    anchors.centerIn: parent
                    soundId: card.biomeId
                    glyph: card.icon
                    size: 15
                    color: card.isSolo ? AppTheme.onAccent : AppTheme.ink
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 6
                spacing: 1
                TavrinText {
                    Layout.fillWidth: true
                    text: card.label
                    textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    TavrinText {
                        objectName: "layerLevel"
                        text: Math.round(card.volume * 100) + "%"
                        textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
                        color: card.silenced ? AppTheme.mutedInk : AppTheme.accent
                    }
                    TavrinText {
                        objectName: "unavailableNote"
                        visible: card.isUnavailable
                        Layout.fillWidth: true
                        text: qsTr("Couldn't load")
                        textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
                        color: AppTheme.danger
                        elide: Text.ElideRight
                    }
                }
            }
            Row {
                spacing: 4
                TavrinIconButton {
                    objectName: "retryButton"
                    visible: card.isUnavailable
                    side: 24
                    glyph: Glyphs.refresh
                    iconSize: 13
                    iconColor: AppTheme.danger
                    variant: ButtonVariant.Outline
                    tooltip: qsTr("Retry %1").arg(card.label)
                    onClicked: card.viewModel.retryBiome(card.biomeId)
                }
                LetterButton {
                    objectName: "soloButton"
                    letter: "S"
                    variant: card.isSolo ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
                    tooltip: "Solo " + card.label
                    onClicked: card.viewModel.toggleBiomeSolo(card.biomeId)
                }
                LetterButton {
                    objectName: "muteButton"
                    letter: "M"
                    variant: card.isMuted ? ButtonVariant.Destructive : ButtonVariant.Outline
                    tooltip: "Mute " + card.label
                    onClicked: card.viewModel.toggleBiomeMute(card.biomeId)
                }
                TavrinIconButton {
                    objectName: "removeButton"
                    side: 24
                    glyph: Glyphs.x
                    iconSize: 13
                    iconColor: AppTheme.mutedInk
                    variant: ButtonVariant.Ghost
                    tooltip: "Remove " + card.label
                    onClicked: card.viewModel.toggleBiomeActive(card.biomeId, false)
                }
            }
        }
        // The level, then "Sometimes" beside it: the row above keeps its room for the name.
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            TavrinWaveformScrubber {
                objectName: "layerVolume"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                value: card.volume
                barWidth: 2.8
                barSpacing: 2.2
                seed: LayerSeed.of(card.label)
                isAnimating: card.viewModel.isPlaying && !card.silenced
                onMoved: v => card.viewModel.setBiomeVolume(card.biomeId, v)
            }
            PresenceButton {
                objectName: "presenceButton"
                side: 24
                iconSize: 13
                layerLabel: card.label
                isSometimes: card.isSometimes
                onClicked: card.viewModel.setBiomePresence(card.biomeId, !card.isSometimes, card.frequency)
            }
        }
        FrequencyRow {
            objectName: "frequencyRow"
            visible: card.isSometimes
            Layout.fillWidth: true
            layerLabel: card.label
            frequency: card.frequency
            onMoved: f => card.viewModel.setBiomePresence(card.biomeId, true, f)
        }
    }
}
