import QtQuick
import QtTest
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import TavrinTest

// The home view at the widths people use it: rows that hold more than they show say so and scroll,
// and the header's and the timer's texts are shown whole, in both languages.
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
        name: "FittingLayout"
        when: windowShown

        function cleanup() {
            TestServices.localeService.languageMode = LocaleService.En
        }

        function makeHome(width, mode) {
            const window = createTemporaryObject(windowComponent, root, { width: width })
            const home = window.home
            tryCompare(home, "width", width)
            home.selectMode(mode, false)
            waitForRendering(window.contentItem)
            return home
        }

        function findIn(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function fullyShown(row, item) {
            const left = item.mapToItem(row, 0, 0).x
            return left >= -0.5 && left + item.width <= row.width + 0.5
        }

        function rowsData() {
            return [
                { tag: "sound categories", mode: StageMode.Soundscapes, row: "categoryChips",
                  first: "categoryChip_all", last: "categoryChip_own" },
                { tag: "preset categories", mode: StageMode.Playlists, row: "categoryPills",
                  first: "categoryPill_all", last: "categoryPill_myMixes" }
            ]
        }

        // Cut off at 1280 pixels: only the forward arrow at the start, pages forward and back by
        // clicks, only the back arrow at the end; the last chip can be reached that way.
        function test_arrowsScrollAnOverflowingRow_data() {
            return rowsData()
        }
        function test_arrowsScrollAnOverflowingRow(data) {
            const home = makeHome(1280, data.mode)
            const row = findIn(home, data.row)
            const back = findIn(row, "scrollBack")
            const forward = findIn(row, "scrollForward")
            verify(row.overflowing)
            compare(row.contentX, 0)
            verify(!back.visible)
            verify(forward.visible)
            const last = findIn(home, data.last)
            verify(!fullyShown(row, last))

            for (let clicks = 0; clicks < 10 && forward.visible; ++clicks) {
                const before = row.contentX
                mouseClick(forward)
                tryVerify(() => row.contentX > before && !row.moving)
                tryVerify(() => back.visible)
            }
            verify(!forward.visible)
            verify(fullyShown(row, last))

            const end = row.contentX
            mouseClick(back)
            tryVerify(() => row.contentX < end && !row.moving)
            tryVerify(() => forward.visible)
        }

        // Where the whole row fits, nothing fades and no arrow shows.
        function test_aRowThatFitsHasNoArrows() {
            const home = makeHome(1920, StageMode.Soundscapes)
            const row = findIn(home, "categoryChips")
            verify(!row.overflowing)
            verify(!findIn(row, "scrollBack").visible)
            verify(!findIn(row, "scrollForward").visible)
            verify(fullyShown(row, findIn(home, "categoryChip_binaural")))
        }

        // Tab along the row reaches a chip out of sight: the row brings it into view; Shift+Tab back to
        // the first one scrolls back.
        function test_aFocusedChipComesIntoView_data() {
            return rowsData()
        }
        function test_aFocusedChipComesIntoView(data) {
            const home = makeHome(1280, data.mode)
            home.Window.window.requestActivate()
            tryVerify(() => home.Window.window.active)
            const row = findIn(home, data.row)
            const last = findIn(home, data.last)
            const first = findIn(home, data.first)
            verify(!fullyShown(row, last))
            // From the first chip, as Tab arrives there, on along the row.
            first.forceActiveFocus(Qt.TabFocusReason)
            for (let tabs = 0; tabs < 20 && !last.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(last.activeFocus)
            tryVerify(() => fullyShown(row, last))
            verify(!findIn(row, "scrollForward").visible)

            for (let tabs = 0; tabs < 20 && !first.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(first.activeFocus)
            tryVerify(() => fullyShown(row, first))
        }

        // Each named text that is shown, whole: neither elided nor cut to fewer lines.
        function verifyWhole(item, names, where) {
            for (const name of names) {
                const text = findIn(item, name)
                if (text.visible)
                    tryVerify(() => !text.truncated, 1000, name + " is cut " + where + ": " + text.text)
            }
        }

        // The timer button's clock changes width as it counts; it is never cut while it does.
        function test_timerClockIsNeverCut() {
            const home = makeHome(1280, StageMode.Soundscapes)
            const label = findIn(findIn(home, "timerButton"), "buttonLabel")
            home.viewModel.timers.startPredefinedCountdown(5 * 60)
            const shown = []
            for (let sample = 0; sample < 50; ++sample) {
                if (shown[shown.length - 1] !== label.text)
                    shown.push(label.text)
                verify(!label.truncated, "cut at " + label.text)
                wait(50)
            }
            verify(shown.length >= 3, "the clock did not run: " + shown)
            home.viewModel.timers.clearTimer()
        }

        function test_textsFitWhole_data() {
            const rows = []
            for (const width of [420, 1100, 1280, 1920]) {
                for (const language of ["en", "id"])
                    rows.push({ tag: width + " " + language, width: width, language: language })
            }
            return rows
        }
        // The header of every workspace, the timer button with its longest clock, the headings of the
        // presets page and the spatial stage, and the running timer's banner, at phone and desk widths,
        // in both languages.
        function test_textsFitWhole(data) {
            TestServices.localeService.languageMode = data.language === "id" ? LocaleService.Id : LocaleService.En
            const home = makeHome(data.width, StageMode.Soundscapes)
            const timers = home.viewModel.timers
            timers.startCustomCountdown(10 * 3600)
            home.viewModel.togglePlayPause()
            const header = home.isDesktop ? ["workspaceLabel", "workspaceDescription", "presetChipText"]
                                          : ["mobileTitle", "mobileTagline"]
            for (const mode of [StageMode.Soundscapes, StageMode.Playlists, StageMode.SpatialStage,
                                StageMode.MixerConsole, StageMode.ZenBreathing]) {
                home.selectMode(mode, false)
                waitForRendering(home)
                verifyWhole(home, header, "on workspace " + mode)
                verifyWhole(findIn(home, "timerButton"), ["buttonLabel"], "on workspace " + mode)
            }
            home.selectMode(StageMode.Playlists, false)
            tryVerify(() => findChild(home, "playlistsDescription") !== null)
            verifyWhole(home, ["playlistsTitle", "playlistsDescription"], "on the presets page")
            home.selectMode(StageMode.SpatialStage, false)
            tryVerify(() => findChild(home, "stageSubtitle") !== null)
            verifyWhole(home, ["stageTitle", "stageSubtitle"], "on the spatial stage")

            timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4)
            home.showTimerDialog()
            tryVerify(() => home.timerDialog.opened)
            const banner = findIn(home.timerDialog.content, "activeTimerBanner")
            verifyWhole(banner, ["bannerTitle", "bannerSubtitle", "buttonLabel"], "in the banner")
            timers.clearTimer()
        }
    }
}
