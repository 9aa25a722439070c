import QtQuick
import QtTest
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import TavrinTest

// "Export as audio…" as a person uses it, inside the real home view: from a saved mix's card and with
// Ctrl+E, a length and a format picked with the mouse and the screen reader's actions, the file chosen in
// the save dialog; checked on the file that appears, or does not.
Item {
    id: root

    Component {
        id: windowComponent
        Window {
            property alias home: home
            visible: true
            width: 1280
            height: 860
            HomeView {
                id: home
                anchors.fill: parent
                services: TestServices
            }
        }
    }

    TestCase {
        name: "ExportDialog"
        when: windowShown

        function init() {
            PlaylistFiles.reset()
            ExportFiles.reset()
            PlaylistFiles.storeMixes(["Windy Birds"])
        }

        function findIn(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no item named " + name)
            return found
        }

        // The home view on the saved mixes, once they are read and stand still.
        function showSavedMixes() {
            const window = createTemporaryObject(windowComponent, root)
            const home = window.home
            tryCompare(home, "width", 1280)
            home.selectMode(StageMode.Playlists, false)
            tryVerify(() => findChild(home, "categoryPill_myMixes") !== null)
            verify(Assistive.press(findIn(home, "categoryPill_myMixes")))
            tryCompare(home.playlistViewModel, "selectedCategory", "myMixes")
            tryVerify(() => !findIn(home, "playlistGrid").moving, 5000)
            waitForRendering(window.contentItem)
            return home
        }

        function openedDialog(home) {
            tryVerify(() => home.exportDialog !== null && home.exportDialog.opened)
            waitForRendering(home)
            // The form sits in the window's overlay; its parts are found from it.
            return findIn(home.exportDialog, "exportAudioForm")
        }

        // Picks the length (minutes, or "custom" with a number typed) and the format, then the file.
        function exportAs(home, dialog, length, minutes, format, fileName) {
            mouseClick(findIn(dialog, "exportLength_" + length))
            if (length === "custom")
                verify(Assistive.setText(findIn(dialog, "exportCustomMinutes"), String(minutes)))
            const formatChoice = findIn(dialog, "exportFormat_" + format)
            verify(Assistive.press(formatChoice))
            compare(Assistive.describe(formatChoice).checked, true)
            mouseClick(findIn(dialog, "exportChooseFile"))
            tryVerify(() => ExportFiles.chooseFile(fileName))
        }

        function test_savedMixCardExportsItsSound() {
            const home = showSavedMixes()
            mouseClick(findIn(home, "exportButton"))
            const dialog = openedDialog(home)
            exportAs(home, dialog, "custom", 1, "wav", "windy.wav")
            verify(home.exporter.busy)
            tryCompare(home.exporter, "busy", false, 60000)
            compare(home.exporter.failed, false, home.exporter.message)
            compare(home.exporter.message, "Saved “windy.wav”")
            compare(findIn(dialog, "exportMessage").text, home.exporter.message)
            // The whole file and nothing beside it, carrying the saved mix's name and sounds.
            compare(ExportFiles.names(), ["windy.wav"])
            const info = ExportFiles.describe("windy.wav")
            fuzzyCompare(info.seconds, 60, 0.05)
            compare(info.title, "Windy Birds")
            compare(info.artist, "Birds • Wind")
            verify(info.peak > 0.05, "silent: " + info.peak)
            // Exporting leaves the mix in force as it was.
            compare(home.viewModel.activeMixName, "")
        }

        function test_ctrlECancelLeavesNothing() {
            const home = showSavedMixes()
            // The saved mix plays: the one in force is exported.
            mouseClick(findIn(home, "playlistCard_custom-1"))
            tryCompare(home.viewModel, "activeMixName", "Windy Birds")
            keyClick(Qt.Key_E, Qt.ControlModifier)
            const dialog = openedDialog(home)
            compare(findIn(dialog, "exportLength_480").enabled, true)
            exportAs(home, dialog, "480", 480, "flac", "long.flac")
            tryVerify(() => home.exporter.progress > 0, 30000)
            const cancel = findIn(dialog, "exportCancel")
            verify(cancel.visible)
            verify(Assistive.press(cancel))
            tryCompare(home.exporter, "busy", false, 30000)
            compare(home.exporter.message, "Export cancelled; nothing was saved")
            compare(ExportFiles.names(), [])
        }
    }
}
