import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Breathing

// The breathing exercise as a full-screen page over the whole window, with its close button. It fades in
// when it opens and out when it closes, and starts afresh each time it opens.
T.Popup {
    id: page

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true // Escape closes it
    dim: false
    padding: 0
    closePolicy: T.Popup.CloseOnEscape

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.InCubic }
    }

    background: Rectangle {
        color: AppTheme.canvas
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: page.visible
        sourceComponent: ZenBreathingModal {
            objectName: "zenBreathing"
            showCloseButton: true
        }
    }

    Connections {
        target: loader.item as ZenBreathingModal
        function onCloseRequested() {
            page.close()
        }
    }
}
