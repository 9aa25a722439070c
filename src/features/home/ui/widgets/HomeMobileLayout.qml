import QtQuick
import Tavrin

// Mobile: a column at most 600 wide (top header over the workspace, the floating dock above both) and
// the bottom navigation across the whole width.
Item {
    id: layout

    required property Item home // the HomeView
    readonly property bool dockShown: HomeLayout.isDockShown(home.currentMode, home.scrollOffset)

    function scrollWorkspaceTo(pixels) {
        pages.itemAt(home.currentMode).item.scrollTo(pixels)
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
                model: layout.home.modes.length
                delegate: Loader {
                    id: slot
                    required property int index
                    readonly property bool current: index === layout.home.currentMode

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
                    sourceComponent: WorkspacePage {
                        home: layout.home
                        mode: slot.index
                        isDesktop: false
                    }
                }
            }

            // Only the shown page's outer scroll view counts; scroll views inside it are not watched.
            Connections {
                target: pages.count > 0 && pages.itemAt(layout.home.currentMode).item
                        ? pages.itemAt(layout.home.currentMode).item.flickable : null
                function onContentYChanged() {
                    layout.home.scrollOffset = target.contentY
                }
            }
        }

        MobileTopHeader {
            id: header
            width: parent.width
            home: layout.home
        }

        FloatingDockSlot {
            id: dock
            objectName: "floatingDock"
            x: 16
            width: parent.width - 32
            y: layout.dockShown ? parent.height - 12 - height : parent.height + 80 - height
            opacity: layout.dockShown ? 1 : 0
            enabled: layout.dockShown
            viewModel: layout.home.viewModel
            pulse: layout.home.ambientPulse
            Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.InOutCubic } }
            Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
        }
    }

    BottomNavigation {
        id: navigation
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        modes: layout.home.modes
        currentMode: layout.home.currentMode
        onModeSelected: mode => layout.home.selectMode(mode, true)
    }
}
