import QtQuick
import Tavrin.Types
import Tavrin.Home
import Tavrin.Playlists
import Tavrin.Mixer
import Tavrin.SpatialAudio
import Tavrin.Breathing

// The page of one workspace, each from its own module. Each page's outer scroll view is its `flickable`;
// the mobile layout reads its offset for the dock.
Item {
    id: page

    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
    required property AppLocalizations localizations
    required property var modeInfo // one entry of StageModes.items: its page is the one shown
    property bool isDesktop: true
    property real ambientPulse: 0
    readonly property alias flickable: loader.pageFlickable

    // The presets deck's "View all" and "View More".
    signal viewAllPresets

    // The playlists page asks for the save-mix dialog; it and the mixer for the export dialog (an empty id:
    // the mix in force).
    signal saveMixRequested
    signal exportRequested(string mixId, string mixName)

    // Pixels from the top of the content, margins included (a page may keep its header in the top one).
    function scrollTo(pixels) {
        if (!flickable)
            return
        const extent = flickable.contentHeight + flickable.topMargin + flickable.bottomMargin
        flickable.contentY = flickable.originY - flickable.topMargin
                             + Math.max(0, Math.min(pixels, extent - flickable.height))
    }

    // The wiring of each workspace's page, by its QML type.
    readonly property var pages: ({
        AtmospherePage: atmosphere,
        PlaylistsPage: playlists,
        SpatialStagePage: spatialStage,
        MixerConsolePage: mixerConsole,
        ZenSanctuaryPage: zenBreathing
    })

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: page.pages[page.modeInfo.page]
        // Each page hands its outer scroll view up as it is made (the loaded item has no common type).
        property Flickable pageFlickable: null
    }

    // Made by the Loader, which on Qt 6.4 cannot make a bound component (see .qmllint.ini).
    // qmllint disable unqualified
    Component {
        id: atmosphere
        AtmospherePage {
            viewModel: page.viewModel
            localizations: page.localizations
            ambientPulse: page.ambientPulse
            isDesktop: page.isDesktop
            onViewAllPresets: page.viewAllPresets()
            Component.onCompleted: loader.pageFlickable = flickable
        }
    }

    Component {
        id: playlists
        PlaylistsPage {
            viewModel: page.viewModel
            playlistViewModel: page.playlistViewModel
            isDesktop: page.isDesktop
            onSaveMixRequested: page.saveMixRequested()
            onExportRequested: (mixId, mixName) => page.exportRequested(mixId, mixName)
            Component.onCompleted: loader.pageFlickable = flickable
        }
    }

    Component {
        id: spatialStage
        SpatialStagePage {
            viewModel: page.viewModel
            isDesktop: page.isDesktop
            Component.onCompleted: loader.pageFlickable = flickable
        }
    }

    Component {
        id: mixerConsole
        MixerConsolePage {
            viewModel: page.viewModel
            isDesktop: page.isDesktop
            onExportRequested: page.exportRequested("", "")
            Component.onCompleted: loader.pageFlickable = flickable
        }
    }

    Component {
        id: zenBreathing
        ZenSanctuaryPage {
            isDesktop: page.isDesktop
            Component.onCompleted: loader.pageFlickable = flickable
        }
    }
    // qmllint enable unqualified
}
