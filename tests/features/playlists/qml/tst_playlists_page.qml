import QtQuick
import QtTest
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import TavrinTest

// The presets and mixes workspace and the save-mix dialog as a person uses them, inside the real home
// view, checked on the view models and on the saved-mix file.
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
        name: "PlaylistsPage"
        when: windowShown

        function init() {
            PlaylistFiles.reset()
        }

        function cleanup() {
            TestServices.localeService.languageMode = LocaleService.En
        }

        // The home view on the presets and mixes workspace, once the saved mixes are read.
        function showPlaylists(width) {
            const window = createTemporaryObject(windowComponent, root, { width: width })
            const home = window.home
            tryCompare(home, "width", width)
            home.selectMode(StageMode.Playlists, false)
            tryVerify(() => findChild(home, "playlistGrid") !== null)
            // Pressed only once the page has faded in and its list stands still: a press on a moving
            // list only stops it.
            const view = grid(home)
            tryVerify(() => shownOpacity(view) === 1 && !view.moving, 5000)
            waitForRendering(window.contentItem)
            return home
        }

        function shownOpacity(item) {
            let opacity = 1
            for (let at = item; at; at = at.parent)
                opacity *= at.opacity
            return opacity
        }

        function findIn(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        function grid(home) {
            return findIn(home, "playlistGrid")
        }

        function cardIds(home) {
            return PlaylistFiles.idsIn(home.playlistViewModel.playlists)
        }

        // Scrolls the pill row to the pill, as a person would, and taps it.
        function pickCategory(home, name) {
            const bar = findIn(home, "categoryPills")
            const pill = findIn(home, "categoryPill_" + name)
            bar.contentX = Math.max(0, Math.min(pill.x, bar.contentWidth - bar.width))
            waitForRendering(bar)
            mouseClick(pill)
            compare(home.playlistViewModel.selectedCategory, name)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function replaceText(field, text) {
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            typeText(text)
            compare(field.text, text)
        }

        function openSaveMix(home) {
            mouseClick(findIn(home, "saveMixButton"))
            const dialog = home.saveMixDialog
            tryVerify(() => dialog.dialogOpen || dialog.sheetOpen)
            waitForRendering(home)
            // The form sits in the window's overlay; its parts are found from it.
            return findIn(dialog, "saveMixForm")
        }

        function test_savingWritesTheTypedMix_data() {
            return [
                { tag: "desktop dialog", width: 1280, sheet: false },
                { tag: "mobile sheet", width: 420, sheet: true }
            ]
        }

        function test_savingWritesTheTypedMix(data) {
            const home = showPlaylists(data.width)
            // The start-up preset plays three sounds; the birds come and go.
            compare(home.viewModel.activeBiomeCount, 3)
            home.viewModel.setBiomePresence("birds", true, 0.3)
            const form = openSaveMix(home)
            const dialog = home.saveMixDialog
            compare(dialog.sheetOpen, data.sheet)

            const name = findIn(form, "mixNameField")
            compare(name.text, "Birds Blend")
            replaceText(name, "Night Desk")
            // The icon is chosen the way assistive technology presses it.
            verify(Assistive.press(findIn(form, "iconChoice_60020")))
            verify(findIn(form, "iconChoice_60020").isSelected)
            const save = findIn(form, "saveMixSave")
            mouseClick(save)
            // Until the write is done the button says so and takes no second press.
            compare(save.label, "Saving...")
            verify(!save.enabled)
            mouseClick(save)
            tryVerify(() => !dialog.dialogOpen && !dialog.sheetOpen)

            const stored = PlaylistFiles.storedMixes()
            compare(stored.length, 1)
            compare(stored[0].name, "Night Desk")
            compare(stored[0].subtitle, "Birds + Campfire + Rain On Window")
            compare(stored[0].icon, 60020)
            compare(stored[0].biomeIds, ["birds", "campfire", "rain-on-window"])
            compare(stored[0].volumes, { "birds": 0.4, "campfire": 0.65, "rain-on-window": 0.7 })
            compare(stored[0].sometimes, { "birds": 0.3 })
            // The new mix leads the grid and the saved-mix pill counts it.
            compare(cardIds(home)[0], stored[0].id)
            compare(findIn(home, "categoryPill_myMixes").badge, "1")
            // The dialog's close says so, and the mix in force is the saved one, under its name.
            const snackbar = findIn(home, "snackbar")
            tryVerify(() => snackbar.opened)
            compare(snackbar.text, "Saved “Night Desk”")
            compare(home.viewModel.activePresetId, stored[0].id)
            compare(home.viewModel.activeMixName, "Night Desk")
            verify(findIn(findIn(home, "playlistCard_" + stored[0].id), "activeTag").visible)
        }

        // Applied from its card, a saved mix is named where a preset is: the hero, the header's chip and
        // the dock; a change by hand names the mix after its first layer again.
        function test_savedMixGoesByItsName_data() {
            return [
                { tag: "desktop", width: 1280, mode: "sidebarMode_soundscapes" },
                { tag: "mobile", width: 420, mode: "navigationItem_soundscapes" }
            ]
        }

        function test_savedMixGoesByItsName(data) {
            PlaylistFiles.storeMixes(["Stormy Night"])
            const home = showPlaylists(data.width)
            tryCompare(home.playlistViewModel, "savedMixCount", 1)
            mouseClick(findIn(home, "playlistCard_custom-1"))
            mouseClick(findIn(home, data.mode))
            compare(home.currentMode, StageMode.Soundscapes)
            tryVerify(() => findChild(home, "heroTitle") !== null)
            tryCompare(findIn(home, "heroTitle"), "text", "Stormy Night")
            compare(findIn(home, "heroSubtitle").text, "Wind + Birds")
            if (home.isDesktop) {
                verify(findIn(home, "presetChip").visible)
                compare(findIn(home, "presetChipText").text, "Stormy Night")
            } else {
                compare(findIn(home, "dockTitle").text, "Stormy Night")
            }

            home.viewModel.toggleBiomeActive("wind")
            compare(home.viewModel.activeMixName, "")
            tryCompare(findIn(home, "heroTitle"), "text", "Birds Mix")
            if (home.isDesktop)
                verify(!findIn(home, "presetChip").visible)
            else
                compare(findIn(home, "dockTitle").text, "Birds Mix")
        }

        // The active-mix panel's save button opens the same dialog over its layers, and the mix reaches
        // the file.
        function test_panelSavesTheMix() {
            const window = createTemporaryObject(windowComponent, root, { width: 1440 })
            const home = window.home
            tryCompare(home, "width", 1440)
            waitForRendering(window.contentItem)
            compare(home.currentMode, StageMode.Soundscapes)
            mouseClick(findIn(home, "panelSaveMixButton"))
            const dialog = home.saveMixDialog
            tryVerify(() => dialog.dialogOpen)
            waitForRendering(home)
            const form = findIn(dialog, "saveMixForm")
            compare(form.layerCount, 3)
            compare(findIn(form, "mixNameField").text, "Birds Blend")
            mouseClick(findIn(form, "saveMixSave"))
            tryVerify(() => !dialog.dialogOpen)

            const stored = PlaylistFiles.storedMixes()
            compare(stored.length, 1)
            compare(stored[0].name, "Birds Blend")
            compare(stored[0].biomeIds, ["birds", "campfire", "rain-on-window"])
            compare(home.playlistViewModel.savedMixCount, 1)
        }

        function test_blankNameSavesNothing() {
            const home = showPlaylists(1280)
            const form = openSaveMix(home)
            const dialog = home.saveMixDialog
            replaceText(findIn(form, "mixNameField"), "   ")
            const save = findIn(form, "saveMixSave")
            mouseClick(save)
            // A blank name stops the save before anything is under way.
            verify(dialog.dialogOpen)
            verify(!dialog.saving)
            verify(save.enabled)
            compare(save.label, "Save Playlist")
            compare(PlaylistFiles.storedMixes().length, 0)
            mouseClick(findIn(form, "saveMixCancel"))
            tryVerify(() => !dialog.dialogOpen)
            compare(home.playlistViewModel.savedMixCount, 0)
        }

        function test_failedSaveKeepsTheDialogAndTheTypedMix_data() {
            return [
                { tag: "English", language: LocaleService.En,
                  line: "The mix could not be saved: the file could not be written. Try again." },
                { tag: "Indonesian", language: LocaleService.Id,
                  line: "Campuran tidak dapat disimpan: berkas tidak dapat ditulis. Coba lagi." }
            ]
        }

        function test_failedSaveKeepsTheDialogAndTheTypedMix(data) {
            if (!PlaylistFiles.setReadOnly(true))
                skip("cannot make a folder read-only for this user here")
            TestServices.localeService.languageMode = data.language
            const home = showPlaylists(1280)
            const form = openSaveMix(home)
            const dialog = home.saveMixDialog
            replaceText(findIn(form, "mixNameField"), "Kept Name")
            mouseClick(findIn(form, "mixSubtitleField"))
            typeText("kept subtitle")
            mouseClick(findIn(form, "iconChoice_62006"))

            mouseClick(findIn(form, "saveMixSave"))
            const error = findIn(form, "saveMixError")
            tryVerify(() => error.visible)
            compare(error.text, data.line)
            verify(dialog.dialogOpen)
            compare(findIn(form, "mixNameField").text, "Kept Name")
            compare(findIn(form, "mixSubtitleField").text, "kept subtitle")
            verify(findIn(form, "iconChoice_62006").isSelected)
            verify(findIn(form, "saveMixSave").enabled)
            // Nothing passes for saved: not the grid, not the count.
            compare(home.playlistViewModel.savedMixCount, 0)
            compare(findIn(home, "categoryPill_myMixes").badge, "")

            // Once the folder takes writes again, the same press stores it once.
            verify(!PlaylistFiles.setReadOnly(false))
            mouseClick(findIn(form, "saveMixSave"))
            tryVerify(() => !dialog.dialogOpen)
            const stored = PlaylistFiles.storedMixes()
            compare(stored.length, 1)
            compare(stored[0].name, "Kept Name")
            compare(stored[0].subtitle, "kept subtitle")
            compare(stored[0].icon, 62006)
        }

        function test_nothingPlayingOffersNoForm() {
            const home = showPlaylists(1280)
            home.viewModel.clearActiveMix()
            verify(!findIn(home, "saveMixButton").visible)
            home.showSaveMix()
            const dialog = home.saveMixDialog
            tryVerify(() => dialog.dialogOpen)
            const form = findIn(dialog, "saveMixForm")
            verify(findIn(form, "nothingPlaying").visible)
            verify(!findIn(form, "saveMixSave").visible)
            mouseClick(findIn(form, "saveMixGotIt"))
            tryVerify(() => !dialog.dialogOpen)
            compare(PlaylistFiles.storedMixes().length, 0)
        }

        function test_deleteOnlyOnConfirm() {
            PlaylistFiles.storeMixes(["Evening Calm", "Quiet Desk"])
            const home = showPlaylists(1280)
            tryCompare(home.playlistViewModel, "savedMixCount", 2)
            compare(findIn(home, "categoryPill_myMixes").badge, "2")
            const card = findIn(home, "playlistCard_custom-2")
            compare(card.name, "Evening Calm")
            const prompt = findIn(home, "playlistGrid").parent.deletePrompt

            // Cancelled: nothing goes, and the delete button applied nothing either.
            mouseClick(findIn(card, "deleteButton"))
            tryVerify(() => prompt.dialogOpen)
            compare(prompt.title, "Delete \"Evening Calm\"?")
            compare(prompt.subtitle, "Saved playlist mix")
            compare(prompt.confirmLabel, "Delete")
            compare(prompt.cancelLabel, "Cancel")
            compare(home.viewModel.activePresetId, "rainy-cabin")
            mouseClick(findIn(prompt, "cancelButton"))
            tryVerify(() => !prompt.dialogOpen)
            compare(PlaylistFiles.storedMixes().map(m => m.name), ["Evening Calm", "Quiet Desk"])
            compare(home.playlistViewModel.savedMixCount, 2)

            // Confirmed: gone from the file, the grid and the count.
            mouseClick(findIn(card, "deleteButton"))
            tryVerify(() => prompt.dialogOpen)
            mouseClick(findIn(prompt, "confirmButton"))
            tryVerify(() => !prompt.dialogOpen)
            compare(PlaylistFiles.storedMixes().map(m => m.name), ["Quiet Desk"])
            compare(cardIds(home).indexOf("custom-2"), -1)
            compare(findIn(home, "categoryPill_myMixes").badge, "1")
        }

        function test_tapAppliesTheCard() {
            PlaylistFiles.storeMixes(["Evening Calm"])
            const home = showPlaylists(1280)
            tryCompare(home.playlistViewModel, "savedMixCount", 1)
            mouseClick(findIn(home, "playlistCard_deep-slumber"))
            compare(home.viewModel.activePresetId, "deep-slumber")
            compare(home.playlistViewModel.activePlaylistId, "deep-slumber")
            verify(home.viewModel.isPlaying)
            compare(home.viewModel.activeBiomeCount, 3)
            verify(findIn(findIn(home, "playlistCard_deep-slumber"), "activeTag").visible)

            // A saved mix brings back its volumes and places.
            mouseClick(findIn(home, "playlistCard_custom-1"))
            compare(home.viewModel.activePresetId, "custom-1")
            compare(home.viewModel.activeBiomeCount, 2)
            verify(!findIn(findIn(home, "playlistCard_deep-slumber"), "activeTag").visible)
            verify(findIn(findIn(home, "playlistCard_custom-1"), "activeTag").visible)
        }

        function test_searchAndCategoryNarrowTheGrid_data() {
            return [
                { tag: "desktop", width: 1280 },
                { tag: "mobile", width: 420 }
            ]
        }

        function test_searchAndCategoryNarrowTheGrid(data) {
            PlaylistFiles.storeMixes(["Rain Study", "Quiet Desk"])
            const home = showPlaylists(data.width)
            tryCompare(grid(home), "count", 19)

            const search = findIn(home, "playlistSearch")
            mouseClick(search)
            typeText("rain")
            compare(home.playlistViewModel.searchQuery, "rain")
            compare(cardIds(home), ["custom-2", "deep-slumber", "night-cabin-rain", "sleep-train-journey",
                                    "coding-monk", "rainy-coffee-corner", "mountain-shelter"])

            pickCategory(home, "sleep")
            compare(cardIds(home), ["deep-slumber", "night-cabin-rain", "sleep-train-journey"])

            typeText("zzz")
            tryCompare(grid(home), "count", 0)
            tryVerify(() => findIn(home, "emptyState").visible)
            compare(findIn(home, "emptyStateTitle").text, "No Presets Found")

            replaceText(search, "")
            pickCategory(home, "myMixes")
            compare(cardIds(home), ["custom-2", "custom-1"])
            tryVerify(() => !findIn(home, "emptyState").visible)
        }

        function test_noSavedMixesState() {
            const home = showPlaylists(1280)
            pickCategory(home, "myMixes")
            // Built anew, the page shows the chosen pill, which sits past the row's end at this width.
            home.selectMode(StageMode.Soundscapes, false)
            home.selectMode(StageMode.Playlists, false)
            tryVerify(() => findChild(home, "playlistGrid") !== null)
            const bar = findIn(home, "categoryPills")
            const pill = findIn(home, "categoryPill_myMixes")
            tryVerify(() => bar.contentWidth > bar.width && bar.contentX > 0)
            verify(pill.x + pill.width <= bar.contentX + bar.width)
            compare(grid(home).count, 0)
            // The view tells of its new count on its next layout.
            tryVerify(() => findIn(home, "emptyState").visible)
            compare(findIn(home, "emptyStateTitle").text, "No Saved Mixes Yet")
            compare(findIn(home, "categoryPill_myMixes").badge, "")
        }

        // Tab, from wherever focus is, until the item has it; a person sees where it went.
        function tabTo(item) {
            for (let i = 0; i < 120 && !item.activeFocus; ++i)
                keyClick(Qt.Key_Tab)
            verify(item.activeFocus, "Tab never reaches " + item.objectName)
            const ring = findChild(item, "focusRing")
            verify(ring === null || ring.visible, "no focus ring on " + item.objectName)
        }

        // True when the item lies wholly inside the view's visible area.
        function inView(view, item) {
            const top = item.mapToItem(view, 0, 0).y
            return top >= 0 && top + item.height <= view.height
        }

        // Tab follows the header's reading order: the pills, then the search at the desk; the search, then
        // the pills on the phone.
        function test_tabFollowsTheHeadersOrder_data() {
            return [{ tag: "desktop", width: 1280, from: "categoryPill_myMixes", to: "playlistSearch" },
                    { tag: "mobile", width: 420, from: "playlistSearch", to: "categoryPill_all" }]
        }
        function test_tabFollowsTheHeadersOrder(data) {
            const home = showPlaylists(data.width)
            home.Window.window.requestActivate()
            tryVerify(() => home.Window.window.active)
            tabTo(findIn(home, data.from))
            keyClick(Qt.Key_Tab)
            verify(findIn(home, data.to).activeFocus, "Tab from " + data.from + " went to "
                   + home.Window.window.activeFocusItem.objectName)
        }

        // What a screen reader does on the page: the search takes the text it sets, a pill, a card and a
        // delete button take its press, and the prompt's confirm deletes the mix from the file.
        function test_pageAnswersAssistiveTechnology() {
            PlaylistFiles.storeMixes(["Evening Calm", "Quiet Desk"])
            const home = showPlaylists(1280)
            tryCompare(home.playlistViewModel, "savedMixCount", 2)

            const search = findIn(home, "playlistSearch")
            compare(Assistive.describe(search).name, "Search presets...")
            verify(Assistive.setText(search, "calm"))
            compare(home.playlistViewModel.searchQuery, "calm")
            compare(cardIds(home), ["custom-2"])
            verify(Assistive.setText(search, ""))

            const pill = findIn(home, "categoryPill_myMixes")
            compare(Assistive.describe(pill).name, "My Mixes")
            verify(!Assistive.describe(pill).checked)
            verify(Assistive.press(pill))
            compare(home.playlistViewModel.selectedCategory, "myMixes")
            verify(Assistive.describe(pill).checked)
            compare(cardIds(home), ["custom-2", "custom-1"])

            const card = findIn(home, "playlistCard_custom-2")
            compare(Assistive.describe(card).name, "Evening Calm")
            verify(Assistive.press(card))
            compare(home.viewModel.activePresetId, "custom-2")

            const remove = findIn(card, "deleteButton")
            compare(Assistive.describe(remove).name, "Delete")
            verify(Assistive.press(remove))
            const prompt = findIn(home, "playlistGrid").parent.deletePrompt
            tryVerify(() => prompt.dialogOpen)
            verify(Assistive.press(findIn(prompt, "confirmButton")))
            tryVerify(() => !prompt.dialogOpen)
            compare(PlaylistFiles.storedMixes().map(m => m.name), ["Quiet Desk"])
            compare(pill.badge, "1")
        }

        // The same page with the keyboard alone: Tab reaches each control with its ring and brings it into
        // view, typing searches, Space and Enter press.
        // The scene rectangle of the part of the item that shows inside all of its clipping ancestors.
        function shownRect(item) {
            const corner = item.mapToItem(null, 0, 0)
            let left = corner.x, top = corner.y, right = left + item.width, bottom = top + item.height
            for (let at = item.parent; at; at = at.parent) {
                if (!at.clip)
                    continue
                const clipCorner = at.mapToItem(null, 0, 0)
                left = Math.max(left, clipCorner.x)
                top = Math.max(top, clipCorner.y)
                right = Math.min(right, clipCorner.x + at.width)
                bottom = Math.min(bottom, clipCorner.y + at.height)
            }
            return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top))
        }

        // On the desktop the pills share their line with the search field: scrolled either way, none
        // shows over the field or past it, and the last one comes fully into view.
        function test_pillsStopShortOfTheSearch_data() {
            return [{ tag: "1280 wide", width: 1280 }, { tag: "1024 wide", width: 1024 }]
        }
        function test_pillsStopShortOfTheSearch(data) {
            const home = showPlaylists(data.width)
            const searchLeft = findIn(home, "playlistSearch").mapToItem(null, 0, 0).x
            const bar = findIn(home, "categoryPills")
            verify(bar.contentWidth > bar.width, "the pills all fit: nothing to check")
            const names = home.playlistViewModel.categories.map(category => category.name)
            for (const contentX of [0, bar.contentWidth - bar.width]) {
                bar.contentX = contentX
                for (const name of names) {
                    const shown = shownRect(findIn(home, "categoryPill_" + name))
                    verify(shown.width === 0 || shown.x + shown.width <= searchLeft,
                           name + " shows over the search field at " + contentX)
                }
            }
            const mine = findIn(home, "categoryPill_myMixes")
            compare(shownRect(mine).width, mine.width)
        }

        function test_pageAnswersTheKeyboard() {
            PlaylistFiles.storeMixes(["Evening Calm"])
            const home = showPlaylists(1280)
            tryCompare(home.playlistViewModel, "savedMixCount", 1)
            home.Window.window.requestActivate()
            tryVerify(() => home.Window.window.active)

            const search = findIn(home, "playlistSearch")
            tabTo(search)
            // Typed a key at a time, the cards changing in between, the field keeps the focus.
            for (const typed of ["z", "zz", "zzz"]) {
                keyClick(Qt.Key_Z)
                compare(home.playlistViewModel.searchQuery, typed)
                waitForRendering(home)
                verify(search.activeFocus, "the search lost the focus after \"" + typed + "\"")
            }
            tryCompare(grid(home), "count", 0)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            tryCompare(grid(home), "count", 18)

            const sleep = findIn(home, "categoryPill_sleep")
            tabTo(sleep)
            keyClick(Qt.Key_Space)
            compare(home.playlistViewModel.selectedCategory, "sleep")
            const all = findIn(home, "categoryPill_all")
            tabTo(all)
            keyClick(Qt.Key_Return)
            compare(home.playlistViewModel.selectedCategory, "all")
            // A pill past the row's end scrolls into view as focus reaches it.
            const bar = findIn(home, "categoryPills")
            const mine = findIn(home, "categoryPill_myMixes")
            verify(mine.x + mine.width > bar.contentX + bar.width)
            tabTo(mine)
            tryVerify(() => mine.x + mine.width <= bar.contentX + bar.width)

            // Tab walks every card in the grid's order, the ones below the fold too, each brought into
            // view as it is reached; Enter plays the last.
            const ids = cardIds(home)
            tryVerify(() => findChild(home, "playlistCard_" + ids[0]) !== null)
            tabTo(findIn(home, "playlistCard_" + ids[0]))
            const window = home.Window.window
            const reached = []
            for (let i = 0; i < 3 * ids.length && reached.length < ids.length; ++i) {
                const focused = window.activeFocusItem
                if (focused.objectName.startsWith("playlistCard_")) {
                    tryVerify(() => inView(grid(home), focused), 5000, focused.objectName + " is out of view")
                    reached.push(focused.objectName.substring("playlistCard_".length))
                }
                if (reached.length < ids.length)
                    keyClick(Qt.Key_Tab)
            }
            compare(reached, ids)
            keyClick(Qt.Key_Enter)
            compare(home.viewModel.activePresetId, ids[ids.length - 1])

            // Back up to the saved mix's delete button, which asks first; the prompt's buttons take the
            // keyboard too.
            for (let i = 0; i < 3 * ids.length && window.activeFocusItem.objectName !== "deleteButton"; ++i)
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            const remove = window.activeFocusItem
            compare(remove.objectName, "deleteButton")
            tryVerify(() => inView(grid(home), findIn(home, "playlistCard_custom-1")), 5000)
            keyClick(Qt.Key_Space)
            const prompt = findIn(home, "playlistGrid").parent.deletePrompt
            tryVerify(() => prompt.dialogOpen)
            compare(home.viewModel.activePresetId, cardIds(home)[cardIds(home).length - 1])
            tabTo(findIn(prompt, "confirmButton"))
            keyClick(Qt.Key_Space)
            tryVerify(() => !prompt.dialogOpen)
            compare(PlaylistFiles.storedMixes().length, 0)
        }

        // The save-mix dialog, by screen reader and keyboard: the layers read as their sound and volume,
        // the name takes text, an icon is chosen with Tab and Space, and the save press writes the file.
        function test_saveMixAnswersAssistiveTechnologyAndKeys() {
            const home = showPlaylists(1280)
            home.Window.window.requestActivate()
            tryVerify(() => home.Window.window.active)
            const form = openSaveMix(home)
            const dialog = home.saveMixDialog

            const chip = findIn(form, "layerChip_campfire")
            compare(Assistive.describe(chip).name, "Campfire 65%")
            verify(Assistive.setText(findIn(form, "mixNameField"), "Read Aloud"))

            const tile = findIn(form, "iconChoice_60093")
            compare(Assistive.describe(tile).name, "Icon 13")
            verify(!Assistive.describe(tile).checked)
            tabTo(tile)
            keyClick(Qt.Key_Space)
            verify(tile.isSelected)
            verify(Assistive.describe(tile).checked)

            verify(Assistive.press(findIn(form, "saveMixSave")))
            tryVerify(() => !dialog.dialogOpen)
            const stored = PlaylistFiles.storedMixes()
            compare(stored.length, 1)
            compare(stored[0].name, "Read Aloud")
            compare(stored[0].icon, 60093)
        }

        // A link copied from the active-mix panel, pasted into the field and played: the mix comes back
        // as it was, and the mix it replaced can be brought back.
        function test_pastedLinkPlaysTheMix() {
            const home = showPlaylists(1440)
            home.viewModel.setBiomeVolume("birds", 0.25)
            home.viewModel.toggleBiomeMute("campfire")
            home.viewModel.setMasterVolume(0.5)
            mouseClick(findIn(home, "panelCopyLinkButton"))
            const snackbar = findIn(home, "snackbar")
            tryCompare(snackbar, "text", "Mix link copied")

            home.viewModel.clearActiveMix()
            home.viewModel.toggleBiomeActive("wind", true)
            const field = findIn(home, "mixLinkField")
            mouseClick(field)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            verify(field.text.startsWith("tavrin:1/"))
            keyClick(Qt.Key_Return)
            const preview = findIn(home, "mixLinkPreview")
            tryVerify(() => preview.opened)
            compare(field.text, "")
            compare(home.playlistViewModel.links.previewSounds, ["Birds", "Campfire", "Rain On Window"])
            waitForRendering(home)
            mouseClick(findIn(preview.contentItem, "playSharedMixButton"))
            tryVerify(() => !preview.visible)
            compare(home.viewModel.activeBiomeCount, 3)
            compare(home.viewModel.masterVolume, 0.5)
            verify(home.viewModel.isPlaying)
            tryCompare(snackbar, "text", "Your mix was replaced")
        }

        // A saved mix's link opened on a narrow window, the way assistive technology does it, and kept.
        function test_linkSavedToMyMixes() {
            PlaylistFiles.storeMixes(["Night Walk"])
            const home = showPlaylists(420)
            tryCompare(home.playlistViewModel, "savedMixCount", 1)
            verify(Assistive.press(findIn(findIn(home, "playlistCard_custom-1"), "copyLinkButton")))
            const field = findIn(home, "mixLinkField")
            field.forceActiveFocus()
            field.paste()
            const link = field.text
            verify(link.startsWith("tavrin:1/"))
            field.clear()
            verify(Assistive.setText(field, link))
            verify(Assistive.press(findIn(home, "openMixLinkButton")))
            const preview = findIn(home, "mixLinkPreview")
            tryVerify(() => preview.opened)
            compare(findIn(preview.contentItem, "previewName").text, "Night Walk")
            verify(Assistive.press(findIn(preview.contentItem, "saveSharedMixButton")))
            tryVerify(() => !preview.visible)
            const stored = PlaylistFiles.storedMixes()
            compare(stored.length, 2)
            compare(stored[0].name, "Night Walk")
            compare(stored[0].biomeIds, ["wind", "birds"])
            compare(stored[0].volumes, stored[1].volumes)
        }

        // Anything else pasted opens nothing and says why.
        function test_pastedTextThatIsNoLink() {
            const home = showPlaylists(1280)
            const field = findIn(home, "mixLinkField")
            mouseClick(field)
            typeText("https://example.org/tavrin:1/x")
            mouseClick(findIn(home, "openMixLinkButton"))
            const snackbar = findIn(home, "snackbar")
            tryCompare(snackbar, "text", "This is not a mix link, or it is damaged.")
            verify(!findIn(home, "mixLinkPreview").visible)
            compare(field.text, "https://example.org/tavrin:1/x")
            compare(home.viewModel.activePresetId, "rainy-cabin")
            compare(home.viewModel.activeBiomeCount, 3)
        }

        function test_saveButtonTexts_data() {
            return [
                { tag: "desktop English", width: 1280, language: LocaleService.En, label: "Save Current Mix" },
                { tag: "mobile English", width: 420, language: LocaleService.En, label: "Save Mix" },
                { tag: "desktop Indonesian", width: 1280, language: LocaleService.Id, label: "Simpan Campuran" },
                { tag: "mobile Indonesian", width: 420, language: LocaleService.Id, label: "Simpan Campuran" }
            ]
        }

        function test_saveButtonTexts(data) {
            TestServices.localeService.languageMode = data.language
            const home = showPlaylists(data.width)
            compare(findIn(home, "saveMixButton").label, data.label)
        }
    }
}
