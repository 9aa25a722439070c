import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The real home view with the real view models, on a chosen workspace, scrolled and with a modal open.
Window {
    id: scene

    required property AppServices services
    property int workspace: 0
    property string modal: ""
    property real scroll: 0

    visible: true
    color: AppTheme.canvas

    // Called once the first frame is on screen, so layouts and pages exist.
    function prepare() {
        home.scrollWorkspaceTo(scene.scroll)
        if (scene.modal === "settings")
            home.showSettings()
        else if (scene.modal === "timer")
            home.showTimerDialog()
        else if (scene.modal === "confirm")
            home.confirmClearMix()
    }

    HomeView {
        id: home
        anchors.fill: parent
        services: scene.services
        currentMode: scene.workspace
    }
}
