import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import QtTest
import Tavrin.Theme
import Tavrin.Controls

Item {
    id: root

    Component {
        id: windowComponent
        Window {
            property alias prompt: prompt
            visible: true
            height: 700
            TavrinConfirmDialog { id: prompt }
        }
    }

    // A page that owns a prompt and a sheet, in a window, over something that counts presses.
    Component {
        id: pageWindowComponent
        Window {
            property alias page: page
            property alias behind: behind
            visible: true
            width: 420
            height: 700
            MouseArea {
                id: behind
                property int presses: 0
                anchors.fill: parent
                onPressed: ++presses
            }
            Loader {
                id: page
                readonly property Item overlay: T.Overlay.overlay
                sourceComponent: Item {
                    property alias prompt: prompt
                    property alias sheet: sheet
                    TavrinConfirmDialog { id: prompt }
                    TavrinBottomSheet { id: sheet; title: "Timer" }
                }
            }
        }
    }

    TestCase {
        name: "SheetOwnerGoes"
        when: windowShown

        function test_leavesTheWindow_data() {
            return [
                { tag: "closed", open: "" },
                { tag: "prompt open as a sheet", open: "prompt" },
                { tag: "bottom sheet open", open: "sheet" }
            ]
        }

        // The page goes, its sheets with it: the window's overlay holds nothing of them, and the next
        // press reaches what is behind.
        function test_leavesTheWindow(data) {
            const window = createTemporaryObject(pageWindowComponent, root)
            waitForRendering(window.contentItem)
            const owner = window.page.item
            if (data.open === "prompt") {
                owner.prompt.show("Clear mix", "3 sounds", "Stop every sound?", "Clear", null)
                tryCompare(owner.prompt, "sheetOpen", true)
            } else if (data.open === "sheet") {
                owner.sheet.open()
                tryCompare(owner.sheet, "opened", true)
            }
            verify(window.page.overlay.visible)
            window.page.active = false
            tryCompare(window.page.overlay, "visible", false)
            mouseClick(window.contentItem, 200, 300)
            compare(window.behind.presses, 1)
        }
    }

    TestCase {
        name: "ConfirmDialog"
        when: windowShown

        function makeWindow(width) {
            const window = createTemporaryObject(windowComponent, root, { width: width })
            waitForRendering(window.contentItem)
            tryCompare(window.prompt, "windowWidth", width)
            return window
        }


        function test_breakpoint_data() {
            return [
                { tag: "599", width: 599, dialog: false },
                { tag: "600", width: 600, dialog: true }
            ]
        }

        function test_breakpoint(data) {
            const window = makeWindow(data.width)
            window.prompt.show("Clear mix", "3 sounds", "Stop every sound?", "Clear", null)
            tryCompare(window.prompt, data.dialog ? "dialogOpen" : "sheetOpen", true)
            compare(window.prompt[data.dialog ? "sheetOpen" : "dialogOpen"], false)
            window.prompt.cancel()
            tryCompare(window.prompt, data.dialog ? "dialogOpen" : "sheetOpen", false)
        }

        function test_result_data() {
            return [
                { tag: "confirm in dialog", width: 800, confirm: true },
                { tag: "cancel in dialog", width: 800, confirm: false },
                { tag: "confirm in sheet", width: 420, confirm: true },
                { tag: "cancel in sheet", width: 420, confirm: false }
            ]
        }

        function test_result(data) {
            const window = makeWindow(data.width)
            let runs = 0
            let result
            window.prompt.show("Clear mix", "3 sounds", "Stop every sound?", "Clear", () => ++runs)
                .then(value => result = value)
            tryVerify(() => window.prompt.dialogOpen || window.prompt.sheetOpen)
            if (data.confirm)
                window.prompt.confirm()
            else
                window.prompt.cancel()
            tryVerify(() => result !== undefined, 2000)
            compare(result, data.confirm)
            compare(runs, data.confirm ? 1 : 0)
        }

        function test_dismissalGivesFalse() {
            const window = makeWindow(800)
            let runs = 0
            let result
            window.prompt.show("Clear mix", "", "Stop every sound?", "Clear", () => ++runs)
                .then(value => result = value)
            tryCompare(window.prompt, "dialogOpen", true)
            mouseClick(window.contentItem, 5, 5)
            tryVerify(() => result !== undefined, 2000)
            compare(result, false)
            compare(runs, 0)
        }
    }
}
