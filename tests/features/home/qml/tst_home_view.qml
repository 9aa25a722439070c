import QtQuick
import QtTest
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import TavrinTest

Item {
    id: root

    Component {
        id: windowComponent
        Window {
            property alias home: home
            visible: true
            height: 860
            HomeView {
                id: home
                anchors.fill: parent
                services: TestServices
            }
        }
    }

    TestCase {
        name: "HomeView"
        when: windowShown

        function makeHome(width) {
            const window = createTemporaryObject(windowComponent, root, { width: width })
            waitForRendering(window.contentItem)
            tryCompare(window.home, "width", width)
            return window.home
        }

        function cleanup() {
            TestServices.localeService.languageMode = LocaleService.En
        }

        function findIn(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function openSettings(home) {
            home.showSettings()
            tryCompare(home.settingsModal, "opened", true)
            return home.settingsModal.contentItem
        }

        function test_settingsSwitchLanguageWithoutClosing() {
            const home = makeHome(1280)
            const panel = openSettings(home)
            compare(findIn(panel, "settingsTitle").text, "Settings")

            mouseClick(findIn(panel, "languageOption_id"))
            compare(TestServices.localeService.languageMode, LocaleService.Id)
            tryCompare(findIn(panel, "settingsTitle"), "text", "Pengaturan")
            compare(findIn(panel, "languageLabel").text, "BAHASA")
            compare(findIn(panel, "settingsFooterClose").label, "Tutup")
            compare(findIn(panel, "languageOption_id").title, "Bahasa Indonesia")
            compare(findIn(panel, "languageOption_en").title, "English")
            verify(findIn(panel, "languageOption_id").selected)
            verify(!findIn(panel, "languageOption_system").selected)
            // The rest of the window switched with it, and the panel stayed open.
            compare(findIn(home, "workspaceLabel").text, "Atmosfer")
            compare(findIn(home, "statusPill").text, "JEDA")
            verify(home.settingsModal.opened)
            // The sounds the presets name in Indonesian go by that name wherever they show.
            tryCompare(findIn(findIn(home, "layerChip_birds"), "layerChipText"), "text", "Burung 40%")
            compare(findIn(home, "tile_birds").label, "Burung")
            compare(findIn(home, "tile_owl").label, "Owl")
        }

        // A running timer's texts follow the language where they have an Indonesian form.
        function test_runningTimersSpeakTheLanguage() {
            const home = makeHome(1280)
            home.viewModel.timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4)
            TestServices.localeService.languageMode = LocaleService.Id
            tryCompare(findIn(home, "pomodoroChipText"), "text", "Fokus (1/4)")
            compare(findIn(home, "timerCardTitle").text, "Pomodoro")
            home.viewModel.timers.startSleepTimer(600)
            compare(findIn(home, "timerCardTitle").text, "Pengatur Waktu Tidur")
            home.showTimerDialog()
            tryCompare(home.timerDialog, "opened", true)
            compare(findIn(home.timerDialog.content, "bannerSubtitle").text, "10:00 tersisa")
            home.timerDialog.close()
            home.viewModel.timers.clearTimer()
        }

        // The language option chosen by the keyboard keeps the focus while everything around it changes
        // language.
        function test_languageSwitchKeepsTheFocus() {
            const home = makeHome(1280)
            home.Window.window.requestActivate()
            tryVerify(() => home.Window.window.active)
            const panel = openSettings(home)
            const indonesian = findIn(panel, "languageOption_id")
            indonesian.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(TestServices.localeService.languageMode, LocaleService.Id)
            tryCompare(findIn(panel, "languageOption_system"), "title", "Default Sistem")
            verify(findIn(panel, "languageOption_id").activeFocus)
        }

        // The timer dialog opens with the keyboard on its tab in force.
        function test_timerDialogFocusesItsFirstControl() {
            const home = makeHome(1280)
            home.showTimerDialog()
            tryCompare(home.timerDialog, "opened", true)
            tryVerify(() => findIn(home.timerDialog.content, "timerTab_predefined").activeFocus)
        }

        function test_settingsCloses_data() {
            return [
                { tag: "close icon", target: "settingsCloseIcon" },
                { tag: "footer button", target: "settingsFooterClose" },
                { tag: "backdrop", target: "" }
            ]
        }

        function test_settingsCloses(data) {
            const home = makeHome(1280)
            const panel = openSettings(home)
            if (data.target !== "")
                mouseClick(findIn(panel, data.target))
            else
                mouseClick(home, 20, home.height - 20)
            tryCompare(home.settingsModal, "visible", false)
        }

        function test_bottomNavigationSelectsMode() {
            const home = makeHome(420)
            verify(!home.isDesktop)
            home.scrollOffset = 300
            mouseClick(findIn(home, "navigationItem_mixerConsole"))
            compare(home.currentMode, 3)
            compare(home.scrollOffset, 0)
            tryCompare(findIn(home, "floatingDock"), "opacity", 1)
            // Back on Atmosphere at the top, the dock goes away again.
            mouseClick(findIn(home, "navigationItem_soundscapes"))
            compare(home.currentMode, 0)
            tryCompare(findIn(home, "floatingDock"), "opacity", 0)
        }

        function test_scrollingTheWorkspaceShowsTheDock() {
            const home = makeHome(420)
            home.scrollWorkspaceTo(400)
            tryCompare(home, "scrollOffset", 400)
            tryCompare(findIn(home, "floatingDock"), "opacity", 1)
        }

        function test_presetChipGoesAwayAfterManualChange() {
            const home = makeHome(1280)
            compare(home.viewModel.activePresetId, "rainy-cabin")
            const chip = findIn(home, "presetChip")
            verify(chip.visible)
            home.selectMode(1, false)
            verify(!findIn(home, "presetChip").visible)
            home.selectMode(0, false)
            verify(findIn(home, "presetChip").visible)
            home.viewModel.toggleBiomeActive("wind")
            compare(home.viewModel.activePresetId, "")
            verify(!findIn(home, "presetChip").visible)
        }

        function test_statusPillAndTimerButton() {
            const home = makeHome(1280)
            const pill = findIn(home, "statusPill")
            compare(pill.text, "PAUSED")
            home.viewModel.clearActiveMix()
            home.viewModel.togglePlayPause()
            compare(pill.text, "0 LAYERS ACTIVE")
            verify(!pill.lit)
            home.viewModel.togglePlayPause()

            const timer = findIn(home, "timerButton")
            compare(timer.label, "Timer")
            compare(timer.capsuleVariant, CapsuleButtonVariant.Surface)
            home.viewModel.timers.startPredefinedCountdown(25 * 60)
            compare(timer.label, "25:00")
            compare(timer.capsuleVariant, CapsuleButtonVariant.Subtle)
            home.viewModel.timers.clearTimer()
        }

        // Randomize over the start-up preset as it came offers nothing; over a mix changed by hand it
        // offers "Undo", whose click brings that mix back.
        function test_undoAfterRandomize() {
            const home = makeHome(1280)
            const snackbar = findIn(home, "snackbar")
            mouseClick(findIn(home, "randomizeButton"))
            verify(!snackbar.visible)

            home.viewModel.applyPreset("rainy-cabin")
            home.viewModel.toggleBiomeActive("owl")
            mouseClick(findIn(home, "randomizeButton"))
            tryVerify(() => snackbar.opened)
            compare(snackbar.text, "Your mix was replaced")
            const undo = findIn(snackbar.contentItem, "snackbarAction")
            compare(undo.label, "Undo")
            mouseClick(undo)
            compare(home.viewModel.activeBiomeCount, 4)
            for (const id of ["owl", "birds", "campfire", "rain-on-window"])
                verify(findIn(home, "tile_" + id).isActive, id)
            tryVerify(() => !snackbar.visible)
        }

        function test_panelBreakpoint_data() {
            return [
                { tag: "1099", width: 1099, panel: false },
                { tag: "1100", width: 1100, panel: true }
            ]
        }

        function test_panelBreakpoint(data) {
            const home = makeHome(data.width)
            verify(home.isDesktop)
            compare(findIn(home, "activeMixPanel").visible, data.panel)
        }
    }
}
