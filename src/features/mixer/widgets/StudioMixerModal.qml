pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Mixer

// The console: the master bus, then one channel strip per layer with "Reset Mix" and a confirmed
// "Clear" above them. It keeps no mix data: it draws what it is given and reports every change.
Item {
    id: studio

    // The layers of the mix, in catalogue order.
    required property SoundListModel layers
    required property real masterVolume
    property bool isMasterMuted: false

    signal masterVolumeMoved(real volume)
    signal volumeMoved(string biomeId, real volume)
    signal panMoved(string biomeId, real pan)
    signal muteToggled(string biomeId)
    signal soloToggled(string biomeId)
    signal presenceChosen(string biomeId, bool sometimes, real frequency)
    signal resetRequested()
    signal clearConfirmed()
    signal exportRequested()

    readonly property int layerCount: layers ? layers.count : 0
    readonly property alias confirmPrompt: confirmPrompt
    // The master's bars breathe only while someone can see them.
    readonly property bool shown: visible && Window.window !== null && Window.window.visible
                                  && Window.window.visibility !== Window.Minimized

    implicitHeight: column.implicitHeight + 2 * 20

    function confirmClearMix(count) {
        if (count === 0)
            return
        confirmPrompt.ask(count, () => studio.clearConfirmed())
    }

    MixerLayers {
        id: mixerLayers
        layers: studio.layers
    }

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: studio.width - 2 * 20
        spacing: 0

        MasterBusPanel {
            Layout.fillWidth: true
            masterVolume: studio.masterVolume
            isMuted: studio.isMasterMuted
            isAnimating: studio.shown
            onMasterVolumeMoved: v => studio.masterVolumeMoved(v)
        }

        // The title and its buttons share a line where both fit; on a narrow console the buttons go
        // below, so the title keeps its count.
        GridLayout {
            id: channelsHeading
            readonly property bool stacked: width < channelsTitle.implicitWidth + columnSpacing
                                            + channelsActions.implicitWidth
            Layout.fillWidth: true
            Layout.topMargin: 24
            columns: stacked ? 1 : 2
            columnSpacing: 8
            rowSpacing: 8
            TavrinText {
                id: channelsTitle
                objectName: "channelsTitle"
                Layout.fillWidth: true
                text: qsTr("Active Channels (") + studio.layerCount + ")"
                textStyle: AppTypography.titleMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            RowLayout {
                id: channelsActions
                // Under the title, the first icon lines up with the title's first letter.
                Layout.leftMargin: channelsHeading.stacked ? -resetMixButton.leftPadding : 0
                spacing: 8
                TavrinCapsuleButton {
                    id: resetMixButton
                    objectName: "resetMixButton"
                    capsuleVariant: CapsuleButtonVariant.Ghost
                    glyph: Glyphs.refresh
                    iconSize: 14
                    label: qsTr("Reset Mix")
                    onClicked: studio.resetRequested()
                }
                TavrinCapsuleButton {
                    objectName: "clearMixButton"
                    visible: studio.layerCount > 0
                    capsuleVariant: CapsuleButtonVariant.Ghost
                    glyph: Glyphs.trash
                    iconSize: 14
                    label: qsTr("Clear")
                    onClicked: studio.confirmClearMix(studio.layerCount)
                }
                TavrinCapsuleButton {
                    objectName: "mixerExportButton"
                    visible: studio.layerCount > 0
                    capsuleVariant: CapsuleButtonVariant.Ghost
                    glyph: Glyphs.download
                    iconSize: 14
                    label: qsTr("Export as audio…")
                    shortcut: "Ctrl+E"
                    onClicked: studio.exportRequested()
                }
            }
        }

        Flow {
            id: strips
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: studio.layerCount > 0
            spacing: 12
            readonly property real stripWidth: mixerLayers.stripWidth(width)

            Repeater {
                model: studio.layers
                delegate: LayerStrip {
                    objectName: "strip_" + biomeId
                    width: strips.stripWidth
                    mix: mixerLayers
                    onVolumeMoved: v => studio.volumeMoved(biomeId, v)
                    onPanMoved: p => studio.panMoved(biomeId, p)
                    onMuteToggled: studio.muteToggled(biomeId)
                    onSoloToggled: studio.soloToggled(biomeId)
                    onPresenceChosen: (sometimes, frequency) => studio.presenceChosen(biomeId, sometimes, frequency)
                }
            }
        }

        ColumnLayout {
            objectName: "noChannels"
            Layout.fillWidth: true
            Layout.margins: 32
            visible: studio.layerCount === 0
            spacing: 0
            TavrinGlyph {
                Layout.alignment: Qt.AlignHCenter
                glyph: Glyphs.musicOff
                size: 36
                color: AppTheme.mutedInk
            }
            TavrinText {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                text: qsTr("No sound channels active")
                textStyle: AppTypography.titleMedium
            }
            TavrinText {
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Enable sounds from the biomes grid to mix them here.")
                textStyle: AppTypography.bodySmall
                wrapMode: Text.Wrap
            }
        }
    }

    ClearMixPrompt {
        id: confirmPrompt
    }
}
