import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tavrin.Theme
import Tavrin.Controls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: buttonComponent
        TavrinButton { label: "Play" }
    }
    Component {
        id: cardComponent
        TavrinCard {
            width: 200
            height: 120
        }
    }
    Component {
        id: scrubberComponent
        TavrinWaveformScrubber {
            width: 200
            height: 24
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }
    SignalSpy {
        id: movedSpy
        signalName: "moved"
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function test_disabledButtonIgnoresClicks() {
            const button = createTemporaryObject(buttonComponent, root, { enabled: false })
            clickSpy.target = button
            clickSpy.clear()
            mouseClick(button)
            compare(clickSpy.count, 0)
            button.enabled = true
            mouseClick(button)
            compare(clickSpy.count, 1)
        }

        function test_buttonAccessibleName() {
            const button = createTemporaryObject(buttonComponent, root, { tooltip: "Start" })
            compare(button.Accessible.name, "Start")
            button.semanticLabel = "Begin"
            compare(button.Accessible.name, "Begin")
        }

        // The key that does the same follows the tooltip; the accessible name stays the tooltip.
        function test_buttonShortcutInTooltip_data() {
            return [
                { tag: "tooltip and key", tooltip: "Settings", shortcut: "Ctrl+,", shown: "Settings (Ctrl+,)" },
                { tag: "key only", tooltip: "", shortcut: "Space", shown: "Space" },
                { tag: "tooltip only", tooltip: "Close", shortcut: "", shown: "Close" },
            ]
        }

        function test_buttonShortcutInTooltip(data) {
            const button = createTemporaryObject(buttonComponent, root,
                                                 { tooltip: data.tooltip, shortcut: data.shortcut })
            compare(button.ToolTip.text, data.shown)
            compare(button.Accessible.name, data.tooltip !== "" ? data.tooltip : "Play")
        }

        function test_iconOnlySmallButtonIsSquare() {
            const button = createTemporaryObject(buttonComponent, root,
                                                 { label: "", glyph: 60245, size: ButtonSize.Sm })
            compare(button.implicitWidth, 34)
            compare(button.implicitHeight, 34)
            compare(button.cornerRadius, 17)
        }

        function test_interactiveCardLiftsUnderPointer_data() {
            return [
                { tag: "white", color: AppTheme.surface, lifted: AppTheme.liftedCard },
                { tag: "tint", color: AppTheme.accentTint, lifted: AppTheme.accentTint }
            ]
        }

        function test_interactiveCardLiftsUnderPointer(data) {
            const card = createTemporaryObject(cardComponent, root, { interactive: true, color: data.color })
            mouseMove(card, 100, 60)
            tryCompare(card, "lifted", true)
            const surface = card.children[1]
            tryVerify(() => Qt.colorEqual(surface.color, data.lifted), 1000)
            mouseMove(root, 700, 500)
            tryCompare(card, "lifted", false)
        }

        function test_cardWithoutTapIgnoresPointer() {
            const card = createTemporaryObject(cardComponent, root)
            mouseMove(card, 100, 60)
            wait(50)
            compare(card.lifted, false)
            verify(Qt.colorEqual(card.children[1].color, AppTheme.surface))
        }

        function test_scrubberTapReportsPosition() {
            const scrubber = createTemporaryObject(scrubberComponent, root)
            movedSpy.target = scrubber
            movedSpy.clear()
            mouseClick(scrubber, 50, 12)
            compare(movedSpy.count, 1)
            fuzzyCompare(movedSpy.signalArguments[0][0], 0.25, 1e-9)
            mousePress(scrubber, 100, 12)
            mouseMove(scrubber, 400, 12)
            mouseRelease(scrubber, 400, 12)
            fuzzyCompare(movedSpy.signalArguments[movedSpy.count - 1][0], 1, 1e-9)
        }

        function test_scrubberHoverPreview() {
            const scrubber = createTemporaryObject(scrubberComponent, root, { value: 0.5 })
            mouseMove(scrubber, 160, 12)
            tryCompare(scrubber, "isHovering", true)
            fuzzyCompare(scrubber.hoverValue, 0.8, 1e-9)
            mouseMove(root, 700, 500)
            tryCompare(scrubber, "isHovering", false)
            compare(scrubber.hoverValue, -1)
        }

        function test_scrubberAccessibility() {
            const scrubber = createTemporaryObject(scrubberComponent, root, { value: 0.426 })
            compare(scrubber.slider.Accessible.name, "Volume level")
            compare(scrubber.slider.Accessible.description, "43%")
        }
    }
}
