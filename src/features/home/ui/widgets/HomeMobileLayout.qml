import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Mobile: a column at most 600 wide (top header over the workspace, the floating dock above both) and
// the bottom navigation across the whole width.
Item {
    id: layout

    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
    required property AppLocalizations localizations
    required property var modes // StageModes.items
    required property int currentMode
    required property real scrollOffset
    required property real ambientPulse
    readonly property bool dockShown: HomeLayout.isDockShown(currentMode, scrollOffset)
    // The dock's height, its gap to the bottom and a little air.
    readonly property real dockClearance: dock.height + 12 + 12
    // The shown workspace's page, once it is loaded.
    readonly property WorkspacePage currentPage: pages.count > 0
            ? (pages.itemAt(currentMode) as Loader).item as WorkspacePage : null
    // Only the shown page's outer scroll view counts; scroll views inside it are not watched.
    readonly property Flickable currentFlickable: currentPage ? currentPage.flickable : null

    // The bottom navigation starts the new workspace scrolled to the top.
    signal modeSelected(int mode)
    // The presets deck's links; unlike the navigation they keep the scroll offset.
    signal viewAllPresets
    signal scrolled(real offset)
    signal timerRequested
    signal settingsRequested
    signal saveMixRequested
    signal exportRequested(string mixId, string mixName)

    function scrollWorkspaceTo(pixels) {
        currentPage?.scrollTo(pixels)
    }

    Item {
        id: body
        anchors.top: parent.top
        anchors.bottom: navigation.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: HomeLayout.mobileBodyWidth(layout.width)

        Item {
            id: workspaceArea
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true

            // One page per workspace; a change cross-fades, the old page is let go once it has faded.
            Repeater {
                id: pages
                model: layout.modes.length
                // The page is made by a Loader, which on Qt 6.4 cannot make a bound component (see .qmllint.ini).
                // qmllint disable unqualified
                delegate: Loader {
                    id: slot
                    required property int index
                    readonly property bool current: index === layout.currentMode

                    anchors.fill: parent
                    opacity: current ? 1 : 0
                    visible: opacity > 0
                    active: current || opacity > 0
                    z: current ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation {
                            duration: 240
                            easing.type: slot.current ? Easing.OutCubic : Easing.InCubic
                        }
                    }
                    // The page scrolls on past its end by the dock's height, so its last row can rise
                    // above the dock.
                    Binding {
                        target: slot.item ? (slot.item as WorkspacePage).flickable : null
                        property: "bottomMargin"
                        value: layout.dockClearance
                    }
                    sourceComponent: WorkspacePage {
                        objectName: "workspacePage_" + slot.index
                        viewModel: layout.viewModel
                        playlistViewModel: layout.playlistViewModel
                        localizations: layout.localizations
                        modeInfo: layout.modes[slot.index]
                        isDesktop: false
                        ambientPulse: layout.ambientPulse
                        onViewAllPresets: layout.viewAllPresets()
                        onSaveMixRequested: layout.saveMixRequested()
                        onExportRequested: (mixId, mixName) => layout.exportRequested(mixId, mixName)
                    }
                }
                // qmllint enable unqualified
            }

            Connections {
                target: layout.currentFlickable
                function onContentYChanged() {
                    const flickable = layout.currentFlickable
                    layout.scrolled(flickable.contentY - flickable.originY + flickable.topMargin)
                }
            }
        }

        MobileTopHeader {
            id: header
            width: parent.width
            viewModel: layout.viewModel
            onTimerRequested: layout.timerRequested()
            onSettingsRequested: layout.settingsRequested()
        }

        MobileFloatingPlayingDock {
            id: dock
            objectName: "floatingDock"
            x: 16
            width: parent.width - 32
            y: layout.dockShown ? parent.height - 12 - height : parent.height + 80 - height
            opacity: layout.dockShown ? 1 : 0
            // Faded out, it is gone: its aura and scrubber stop drawing.
            visible: opacity > 0
            enabled: layout.dockShown
            viewModel: layout.viewModel
            ambientPulse: layout.ambientPulse
            backdrop: workspaceArea
            Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.InOutCubic } }
            Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
        }
    }

    BottomNavigation {
        id: navigation
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        modes: layout.modes
        currentMode: layout.currentMode
        onModeSelected: mode => layout.modeSelected(mode)
    }
}
