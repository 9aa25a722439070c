pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavrin.Theme
import Tavrin.Types
import Tavrin.Home

// The application root: one window in the light theme showing the home view. A language change
// retranslates every text in place. The keyboard shortcuts live here, for the whole window.
ApplicationWindow {
    id: root

    required property ViewServices services
    // How far Up and Down move the master volume.
    readonly property real volumeStep: 0.05

    title: "Tavrin"
    width: 1280
    height: 800
    color: AppTheme.canvas

    // Space, M, Up and Down act on the mix when no focused control takes them: a text field keeps its
    // typing, a button reached with Tab its Space.
    Item {
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => {
            if (event.modifiers !== Qt.NoModifier && event.modifiers !== Qt.KeypadModifier)
                return
            const mix = home.viewModel
            switch (event.key) {
            case Qt.Key_Space:
                mix.togglePlayPause()
                break
            case Qt.Key_M:
                mix.toggleMasterMute()
                break
            case Qt.Key_Up:
                mix.setMasterVolume(mix.masterVolume + root.volumeStep)
                break
            case Qt.Key_Down:
                mix.setMasterVolume(mix.masterVolume - root.volumeStep)
                break
            default:
                return
            }
            event.accepted = true
        }

        HomeView {
            id: home
            objectName: "homeView"
            anchors.fill: parent
            services: root.services
        }
    }

    // Ctrl+1… open the workspaces in the order of the navigation.
    Repeater {
        model: home.modes
        delegate: Item {
            id: modeKey
            required property var modelData // a workspace: { value, name, … }
            required property int index
            Shortcut {
                // Not "Ctrl+" + n: Qt 6.4's compiled bindings hand a string sum to a var property unfinished.
                sequence: "Ctrl+%1".arg(modeKey.index + 1)
                onActivated: home.selectMode(modeKey.modelData.value, true)
            }
        }
    }
    Shortcut {
        sequence: "Ctrl+,"
        onActivated: home.showSettings()
    }
    Shortcut {
        sequence: "Ctrl+T"
        onActivated: home.showTimerDialog()
    }
    // Quits from anywhere, an open modal included: the one way out besides the tray's "Exit".
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.services.quit()
    }
}
