import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Where every timer is started, watched and cleared: a dialog in wide windows, a bottom sheet in narrow
// ones. Each opening starts with fresh dials; starting a timer closes it, clearing one does not.
Item {
    id: modal

    required property HomeViewModel viewModel
    // The steppers' clock; none is the real one.
    property ControlClock holdClock: null

    readonly property bool isOpen: dialog.visible || sheet.visible
    // Open and done moving in.
    readonly property bool opened: dialog.opened || sheet.opened
    readonly property bool isDialog: dialog.visible
    // The shown content, for tests and screenshots.
    readonly property TimerModalContent content: dialog.visible ? dialogItem : sheetItem
    property TimerModalContent dialogItem: null
    property TimerModalContent sheetItem: null
    readonly property real windowWidth: Window.window ? Window.window.width : 0

    // Shown while either form is: the window's keys treat it like any other open modal.
    visible: isOpen

    function show() {
        if (HomeLayout.isDesktop(windowWidth))
            dialog.open()
        else
            sheet.open()
    }

    function close() {
        dialog.close()
        sheet.close()
    }

    // Loaders make this, and on Qt 6.4 they cannot make a bound component (see .qmllint.ini).
    // qmllint disable unqualified
    Component {
        id: contentComponent
        TimerModalContent {
            timers: modal.viewModel.timers
            holdClock: modal.holdClock
            onStarted: modal.close()
        }
    }
    // qmllint enable unqualified

    T.Popup {
        id: dialog
        parent: T.Overlay.overlay
        modal: true
        dim: true
        focus: true
        anchors.centerIn: parent
        width: Math.min(480, (parent ? parent.width : 480) - 48)
        height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 64)
        padding: 24
        implicitHeight: implicitContentHeight + topPadding + bottomPadding

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

        onOpened: modal.dialogItem?.focusFirstControl()

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 150; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 100 }
        }

        background: Rectangle {
            radius: 24
            color: AppTheme.surface
        }

        contentItem: ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 12
                    color: AppTheme.accentTint
                    TavrinGlyph {
                        anchors.centerIn: parent
                        glyph: Glyphs.clock
                        size: 20
                        color: AppTheme.accent
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    TavrinText {
                        Layout.fillWidth: true
                        text: qsTr("Timer Sanctuary")
                        textStyle: AppTypography.titleLarge
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    TavrinText {
                        Layout.fillWidth: true
                        text: qsTr("Choose your desired timer flow")
                        textStyle: AppTypography.bodySmall
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                TavrinCloseButton {
                    objectName: "timerModalClose"
                    onClicked: dialog.close()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                implicitHeight: 1
                color: AppTheme.cardBorder
            }
            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: contentHeight
                contentWidth: width
                contentHeight: modal.dialogItem ? modal.dialogItem.implicitHeight : 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                T.ScrollBar.vertical: AppScrollBar { thumbVisibility: false }

                Loader {
                    width: parent.width
                    active: dialog.visible
                    sourceComponent: contentComponent
                    onItemChanged: modal.dialogItem = item as TimerModalContent
                }
            }
        }
    }

    TavrinBottomSheet {
        id: sheet
        title: qsTr("Timer Sanctuary")
        subtitle: qsTr("Choose your desired timer flow")
        onOpened: modal.sheetItem?.focusFirstControl()

        Item {
            width: parent ? parent.width : 0
            implicitHeight: sheetContent.implicitHeight + 12 + 24
            Loader {
                id: sheetContent
                x: 20
                y: 12
                width: parent.width - 40
                active: sheet.visible
                sourceComponent: contentComponent
                onItemChanged: modal.sheetItem = item as TimerModalContent
            }
        }
    }
}
