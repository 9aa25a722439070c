import QtQuick
import QtQuick.Layouts
import Tavrin

// Desktop: sidebar, then the main column (header, faint divider, workspace), then the active-mix panel
// where the width allows. Workspaces switch at once, without a transition.
Item {
    id: layout

    required property Item home // the HomeView

    function scrollWorkspaceTo(pixels) {
        workspace.scrollTo(pixels)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SidebarSlot {
            Layout.fillHeight: true
            Layout.preferredWidth: 270
            modes: layout.home.modes
            currentMode: layout.home.currentMode
            onModeSelected: mode => layout.home.selectMode(mode, false)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            DesktopHeader {
                Layout.fillWidth: true
                home: layout.home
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
                home: layout.home
                mode: layout.home.currentMode
                isDesktop: true
            }
        }

        ActiveMixPanelSlot {
            objectName: "activeMixPanel"
            Layout.fillHeight: true
            Layout.preferredWidth: 290
            visible: HomeLayout.showsActiveMixPanel(layout.width)
            viewModel: layout.home.viewModel
        }
    }
}
