import QtQuick
import Tavrin.Breathing

// The breathing exercise as a workspace. On mobile it keeps clear of the top header's edge and of the
// playing dock that floats over the bottom.
Item {
    id: page

    property bool isDesktop: true
    readonly property Flickable flickable: exercise.flickable

    ZenBreathingModal {
        id: exercise
        objectName: "zenBreathing"
        anchors.fill: parent
        anchors.topMargin: page.isDesktop ? 0 : 20
        anchors.bottomMargin: page.isDesktop ? 0 : 84
        showCloseButton: false
    }
}
