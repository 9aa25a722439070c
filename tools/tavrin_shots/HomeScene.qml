import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import Tavrin.Breathing

// The real home view with the real view models, on a chosen workspace, scrolled and with a modal open,
// over the start-up mix as asked (playing, a sound soloed, muted or coming and going, a sound category
// selected) and a running timer.
Window {
    id: scene

    required property ViewServices services
    property int workspace: 0
    property string modal: ""
    property string tab: ""
    property real scroll: 0
    property string timer: ""
    property bool play: false
    property string solo: ""
    property string mute: ""
    property string sometimes: ""
    property string category: ""
    property string search: ""
    property string presetCategory: ""
    property string mix: ""
    // Sounds put on the spatial stage: [{ id, x, y }].
    property var places: []
    property string select: ""
    // A search or preset category is set before the workspace opens, so its page starts with them.
    readonly property bool narrowsPlaylists: search !== "" || presetCategory !== ""

    visible: true
    color: AppTheme.canvas

    // Called once the first frame is on screen, so layouts and pages exist.
    function prepare() {
        const vm = home.viewModel
        if (scene.mix === "empty")
            vm.clearActiveMix()
        // Twelve layers on top of the start-up three: what every row of layers does when full.
        if (scene.mix === "crowded") {
            for (const id of ["beehive", "cat-purring", "chickens", "cows", "crickets", "crows", "dog-barking",
                              "frog", "horse-gallop", "owl", "seagulls", "sheep"])
                vm.toggleBiomeActive(id)
        }
        if (scene.play && !vm.isPlaying)
            vm.togglePlayPause()
        if (scene.solo !== "")
            vm.toggleBiomeSolo(scene.solo)
        if (scene.mute !== "")
            vm.toggleBiomeMute(scene.mute)
        if (scene.sometimes !== "")
            vm.setBiomePresence(scene.sometimes, true, 0.5)
        if (scene.category !== "")
            vm.selectCategory(scene.category)
        for (const place of scene.places)
            vm.updateBiomePosition(place.id, place.x, place.y)
        if (scene.select !== "")
            vm.selectSpatialBiome(scene.select)
        startTimer(vm.timers)
        if (scene.narrowsPlaylists) {
            if (scene.presetCategory !== "")
                home.playlistViewModel.selectCategory(scene.presetCategory)
            home.playlistViewModel.setSearchQuery(scene.search)
            home.selectMode(scene.workspace, false)
        }
        home.scrollWorkspaceTo(scene.scroll)
        if (scene.modal === "settings")
            home.showSettings()
        else if (scene.modal === "timer")
            showTimerModal()
        else if (scene.modal === "confirm")
            home.confirmClearMix()
        else if (scene.modal === "breathing")
            breathingPage.open()
        else if (scene.modal === "save-mix")
            home.showSaveMix()
        else if (scene.modal === "delete-mix")
            confirmDeleteFirstMix()
        else if (scene.modal === "snackbar")
            replaceHandMadeMix(vm)
        else if (scene.modal === "export")
            home.showExport("", "")
        else if (scene.modal === "add-sound")
            findItem(home, "addOwnSoundTile").clicked()
        else if (scene.modal.startsWith("own-sound-"))
            openOwnSoundOptions()
    }

    // The first own sound's options, and from there its rename or remove prompt.
    function openOwnSoundOptions() {
        const tile = findOwnTile(home)
        if (!tile) {
            console.log("tavrin-shots: no own sound's tile in view")
            return
        }
        tile.optionsRequested(findItem(tile, "optionsButton") || tile)
        if (scene.modal === "own-sound-rename")
            findItem(scene.contentItem, "renameOwnSound").clicked()
        else if (scene.modal === "own-sound-remove")
            findItem(scene.contentItem, "removeOwnSound").clicked()
    }

    function findOwnTile(item) {
        if (item.objectName.startsWith("tile_own:"))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findOwnTile(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // A preset over a mix changed by hand: the window offers to undo it.
    function replaceHandMadeMix(vm) {
        vm.toggleBiomeActive("owl")
        vm.applyPreset("ocean-drift")
    }

    // The playlists page's own prompt for its first card, which is the newest saved mix.
    function confirmDeleteFirstMix() {
        const grid = findItem(home, "playlistGrid")
        const first = grid ? grid.itemAtIndex(0) : null
        if (!first || !first.isCustom) {
            console.log("tavrin-shots: delete-mix needs the playlists workspace and --saved-mixes")
            return
        }
        grid.parent.confirmDelete(first.playlistId, first.name)
    }

    function findItem(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // Each timer as it is right after its start.
    function startTimer(timers) {
        if (scene.timer === "countdown")
            timers.startPredefinedCountdown(30 * 60)
        else if (scene.timer === "custom")
            timers.startCustomCountdown(3725)
        else if (scene.timer === "sleep")
            timers.startSleepTimer(45 * 60)
        else if (scene.timer === "pomodoro")
            timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4)
    }

    function showTimerModal() {
        home.showTimerDialog()
        const tabs = ["predefined", "custom", "sleep", "pomodoro"]
        if (scene.tab !== "" && home.timerDialog.content)
            home.timerDialog.content.selectedTabIndex = tabs.indexOf(scene.tab)
    }

    HomeView {
        id: home
        anchors.fill: parent
        services: scene.services
        currentMode: scene.narrowsPlaylists ? StageMode.Soundscapes : scene.workspace
    }

    // The full-screen breathing page that the atmosphere page's sanctuary card opens.
    ZenBreathingPage {
        id: breathingPage
    }
}
