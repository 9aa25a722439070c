import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Mixer

// One channel of the console: the sound with its "Sometimes", solo and mute buttons, then its volume and
// pan faders and, while it comes and goes, how often. A silenced channel (muted, or left out by another's solo) shows no volume, but its pan still
// moves.
TavrinCard {
    id: strip

    required property MixerLayers mix
    required property string biomeId
    required property string label
    required property string categoryId
    required property int icon
    required property double volume
    required property double pan
    required property bool isMuted
    required property bool isSolo
    required property bool isSometimes
    required property double frequency

    readonly property bool silenced: mix.isSilenced(isMuted, isSolo, mix.anySolo)
    readonly property double shownPan: Math.max(-1, Math.min(1, pan))
    readonly property bool panned: mix.isPanned(shownPan)

    signal volumeMoved(real volume)
    signal panMoved(real pan)
    signal muteToggled()
    signal soloToggled()
    signal presenceChosen(bool sometimes, real frequency)

    horizontalPadding: 14
    verticalPadding: 12
    color: isSolo ? AppTheme.accentTint : AppTheme.surface
    border: isSolo ? { color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4), width: 1.5 } : null
    restingShadow: isSolo ? ShadowSet.AccentGlow : ShadowSet.Soft

    Accessible.name: label

    // The solo and mute buttons show a letter instead of an icon.
    component Letter: TavrinText {
        required property bool lit
        horizontalAlignment: Text.AlignHCenter
        textStyle: AppTypography.adjusted(AppTypography.actionSmall, 11, 700)
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.0
        color: lit ? AppTheme.onAccent : AppTheme.ink
    }

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 9
                color: strip.isSolo ? AppTheme.accent : strip.silenced ? AppTheme.canvas : AppTheme.accentTint
                SoundIcon {
                    anchors.centerIn: parent
                    soundId: strip.biomeId
                    glyph: strip.icon
                    size: 16
                    color: strip.isSolo ? AppTheme.onAccent : strip.silenced ? AppTheme.mutedInk : AppTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                spacing: 0
                TavrinText {
                    Layout.fillWidth: true
                    text: strip.label
                    textStyle: AppTypography.adjusted(AppTypography.actionMedium, 14, 600)
                    color: strip.silenced ? AppTheme.mutedInk : AppTheme.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    Layout.fillWidth: true
                    text: strip.mix.categoryShortLabel(strip.categoryId)
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            PresenceButton {
                objectName: "presence_" + strip.biomeId
                Layout.leftMargin: 6
                side: 26
                iconSize: 14
                layerLabel: strip.label
                isSometimes: strip.isSometimes
                onClicked: strip.presenceChosen(!strip.isSometimes, strip.frequency)
            }
            TavrinIconButton {
                objectName: "solo_" + strip.biomeId
                Layout.leftMargin: 4
                side: 26
                variant: strip.isSolo ? ButtonVariant.DefaultStyle : ButtonVariant.Outline
                tooltip: "Solo " + strip.label
                semanticLabel: (strip.isSolo ? "Disable solo " : "Solo ") + strip.label
                Letter {
                    anchors.centerIn: parent
                    text: "S"
                    lit: strip.isSolo
                }
                onClicked: strip.soloToggled()
            }
            TavrinIconButton {
                objectName: "mute_" + strip.biomeId
                Layout.leftMargin: 4
                side: 26
                variant: strip.isMuted ? ButtonVariant.Destructive : ButtonVariant.Outline
                tooltip: "Mute " + strip.label
                semanticLabel: (strip.isMuted ? "Unmute " : "Mute ") + strip.label
                Letter {
                    anchors.centerIn: parent
                    text: "M"
                    lit: strip.isMuted
                }
                onClicked: strip.muteToggled()
            }
        }

        // Volume and pan share the row 12 : 10, with a divider between them.
        Item {
            id: faders
            Layout.fillWidth: true
            implicitHeight: 28
            readonly property real shared: width - 13

            RowLayout {
                x: 0
                width: faders.shared * 12 / 22
                height: parent.height
                spacing: 4
                TavrinGlyph {
                    glyph: strip.mix.volumeGlyph(strip.silenced, strip.volume)
                    size: 14
                    color: strip.silenced ? AppTheme.mutedInk : AppTheme.ink
                }
                TavrinSlider {
                    objectName: "volume_" + strip.biomeId
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.height
                    from: 0
                    to: 1
                    // Continuous under the pointer; one arrow key moves it by 5 %.
                    stepSize: 0.05
                    shownValue: strip.silenced ? 0 : strip.volume
                    enabled: !strip.silenced
                    trackHeight: 4
                    thumbRadius: 7
                    activeColor: strip.silenced ? AppTheme.hairline : AppTheme.accent
                    Accessible.name: "Volume " + strip.label
                    onValueMoved: v => strip.volumeMoved(v)
                }
                TavrinText {
                    objectName: "volumePercent_" + strip.biomeId
                    Layout.preferredWidth: 32
                    horizontalAlignment: Text.AlignRight
                    text: strip.silenced ? "—" : Math.round(strip.volume * 100) + "%"
                    textStyle: AppTypography.adjusted(AppTypography.actionSmall, 10.5, 700)
                    color: strip.silenced ? AppTheme.mutedInk : AppTheme.accent
                }
            }
            Rectangle {
                x: faders.shared * 12 / 22 + 6
                anchors.verticalCenter: parent.verticalCenter
                width: 1
                height: 16
                color: AppTheme.cardBorder
            }
            RowLayout {
                x: faders.shared * 12 / 22 + 13
                width: faders.shared * 10 / 22
                height: parent.height
                spacing: 2
                TavrinText {
                    text: "L"
                    textStyle: AppTypography.adjusted(AppTypography.caption, 9.5, 600)
                }
                TavrinSlider {
                    objectName: "pan_" + strip.biomeId
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.height
                    from: -1
                    to: 1
                    stepSize: 0.05
                    snapMode: TavrinSlider.SnapAlways
                    shownValue: strip.shownPan
                    trackHeight: 3
                    thumbRadius: 6
                    Accessible.name: "Pan " + strip.label
                    onValueMoved: v => strip.panMoved(v)
                }
                TavrinText {
                    text: "R"
                    textStyle: AppTypography.adjusted(AppTypography.caption, 9.5, 600)
                }
                Rectangle {
                    Layout.leftMargin: 2
                    implicitWidth: panText.implicitWidth + 10
                    implicitHeight: panText.implicitHeight + 4
                    radius: 6
                    color: strip.panned ? AppTheme.accentTint : AppTheme.canvas
                    TavrinText {
                        id: panText
                        objectName: "panLabel_" + strip.biomeId
                        anchors.centerIn: parent
                        text: strip.mix.panLabel(strip.shownPan)
                        textStyle: AppTypography.adjusted(AppTypography.caption, 9.5, 700)
                        color: strip.panned ? AppTheme.accent : AppTheme.mutedInk
                    }
                }
            }
        }
        FrequencyRow {
            objectName: "frequency_" + strip.biomeId
            visible: strip.isSometimes
            Layout.fillWidth: true
            layerLabel: strip.label
            frequency: strip.frequency
            onMoved: f => strip.presenceChosen(true, f)
        }
    }
}
