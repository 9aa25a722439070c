import QtQuick
import QtQuick.Templates as T

// The frame of every sheet: a modal drawer that slides up over the window's whole width and dims what
// is behind it.
T.Drawer {
    parent: T.Overlay.overlay
    edge: Qt.BottomEdge
    modal: true
    focus: true // Escape closes it
    dim: true
    width: parent ? parent.width : 0

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }
    // A template drawer only moves when its transitions animate its position.
    enter: Transition { NumberAnimation { property: "position"; to: 1; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "position"; to: 0; duration: 200; easing.type: Easing.InCubic } }

    // Its owner (a page, a layout) is going: the drawer leaves the window first, at once and without its
    // exit transition. The overlay would otherwise keep the destroyed drawer in its list of drawers and
    // read it at the next press; a drawer still sliding out after leaving would be read without a window.
    Component.onDestruction: {
        exit = null
        close()
        parent = null
    }
}
