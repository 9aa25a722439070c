import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// The breathing exercise as a full-screen page over the whole window: it fades in when it opens and
// out when it closes. Until the exercise itself is built, the page says so and offers a way back.
T.Popup {
    id: host

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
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

    contentItem: Item {
        TavrinPlaceholderPage {
            objectName: "breathingPlaceholder"
            anchors.fill: parent
            glyph: Glyphs.sparkles
            title: qsTr("Zen Sanctuary")
            description: qsTr("The guided breathing exercise is being prepared and will open here once it is ready.")
        }
        TavrinCloseButton {
            objectName: "breathingClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 20
            onClicked: host.close()
        }
    }
}
