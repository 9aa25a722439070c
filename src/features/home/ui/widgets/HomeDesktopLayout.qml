import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Desktop: sidebar, then the main column (header, faint divider, workspace), then the active-mix panel
// where the width allows. Workspaces switch at once, without a transition.
Item {
    id: layout

    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
    required property AppLocalizations localizations
    required property var modes // StageModes.items
    required property int currentMode

    signal modeSelected(int mode)
    signal timerRequested
    signal settingsRequested

    function scrollWorkspaceTo(pixels) {
        workspace.scrollTo(pixels)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SidebarSlot {
            Layout.fillHeight: true
            Layout.preferredWidth: 270
            modes: layout.modes
            currentMode: layout.currentMode
            onModeSelected: mode => layout.modeSelected(mode)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            DesktopHeader {
                Layout.fillWidth: true
                viewModel: layout.viewModel
                localizations: layout.localizations
                currentMode: layout.currentMode
                mode: layout.modes[layout.currentMode]
                onTimerRequested: layout.timerRequested()
                onSettingsRequested: layout.settingsRequested()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: AppTheme.cardBorder
            }
            WorkspacePage {
                id: workspace
                Layout.fillWidth: true
                Layout.fillHeight: true
                viewModel: layout.viewModel
                playlistViewModel: layout.playlistViewModel
                modeInfo: layout.modes[layout.currentMode]
                mode: layout.currentMode
                isDesktop: true
            }
        }

        ActiveMixPanelSlot {
            objectName: "activeMixPanel"
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            visible: HomeLayout.showsActiveMixPanel(layout.width)
            viewModel: layout.viewModel
        }
    }
}
