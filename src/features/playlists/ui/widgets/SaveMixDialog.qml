import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Playlists

// Saves the layers that play now as a mix. show() opens a centred dialog in windows at least 600 wide and
// a bottom sheet in narrower ones. A save that cannot be written keeps the dialog open, says so, and
// keeps what was typed for another try. Closing it any other way saves nothing.
Item {
    id: root

    required property PlaylistViewModel viewModel
    // The layers to save, in catalogue order.
    required property SoundListModel activeBiomes

    readonly property bool dialogOpen: dialog.visible
    readonly property bool sheetOpen: sheet.visible
    readonly property real windowWidth: Window.window ? Window.window.width : 0
    property bool saving: false
    property bool failed: false

    signal saved(string mixId)

    function show() {
        root.saving = false
        root.failed = false
        if (root.windowWidth >= AppTheme.dialogMinWidth)
            dialog.open()
        else
            sheet.open()
        form.reset()
    }

    function close() {
        dialog.close()
        sheet.close()
    }

    function save(layers, name, subtitle, icon) {
        root.saving = true
        root.failed = false
        pendingSave.mix = { layers: layers, name: name, subtitle: subtitle, icon: icon }
        pendingSave.start()
    }

    // Completes even when the dialog was dismissed meanwhile.
    function commit(mix) {
        const mixId = root.viewModel.saveMix(mix.layers, mix.name, mix.subtitle, mix.icon)
        root.saving = false
        if (mixId === "") {
            root.failed = true
            return
        }
        root.close()
        root.saved(mixId)
    }

    // One turn of the event loop before the write, so the button can say it is saving.
    Timer {
        id: pendingSave
        property var mix: null
        interval: 0
        onTriggered: root.commit(mix)
    }

    // One form, in whichever frame is open, set up afresh each time it opens. Closed, it follows no layers.
    SaveMixForm {
        id: form
        objectName: "saveMixForm"
        parent: root.sheetOpen ? sheetBody.contentItem : dialogBody.contentItem
        x: root.sheetOpen ? 24 : 0
        y: root.sheetOpen ? 12 : 0
        width: parent ? parent.width - 2 * x : 0
        activeBiomes: root.dialogOpen || root.sheetOpen ? root.activeBiomes : null
        iconChoices: root.viewModel.iconChoices
        saving: root.saving
        failed: root.failed
        onCloseRequested: root.close()
        onSaveRequested: (layers, name, subtitle, icon) => root.save(layers, name, subtitle, icon)
    }

    T.Popup {
        id: dialog
        objectName: "saveMixDialog"
        parent: T.Overlay.overlay
        modal: true
        dim: true
        focus: true // Escape closes it, Tab stays inside
        anchors.centerIn: parent
        width: Math.min(480, (parent ? parent.width : 480) - 40)
        height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
        padding: 24
        implicitHeight: contentHeight + topPadding + bottomPadding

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

        // The one child is the content; the popup takes its implicit size.
        Flickable {
            id: dialogBody
            anchors.fill: parent
            implicitHeight: contentHeight
            contentHeight: form.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
        }
    }

    SheetDrawer {
        id: sheet
        objectName: "saveMixSheet"
        height: Math.min(implicitHeight, parent ? parent.height * 0.92 : implicitHeight)
        implicitHeight: contentHeight

        background: SheetPanel {}

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SheetHandle {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.bottomMargin: 4
            }
            Flickable {
                id: sheetBody
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: contentHeight
                contentHeight: 12 + form.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
            }
        }
    }
}
