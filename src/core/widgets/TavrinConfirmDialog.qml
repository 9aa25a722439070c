pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// The confirmation prompt. show() opens a centred dialog in windows at least 600 wide and a bottom
// sheet in narrower ones, and returns a promise of true (confirmed) or false (anything else). On
// confirm, onConfirm has run before the promise settles.
Item {
    id: root

    property string title: ""
    property string subtitle: ""
    property string message: ""
    property string confirmLabel: ""
    property string cancelLabel: "Cancel"
    property var confirmAction: null

    readonly property bool dialogOpen: dialog.visible
    readonly property bool sheetOpen: sheet.visible
    readonly property real windowWidth: Window.window ? Window.window.width : 0

    signal finished(bool confirmed)

    property bool confirmed: false
    property var settle: null

    function show(title, subtitle, message, confirmLabel, onConfirm, cancelLabel) {
        root.title = title
        root.subtitle = subtitle
        root.message = message
        root.confirmLabel = confirmLabel
        root.confirmAction = onConfirm || null
        root.cancelLabel = cancelLabel !== undefined ? cancelLabel : "Cancel"
        root.confirmed = false
        return new Promise(function (resolve) {
            root.settle = resolve
            if (root.windowWidth >= AppTheme.dialogMinWidth)
                dialog.open()
            else
                sheet.open()
        })
    }

    function confirm() {
        root.confirmed = true
        dialog.close()
        sheet.close()
        const action = root.confirmAction
        if (typeof action === "function")
            action()
    }

    function cancel() {
        dialog.close()
        sheet.close()
    }

    function finish() {
        if (dialog.visible || sheet.visible)
            return
        const resolve = root.settle
        root.settle = null
        root.finished(root.confirmed)
        if (resolve)
            resolve(root.confirmed)
    }

    component Message: TavrinText {
        text: root.message
        textStyle: AppTypography.bodySmall
        color: AppTheme.mutedInk
        wrapMode: Text.Wrap
    }

    T.Popup {
        id: dialog
        parent: T.Overlay.overlay
        modal: true
        focus: true // Escape closes it
        dim: true
        anchors.centerIn: parent
        width: Math.min(400, (parent ? parent.width : 400) - 48)
        padding: 24
        // Templates give a popup no size of its own: it is its content's.
        implicitHeight: contentHeight + topPadding + bottomPadding
        onClosed: root.finish()

        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
            NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 150; easing.type: Easing.OutCubic }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 100 }
        }

        background: Item {
            BoxShadow {
                anchors.fill: parent
                shadow: ShadowSet.Panel
                radius: AppTheme.cardRadius
            }
            Rectangle {
                anchors.fill: parent
                radius: AppTheme.cardRadius
                color: AppTheme.surface
                border.width: 1
                border.color: AppTheme.cardBorder
            }
        }

        contentItem: ColumnLayout {
            spacing: 0
            ConfirmHeader {
                Layout.fillWidth: true
                title: root.title
                subtitle: root.subtitle
                closable: true
                onCloseRequested: root.cancel()
            }
            Message {
                Layout.fillWidth: true
                Layout.topMargin: 16
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 24
                spacing: 10
                TavrinButton {
                    objectName: "cancelButton"
                    label: root.cancelLabel
                    variant: ButtonVariant.Outline
                    size: ButtonSize.Sm
                    onClicked: root.cancel()
                }
                TavrinButton {
                    objectName: "confirmButton"
                    label: root.confirmLabel
                    glyph: Glyphs.trash
                    iconSize: 15
                    variant: ButtonVariant.Destructive
                    size: ButtonSize.Sm
                    onClicked: root.confirm()
                }
            }
        }
    }

    SheetDrawer {
        id: sheet
        height: Math.min(implicitHeight, parent ? parent.height * 0.9 : implicitHeight)
        implicitHeight: contentHeight + topPadding + bottomPadding
        leftPadding: 24
        rightPadding: 24
        bottomPadding: 24
        onClosed: root.finish()

        background: SheetPanel { shadowed: false }

        contentItem: ColumnLayout {
            spacing: 0
            SheetHandle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.bottomMargin: 20
            }
            ConfirmHeader {
                Layout.fillWidth: true
                title: root.title
                subtitle: root.subtitle
            }
            Message {
                Layout.fillWidth: true
                Layout.topMargin: 16
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 28
                spacing: 10
                TavrinButton {
                    objectName: "sheetCancelButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: root.cancelLabel
                    variant: ButtonVariant.Outline
                    onClicked: root.cancel()
                }
                TavrinButton {
                    objectName: "sheetConfirmButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: root.confirmLabel
                    glyph: Glyphs.trash
                    iconSize: 15
                    variant: ButtonVariant.Destructive
                    onClicked: root.confirm()
                }
            }
        }
    }
}
