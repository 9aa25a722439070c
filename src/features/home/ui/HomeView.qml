import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import Tavrin.Playlists

// The one screen. Owns the mix and playlist view models and the ambient pulse for its whole life, shows
// one workspace at a time, and picks the desktop or mobile layout by its width.
Item {
    id: homeView

    required property ViewServices services
    // Made in this order; both are children of the view and end with it.
    readonly property HomeViewModel viewModel: services.createHomeViewModel(homeView)
    readonly property PlaylistViewModel playlistViewModel: services.createPlaylistViewModel(homeView)
    readonly property MixExportViewModel exporter: services.createMixExportViewModel(homeView)

    // Starts on Atmosphere and is not remembered between runs.
    property int currentMode: StageMode.Soundscapes
    // Mobile only: how far the shown workspace's outer scroll view has scrolled.
    property real scrollOffset: 0
    // 0 to 1 over 4500 ms, again and again, while the mix plays on screen; 0 otherwise.
    readonly property alias ambientPulse: ambientPulseClock.value

    readonly property bool isDesktop: HomeLayout.isDesktop(width)
    // The dialogs are built the first time they are asked for: null until then.
    readonly property SettingsModal settingsModal: settingsModalLoader.item as SettingsModal
    readonly property TavrinTimerModal timerDialog: timerDialogLoader.item as TavrinTimerModal
    readonly property SaveMixDialog saveMixDialog: saveMixDialogLoader.item as SaveMixDialog
    readonly property ExportAudioDialog exportDialog: exportDialogLoader.item as ExportAudioDialog
    readonly property var modes: stageModes.items
    readonly property var currentModeInfo: modes[currentMode]

    // Workspace lists, the preset deck's "view all" and the bottom navigation all come through here.
    // The bottom navigation starts the new workspace scrolled to the top.
    function selectMode(mode, fromNavigation) {
        if (fromNavigation)
            scrollOffset = 0
        currentMode = mode
    }

    function showTimerDialog() {
        timerDialogLoader.active = true
        timerDialog.show()
    }

    function showSettings() {
        settingsModalLoader.active = true
        settingsModal.open()
    }

    // The one save-mix dialog, for the playlists page and the active-mix panel.
    function showSaveMix() {
        saveMixDialogLoader.active = true
        saveMixDialog.show()
    }

    // "Export as audio…" for a saved mix, or for the mix in force (an empty id), which needs a sound.
    function showExport(mixId, mixName) {
        if (mixId === "" && viewModel.activeBiomeCount === 0 && !exporter.busy)
            return
        exportDialogLoader.active = true
        exportDialog.show(mixId, mixName)
    }

    // A short message at the window's foot; with an action (a function), a button labelled actionLabel,
    // also run by the key sequence actionShortcut when one is given.
    function notify(text, actionLabel, action, actionShortcut) {
        snackbar.show(text, actionLabel, action, actionShortcut)
    }

    // The active-mix panel's clear-mix prompt (the mixer page has its own).
    function confirmClearMix() {
        confirmPromptLoader.active = true
        return (confirmPromptLoader.item as ClearMixPrompt).ask(viewModel.activeBiomeCount,
                                                                 () => viewModel.clearActiveMix())
    }

    // Scrolls the shown workspace's outer scroll view (screenshots of the scrolled mobile layout).
    function scrollWorkspaceTo(pixels) {
        if (isDesktop)
            (layoutLoader.item as HomeDesktopLayout)?.scrollWorkspaceTo(pixels)
        else
            (layoutLoader.item as HomeMobileLayout)?.scrollWorkspaceTo(pixels)
    }

    StageModes {
        id: stageModes
        localizations: homeView.services.localizations
    }

    // Hidden in the tray, minimised or paused, nothing pulses and nothing is drawn.
    PulseClock {
        id: ambientPulseClock
        running: homeView.viewModel.isPlaying
        period: 4500
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.canvas
    }

    // Built once the view has its width, so the first frame does not pay for the other layout too.
    Loader {
        id: layoutLoader
        anchors.fill: parent
        active: homeView.width > 0
        sourceComponent: homeView.isDesktop ? desktopLayout : mobileLayout
    }

    // Made by Loaders, which on Qt 6.4 cannot make a bound component (see .qmllint.ini).
    // qmllint disable unqualified
    Component {
        id: desktopLayout
        HomeDesktopLayout {
            viewModel: homeView.viewModel
            playlistViewModel: homeView.playlistViewModel
            localizations: homeView.services.localizations
            modes: homeView.modes
            currentMode: homeView.currentMode
            ambientPulse: homeView.ambientPulse
            onModeSelected: mode => homeView.selectMode(mode, false)
            onViewAllPresets: homeView.selectMode(StageMode.Playlists, false)
            onTimerRequested: homeView.showTimerDialog()
            onSettingsRequested: homeView.showSettings()
            onSaveMixRequested: homeView.showSaveMix()
            onClearMixRequested: homeView.confirmClearMix()
            onExportRequested: (mixId, mixName) => homeView.showExport(mixId, mixName)
        }
    }

    Component {
        id: mobileLayout
        HomeMobileLayout {
            viewModel: homeView.viewModel
            playlistViewModel: homeView.playlistViewModel
            localizations: homeView.services.localizations
            modes: homeView.modes
            currentMode: homeView.currentMode
            scrollOffset: homeView.scrollOffset
            ambientPulse: homeView.ambientPulse
            onModeSelected: mode => homeView.selectMode(mode, true)
            onViewAllPresets: homeView.selectMode(StageMode.Playlists, false)
            onScrolled: offset => homeView.scrollOffset = offset
            onTimerRequested: homeView.showTimerDialog()
            onSettingsRequested: homeView.showSettings()
            onSaveMixRequested: homeView.showSaveMix()
            onExportRequested: (mixId, mixName) => homeView.showExport(mixId, mixName)
        }
    }

    // Nothing of a dialog is made before it first opens; once made, it stays.
    Loader {
        id: timerDialogLoader
        active: false
        sourceComponent: TavrinTimerModal {
            viewModel: homeView.viewModel
        }
    }

    Loader {
        id: settingsModalLoader
        active: false
        sourceComponent: SettingsModal {
            localeService: homeView.services.localeService
            lastMix: homeView.services.lastMix
            livingMix: homeView.services.livingMix
        }
    }

    Loader {
        id: confirmPromptLoader
        active: false
        sourceComponent: ClearMixPrompt {}
    }

    Loader {
        id: saveMixDialogLoader
        active: false
        sourceComponent: SaveMixDialog {
            viewModel: homeView.playlistViewModel
            activeBiomes: homeView.viewModel.activeBiomes
            // The saved mix is now the one in force, under its name.
            onSaved: homeView.notify(qsTr("Saved “%1”").arg(homeView.viewModel.activeMixName))
        }
    }
    Loader {
        id: exportDialogLoader
        active: false
        sourceComponent: ExportAudioDialog {
            exporter: homeView.exporter
        }
    }
    // qmllint enable unqualified

    // An export ends while its dialog may be closed: the outcome shows at the window's foot too.
    Connections {
        target: homeView.exporter
        function onBusyChanged() {
            if (!homeView.exporter.busy && homeView.exporter.message !== "" && !homeView.exportDialog?.opened)
                homeView.notify(homeView.exporter.message)
        }
    }

    // A preset, saved mix or random mix took the place of the person's own mix: it can come back.
    Connections {
        target: homeView.viewModel
        function onUndoOffered() {
            homeView.notify(qsTr("Your mix was replaced"), qsTr("Undo"), () => homeView.viewModel.undoMixChange(),
                            "Ctrl+Z")
        }
    }

    // The mix in force, from anywhere in the view.
    Shortcut {
        sequence: "Ctrl+E"
        onActivated: homeView.showExport("", "")
    }

    // A mix link opened here or handed on by the desktop, shown over whatever workspace is open.
    MixLinkPreview {
        links: homeView.playlistViewModel.links
    }

    // Mix links from the desktop: those that came with the start, then each handed on by a later start.
    function openMixLinks() {
        for (const link of homeView.services.takeMixLinks())
            homeView.playlistViewModel.links.open(link)
    }
    Component.onCompleted: openMixLinks()
    Connections {
        target: homeView.services
        function onMixLinksArrived() {
            homeView.openMixLinks()
        }
    }

    // What became of a mix link copied or opened.
    Connections {
        target: homeView.playlistViewModel.links
        function onNotice(text) {
            homeView.notify(text)
        }
    }

    // Own sounds: a saved mix that plays without some, and each import's outcome.
    Connections {
        target: homeView.viewModel
        function onSoundsMissing(text) { homeView.notify(text) }
    }
    Connections {
        target: homeView.viewModel.ownSounds
        function onMessage(text) { homeView.notify(text) }
    }

    // Files dropped anywhere on the window become own sounds.
    DropArea {
        id: fileDrop
        objectName: "ownSoundDrop"
        anchors.fill: parent
        enabled: homeView.viewModel.ownSounds !== null
        onEntered: drag => drag.accepted = drag.hasUrls
        onDropped: drop => {
            if (!drop.hasUrls)
                return
            homeView.viewModel.ownSounds.importFiles(drop.urls)
            drop.acceptProposedAction()
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            visible: fileDrop.containsDrag
            radius: AppTheme.cardRadius
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.08)
            border.width: 2
            border.color: AppTheme.accent
            TavrinText {
                anchors.centerIn: parent
                text: qsTr("Drop to add to My Sounds")
                textStyle: AppTypography.titleMedium
                color: AppTheme.accent
            }
        }
    }

    // While a file is checked and copied.
    Rectangle {
        id: importProgressCard
        objectName: "ownSoundProgress"
        readonly property OwnSoundsViewModel ownSounds: homeView.viewModel.ownSounds
        visible: ownSounds !== null && ownSounds.isImporting
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: homeView.isDesktop ? 88 : 176
        width: Math.min(360, parent.width - 40)
        height: 56
        radius: 14
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.cardBorder
        Accessible.role: Accessible.ProgressBar
        Accessible.name: progressText.text

        TavrinText {
            id: progressText
            x: 16
            y: 10
            width: parent.width - 32
            text: importProgressCard.ownSounds
                  ? qsTr("Adding “%1”… %2%").arg(importProgressCard.ownSounds.importingName)
                                           .arg(Math.round(importProgressCard.ownSounds.importProgress * 100))
                  : ""
            textStyle: AppTypography.bodySmall
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        Rectangle {
            x: 16
            y: 36
            width: parent.width - 32
            height: 4
            radius: 2
            color: AppTheme.hairline
            Rectangle {
                width: parent.width * (importProgressCard.ownSounds ? importProgressCard.ownSounds.importProgress : 0)
                height: parent.height
                radius: 2
                color: AppTheme.accent
            }
        }
    }

    // The window's one line of news at its foot.
    TavrinSnackbar {
        id: snackbar
        objectName: "snackbar"
        footInset: homeView.isDesktop ? 24 : 112
    }
}
