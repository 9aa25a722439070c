import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.SpatialAudio

// The spatial workspace: the orbit stage, wired to the view model. Desktop centres it (at most 800
// wide); mobile leaves room below it for the floating dock.
Flickable {
    id: page

    required property HomeViewModel viewModel
    property bool isDesktop: true
    readonly property Flickable flickable: page
    readonly property alias canvas: canvas

    readonly property real padding: isDesktop ? 28 : 20
    // Mobile: the dock floats over the last 92 pixels.
    readonly property real bottomSpace: isDesktop ? 28 : 4 + 92

    contentWidth: width
    contentHeight: canvas.y + canvas.height + bottomSpace
    clip: true
    TavrinScrollbar.vertical: TavrinScrollbar {
        hoveredAlpha: page.isDesktop ? 0.85 : AppTheme.scrollbarHoverAlpha
    }

    SpatialOrbitCanvas {
        id: canvas
        width: page.isDesktop ? Math.min(800, page.width - 2 * page.padding) : page.width - 2 * page.padding
        height: implicitHeight
        x: (page.width - width) / 2
        y: page.padding
        sounds: page.viewModel.activeBiomes
        selectedId: page.viewModel.selectedSpatialBiomeId
        onPositionMoved: (id, x, y) => page.viewModel.updateBiomePosition(id, x, y)
        onRemoved: id => page.viewModel.toggleBiomeActive(id)
        onMuteToggled: id => page.viewModel.toggleBiomeMute(id)
        onVolumeMoved: (id, v) => page.viewModel.setBiomeVolume(id, v)
        onSelected: id => page.viewModel.selectSpatialBiome(id)
    }
}
