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
    required property real ambientPulse

    signal modeSelected(int mode)
    signal viewAllPresets
    signal timerRequested
    signal settingsRequested
    signal saveMixRequested
    signal exportRequested(string mixId, string mixName)
    signal clearMixRequested

    function scrollWorkspaceTo(pixels) {
        workspace.scrollTo(pixels)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        DesktopSidebar {
            objectName: "sidebar"
            Layout.fillHeight: true
            Layout.preferredWidth: 270
            viewModel: layout.viewModel
            localizations: layout.localizations
            modes: layout.modes
            currentMode: layout.currentMode
            onModeSelected: mode => layout.modeSelected(mode)
            onTimerRequested: layout.timerRequested()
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
                localizations: layout.localizations
                modeInfo: layout.modes[layout.currentMode]
                isDesktop: true
                ambientPulse: layout.ambientPulse
                onViewAllPresets: layout.viewAllPresets()
                onSaveMixRequested: layout.saveMixRequested()
                onExportRequested: (mixId, mixName) => layout.exportRequested(mixId, mixName)
            }
        }

        DesktopActiveMixPanel {
            objectName: "activeMixPanel"
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            visible: HomeLayout.showsActiveMixPanel(layout.width)
            viewModel: layout.viewModel
            playlistViewModel: layout.playlistViewModel
            onSaveRequested: layout.saveMixRequested()
            onClearRequested: layout.clearMixRequested()
            onExportRequested: layout.exportRequested("", "")
        }
    }
}
