import QtQuick
import QtQuick.Window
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
