import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Mixer

// The mixer workspace: the console on a card, wired to the view model. Desktop centres the card (at
// most 860 wide); mobile leaves room below it for the floating dock.
Flickable {
    id: page

    required property HomeViewModel viewModel
    property bool isDesktop: true
    readonly property Flickable flickable: page
    readonly property alias studio: studio

    // The export dialog belongs to the home view.
    signal exportRequested()

    readonly property real padding: isDesktop ? 28 : 20
    // Mobile: the dock floats over the last 92 pixels.
    readonly property real bottomSpace: isDesktop ? 28 : 4 + 92

    contentWidth: width
    contentHeight: card.y + card.height + bottomSpace
    clip: true
    TavrinScrollbar.vertical: TavrinScrollbar {
        hoveredAlpha: page.isDesktop ? 0.85 : AppTheme.scrollbarHoverAlpha
    }

    TavrinCard {
        id: card
        width: page.isDesktop ? Math.min(860, page.width - 2 * page.padding) : page.width - 2 * page.padding
        x: (page.width - width) / 2
        y: page.padding
        height: studio.implicitHeight

        StudioMixerModal {
            id: studio
            width: card.width
            layers: page.viewModel.activeBiomes
            masterVolume: page.viewModel.masterVolume
            isMasterMuted: page.viewModel.isMasterMuted
            onMasterVolumeMoved: v => page.viewModel.setMasterVolume(v)
            onVolumeMoved: (id, v) => page.viewModel.setBiomeVolume(id, v)
            onPanMoved: (id, p) => page.viewModel.setBiomePan(id, p)
            onMuteToggled: id => page.viewModel.toggleBiomeMute(id)
            onSoloToggled: id => page.viewModel.toggleBiomeSolo(id)
            onPresenceChosen: (id, sometimes, frequency) => page.viewModel.setBiomePresence(id, sometimes, frequency)
            onResetRequested: page.viewModel.resetMix()
            onClearConfirmed: page.viewModel.clearActiveMix()
            onExportRequested: page.exportRequested()
        }
    }
}
