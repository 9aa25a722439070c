import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// A row of controls that scrolls sideways. When it holds more than it shows, each end with more behind
// it fades out and carries an arrow that scrolls the row by most of its width; a control inside that
// takes keyboard focus scrolls into view.
Item {
    id: overflow

    // The controls, laid out by the one item given (a Row).
    default property alias content: holder.data
    // Space before the first control and after the last, inside the scrolling row.
    property real contentInsets: 0
    // What lies behind the row, into which its ends fade.
    property color fadeColor: AppTheme.canvas
    // Each faded end, with its arrow at the outer side.
    readonly property real fadeWidth: 40
    property alias contentX: flick.contentX
    readonly property alias contentWidth: flick.contentWidth
    // Flicked, dragged or paged by an arrow.
    readonly property bool moving: flick.moving || scroll.running
    readonly property bool overflowing: flick.contentWidth > width + 0.5
    readonly property bool canScrollBack: overflowing && flick.contentX > 0.5
    readonly property bool canScrollForward: overflowing && flick.contentX < flick.contentWidth - width - 0.5

    // Brings `item`, a control of the row, fully into view, beside the arrows rather than under them.
    function reveal(item) {
        if (!item || !overflow.overflowing)
            return
        const start = item.mapToItem(flick.contentItem, 0, 0).x
        scroll.stop()
        flick.contentX = RevealScroll.offsetFor(flick.contentX, overflow.width, start, start + item.width,
                                                Math.max(overflow.contentInsets, overflow.fadeWidth),
                                                flick.contentWidth)
    }

    // Scrolls by most of a view back (-1) or forward (1), keeping a little of what was shown.
    function page(direction) {
        const end = Math.max(0, flick.contentWidth - overflow.width)
        scroll.to = Math.max(0, Math.min(end, flick.contentX + direction * 0.75 * overflow.width))
        scroll.restart()
    }

    implicitHeight: holder.childrenRect.height

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: holder.childrenRect.width + 2 * overflow.contentInsets
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds

        Item {
            id: holder
            x: overflow.contentInsets
            width: childrenRect.width
            height: flick.height
        }
    }

    NumberAnimation {
        id: scroll
        target: flick
        property: "contentX"
        duration: 260
        easing.type: Easing.OutCubic
    }

    // Whatever control takes the focus inside the row comes into view.
    Connections {
        target: overflow.Window.window
        function onActiveFocusItemChanged() {
            const focused = overflow.Window.window.activeFocusItem
            for (let at = focused; at; at = at.parent) {
                if (at === holder) {
                    overflow.reveal(focused)
                    return
                }
            }
        }
    }

    // One end of the row: the fade into what lies behind, and the arrow that pages towards it.
    component Edge: Item {
        id: edge
        property bool forward: false
        property color fadeColor
        signal paged()

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: edge.forward ? "transparent" : edge.fadeColor }
                GradientStop { position: 0.55; color: edge.fadeColor }
                GradientStop { position: 1; color: edge.forward ? edge.fadeColor : "transparent" }
            }
        }
        TavrinIconButton {
            objectName: edge.forward ? "scrollForward" : "scrollBack"
            x: edge.forward ? edge.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            side: Math.min(28, edge.height)
            glyph: edge.forward ? Glyphs.chevronRight : Glyphs.chevronLeft
            iconSize: 14
            variant: ButtonVariant.Outline
            // Keyboard users reach every control by Tab, which scrolls it into view.
            focusPolicy: Qt.NoFocus
            tooltip: edge.forward ? qsTr("Scroll right") : qsTr("Scroll left")
            semanticLabel: tooltip
            onClicked: edge.paged()
        }
    }

    Edge {
        width: overflow.fadeWidth
        height: overflow.height
        visible: overflow.canScrollBack
        fadeColor: overflow.fadeColor
        onPaged: overflow.page(-1)
    }
    Edge {
        forward: true
        x: overflow.width - width
        width: overflow.fadeWidth
        height: overflow.height
        visible: overflow.canScrollForward
        fadeColor: overflow.fadeColor
        onPaged: overflow.page(1)
    }
}
