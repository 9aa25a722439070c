import QtQuick
import QtTest
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import TavrinTest

// The sidebar, the active-mix panel, the mobile dock and the timer modal, used with the mouse.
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

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: clockComponent
        ManualClock {}
    }

    TestCase {
        name: "HomeControls"
        when: windowShown

        property var home: null

        function makeHome(width) {
            const window = createTemporaryObject(windowComponent, root, { width: width })
            waitForRendering(window.contentItem)
            tryCompare(window.home, "width", width)
            home = window.home
            return home
        }

        // Each test starts from the start-up mix with no timer, in English.
        function cleanup() {
            TestServices.localeService.languageMode = LocaleService.En
            if (home) {
                home.viewModel.timers.clearTimer()
                home.viewModel.applyPreset("rainy-cabin")
                if (home.viewModel.isPlaying)
                    home.viewModel.togglePlayPause()
            }
            home = null
        }

        function findIn(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function layerIds(vm) {
            const ids = []
            for (let i = 0; i < vm.activeBiomes.count; ++i)
                ids.push(vm.activeBiomes.data(vm.activeBiomes.index(i, 0), Qt.UserRole + 1))
            return ids
        }

        function openTimerModal(h) {
            mouseClick(findIn(h, "timerButton"))
            tryCompare(h.timerDialog, "opened", true)
            verify(h.timerDialog.content !== null)
            waitForRendering(h.timerDialog.content)
            return h.timerDialog.content
        }

        // All the items under an item, depth first.
        function itemsUnder(item, list) {
            list.push(item)
            for (let i = 0; i < item.children.length; ++i)
                itemsUnder(item.children[i], list)
            return list
        }

        function test_panelRemovesALayer() {
            const h = makeHome(1440)
            compare(layerIds(h.viewModel).sort(), ["birds", "campfire", "rain-on-window"])
            const card = findIn(h, "layerCard_campfire")
            mouseClick(findIn(card, "removeButton"))
            compare(layerIds(h.viewModel).sort(), ["birds", "rain-on-window"])
            compare(findIn(h, "layerCountText").text, "2 layers running")
        }

        function test_panelSoloAndMute() {
            const h = makeHome(1440)
            const birds = findIn(h, "layerCard_birds")
            mouseClick(findIn(birds, "soloButton"))
            verify(birds.isSolo)
            const campfire = findIn(h, "layerCard_campfire")
            verify(campfire.silenced)
            compare(findIn(campfire, "layerLevel").color, AppTheme.mutedInk)
            mouseClick(findIn(campfire, "muteButton"))
            verify(campfire.isMuted)
            mouseClick(findIn(birds, "soloButton"))
            verify(!birds.isSolo)
            verify(campfire.silenced)
            verify(!findIn(h, "layerCard_rain-on-window").silenced)
        }

        // "Sometimes" on a card: the layer comes and goes, how often follows the slider under the pointer,
        // and the tile in the grid shows it; pressed again it plays always, keeping its frequency.
        function test_panelSometimes() {
            const h = makeHome(1440)
            const birds = findIn(h, "layerCard_birds")
            const row = findIn(birds, "frequencyRow")
            verify(!row.visible)
            mouseClick(findIn(birds, "presenceButton"))
            verify(birds.isSometimes)
            tryCompare(row, "visible", true)
            compare(birds.frequency, 0.5)
            const slider = findIn(row, "frequencySlider")
            mouseClick(slider, slider.width - 8, slider.height / 2)
            tryCompare(birds, "frequency", 1)
            verify(findIn(h, "tile_birds").isSometimes)
            // A person sees the card drawn before clicking again.
            waitForRendering(birds)
            mouseClick(findIn(birds, "presenceButton"))
            verify(!birds.isSometimes)
            tryCompare(row, "visible", false)
            compare(birds.frequency, 1)
        }

        function test_clearAll_data() {
            return [
                { tag: "confirmed", button: "confirmButton", layers: 0 },
                { tag: "cancelled", button: "cancelButton", layers: 3 }
            ]
        }

        function test_clearAll(data) {
            const h = makeHome(1440)
            mouseClick(findIn(h, "clearMixButton"))
            const button = findIn(h, data.button)
            tryVerify(() => button.visible && button.width > 0)
            waitForRendering(button)
            mouseClick(button)
            tryVerify(() => !button.visible)
            compare(h.viewModel.activeBiomeCount, data.layers)
            if (data.layers === 0) {
                verify(findIn(h, "emptyMix").visible)
                verify(!findIn(h, "clearMixButton").visible)
            }
        }

        function test_countdownFromTheModalShowsInTheSidebar() {
            const h = makeHome(1440)
            const content = openTimerModal(h)
            verify(h.timerDialog.isDialog)
            mouseClick(findIn(content, "preset_5m"))
            tryCompare(h.timerDialog, "isOpen", false)
            compare(h.viewModel.timers.activeTimerKind, "predefinedCountdown")

            const card = findIn(h, "sidebarTimerCard")
            verify(!findIn(card, "timerCardOffTitle").visible)
            compare(findIn(card, "timerCardTitle").text, "Predefined Countdown")
            verify(/^0[45]:\d\d$/.test(findIn(card, "timerCardTime").text))

            mouseClick(findIn(card, "timerCardClose"))
            verify(!h.viewModel.timers.isTimerActive)
            verify(findIn(card, "timerCardOffTitle").visible)
            verify(!findIn(card, "timerCardTitle").visible)
            // The close control clears; it does not open the modal.
            wait(50)
            verify(!h.timerDialog.isOpen)
        }

        function test_holdRepeatStepsADial() {
            const h = makeHome(1440)
            const clock = createTemporaryObject(clockComponent, root)
            const content = openTimerModal(h)
            h.timerDialog.holdClock = clock
            mouseClick(findIn(content, "timerTab_custom"))
            compare(content.selectedTabIndex, 1)
            const dial = findIn(content, "minutesDial")
            const plus = findIn(dial, "plus")
            const start = findIn(content, "customStartButton")
            compare(start.label, "Start Custom Countdown (20 min)")

            // Held from 20: one step at once, one after 350 ms, then one every 75 ms, up to 59.
            mousePress(plus)
            compare(content.customMinutes, 21)
            clock.advance(349)
            compare(content.customMinutes, 21)
            clock.advance(1)
            compare(content.customMinutes, 22)
            clock.advance(75 * 3)
            compare(content.customMinutes, 25)
            clock.advance(75 * 40)
            compare(content.customMinutes, 59)
            verify(!plus.enabled)
            compare(clock.pendingCount(), 0)
            mouseRelease(plus)
            compare(findIn(dial, "valueText").text, "59 min")

            // Held down to nothing: the start button reads "0 sec" and cannot start.
            const minus = findIn(dial, "minus")
            mousePress(minus)
            clock.advance(350 + 75 * 60)
            mouseRelease(minus)
            compare(content.customMinutes, 0)
            compare(start.label, "Start Custom Countdown (0 sec)")
            verify(!start.enabled)
            mouseClick(start)
            verify(!h.viewModel.timers.isTimerActive)

            // A tap steps once, whatever the clock does after.
            mouseClick(findIn(findIn(content, "secondsDial"), "plus"))
            clock.advance(2000)
            compare(content.customSeconds, 1)
            mouseClick(start)
            tryCompare(h.timerDialog, "isOpen", false)
            compare(h.viewModel.timers.activeTimerKind, "customCountdown")
            compare(h.viewModel.timers.timerTotalSeconds, 1)
        }

        function test_modalOpensOnTheRunningPomodoro() {
            const h = makeHome(1440)
            h.viewModel.timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4)
            const content = openTimerModal(h)
            compare(content.selectedTabIndex, 3)
            const banner = findIn(content, "activeTimerBanner")
            verify(banner.visible)
            compare(findIn(banner, "bannerSubtitle").text, "Focus (Round 1/4) • 25:00 remaining")
            compare(findIn(content, "pomodoroStartButton").label, "Start Pomodoro (25 m Focus)")

            mouseClick(findIn(banner, "clearTimerButton"))
            verify(!h.viewModel.timers.isTimerActive)
            verify(!banner.visible)
            verify(h.timerDialog.isOpen)
            compare(content.selectedTabIndex, 3)
        }

        function test_sleepPresetLightsItsButtonOnly() {
            const h = makeHome(1440)
            h.viewModel.timers.startSleepTimer(30 * 60)
            const content = openTimerModal(h)
            compare(content.selectedTabIndex, 2)
            compare(findIn(findIn(content, "sleepTab"), "preset_30m").variant, ButtonVariant.DefaultStyle)
            compare(findIn(findIn(content, "sleepTab"), "preset_15m").variant, ButtonVariant.Outline)
            compare(findIn(findIn(content, "predefinedTab"), "preset_30m").variant, ButtonVariant.Outline)
        }

        function test_modalForm_data() {
            return [
                { tag: "420", width: 420, dialog: false, language: LocaleService.En },
                { tag: "420 Indonesian", width: 420, dialog: false, language: LocaleService.Id },
                { tag: "899", width: 899, dialog: false, language: LocaleService.En },
                { tag: "900", width: 900, dialog: true, language: LocaleService.En }
            ]
        }

        function test_modalForm(data) {
            TestServices.localeService.languageMode = data.language
            const h = makeHome(data.width)
            const content = openTimerModal(h)
            compare(h.timerDialog.isDialog, data.dialog)
            // The tabs are on screen, in both forms.
            const tabs = findIn(content, "timerTab_sleep")
            const place = tabs.mapToItem(h, 0, 0)
            verify(place.y > 0 && place.y + tabs.height < h.height, "the tabs are off screen")
            mouseClick(tabs)
            compare(content.selectedTabIndex, 2)
            // Every dial's value reads whole, also in the narrowest sheet.
            const dials = { custom: ["hoursDial", "minutesDial", "secondsDial"],
                            pomodoro: ["focusDial", "shortBreakDial", "longBreakDial"] }
            for (const tab in dials) {
                mouseClick(findIn(content, "timerTab_" + tab))
                waitForRendering(content)
                for (const name of dials[tab]) {
                    const value = findIn(findIn(content, name), "valueText")
                    verify(!value.truncated, name + " shows " + value.text + " cut short")
                }
            }
            h.timerDialog.close()
            tryCompare(h.timerDialog, "isOpen", false)
        }

        // A tick changes the texts that show the time and nothing else; no item is made anew.
        function test_tickTouchesOnlyTheTime() {
            const h = makeHome(1440)
            h.viewModel.timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4)
            waitForRendering(h)
            const before = itemsUnder(h, [])
            const texts = before.map(item => item.text)
            const remaining = h.viewModel.timers.timerRemainingSeconds
            tryVerify(() => h.viewModel.timers.timerRemainingSeconds < remaining, 5000)
            const after = itemsUnder(h, [])
            compare(after.length, before.length)
            let changed = 0
            for (let i = 0; i < after.length; ++i) {
                verify(after[i] === before[i], "an item was made anew")
                if (after[i].text !== texts[i]) {
                    ++changed
                    verify(/\d\d:\d\d/.test(after[i].text), "changed without showing the time: " + after[i].text)
                }
            }
            verify(changed >= 2) // the sidebar card and the header's timer button
        }

        function test_dockTakesItsOwnClicks() {
            const h = makeHome(420)
            h.scrollWorkspaceTo(400)
            const dock = findIn(h, "floatingDock")
            tryCompare(dock, "opacity", 1)
            tryVerify(() => dock.y + dock.height < h.height)
            waitForRendering(dock)
            const title = findIn(dock, "dockTitle")
            const points = [title.mapToItem(h, title.width / 2, title.height / 2), dock.mapToItem(h, 4, 4),
                            dock.mapToItem(h, dock.width / 2, dock.height - 3)]
            const layers = layerIds(h.viewModel)
            for (const point of points)
                mouseClick(h, point.x, point.y)
            compare(layerIds(h.viewModel), layers)
            verify(!h.viewModel.isPlaying)

            // Without the dock the same clicks land on the page: there was something to reach. Tiles
            // switch on and off under them, so count the changes rather than compare the end state.
            const layerChanges = createTemporaryObject(spyComponent, root, {
                target: h.viewModel, signalName: "activeBiomeCountChanged" })
            dock.visible = false
            for (const point of points)
                mouseClick(h, point.x, point.y)
            verify(layerChanges.count > 0)
        }

        // The dock's play button sits on the aura: lit and breathing while the mix plays, still while
        // paused, and not drawn at all while the dock is away.
        function test_dockAuraBreathesWhileShownAndPlaying() {
            const h = makeHome(420)
            h.scrollWorkspaceTo(400)
            const dock = findIn(h, "floatingDock")
            tryCompare(dock, "opacity", 1)
            const transport = findIn(dock, "dockTransport")
            const aura = findIn(transport, "heroAura")
            verify(!aura.active)
            compare(aura.pulse, 0)

            mouseClick(findIn(transport, "transportButton"))
            verify(h.viewModel.isPlaying)
            verify(aura.active)
            const lit = aura.paintCount()
            tryVerify(() => aura.paintCount() >= lit + 3, 5000, "the aura does not breathe")

            h.scrollWorkspaceTo(0)
            tryCompare(dock, "visible", false)
            const away = aura.paintCount()
            for (let i = 0; i < 3; ++i) {
                const pulse = aura.pulse
                tryVerify(() => aura.pulse !== pulse, 5000)
                waitForRendering(h)
            }
            compare(aura.paintCount(), away)

            // Paused, the pulse rests and the aura dims.
            h.viewModel.togglePlayPause()
            compare(aura.pulse, 0)
            verify(!aura.active)
        }

        function test_lastRowClearsTheDock() {
            const h = makeHome(420)
            const dock = findIn(h, "floatingDock")
            const page = findIn(h, "workspacePage_0").flickable
            page.contentY = page.contentHeight + page.bottomMargin - page.height
            tryCompare(dock, "opacity", 1)
            tryVerify(() => dock.y + dock.height < h.height)
            // The page lays its grid out on the next frame, which may grow it: scroll to the end again.
            tryVerify(() => {
                page.contentY = page.contentHeight + page.bottomMargin - page.height
                const content = page.contentItem.childrenRect
                const end = page.contentItem.mapToItem(h, 0, content.y + content.height)
                return end.y <= dock.mapToItem(h, 0, 0).y
            }, 5000, "the page's end lies under the dock")
        }

        function test_sidebarPresetLeavesTheMixer() {
            const h = makeHome(1440)
            h.selectMode(StageMode.MixerConsole, false)
            mouseClick(findIn(h, "sidebarPreset_zen-sanctuary"))
            compare(h.viewModel.activePresetId, "zen-sanctuary")
            compare(h.currentMode, StageMode.Soundscapes)
            mouseClick(findIn(h, "sidebarPreset_rainy-cabin"))
            compare(h.currentMode, StageMode.Soundscapes)
        }

        function test_sidebarFooter() {
            const h = makeHome(1440)
            const state = findIn(h, "sidebarPlayState")
            compare(state.text, "PAUSED")
            mouseClick(findIn(h, "sidebarPlayPause"))
            compare(state.text, "3 Playing")
            const mute = findIn(h, "sidebarMasterMute")
            mouseClick(mute)
            verify(h.viewModel.isMasterMuted)
            compare(findIn(h, "sidebarMasterLevel").text, "Master Muted")
            compare(mute.label, "Muted")
            mouseClick(mute)
            compare(findIn(h, "sidebarMasterLevel").text, "Master 75%")
            h.viewModel.clearActiveMix()
            h.viewModel.togglePlayPause()
            compare(state.text, "0 Playing")
            verify(!mute.visible)
        }
    }
}
