pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// What the atmosphere page asks about the person's own sounds: the file picker that adds them, and a
// sound's options (rename, remove) with their prompts. Each lives in the window's overlay while open and
// belongs to the page that made it, so it goes with the page.
Item {
    id: root

    required property OwnSoundsViewModel ownSounds
    // The sound the options and prompts are about.
    property string soundId: ""
    readonly property bool menuOpen: menu.visible
    readonly property bool renameOpen: renameDialog.visible
    readonly property bool removeOpen: removePrompt.dialogOpen || removePrompt.sheetOpen
    readonly property FileDialog fileDialog: picker

    function addSounds() {
        picker.open()
    }

    // The options of that sound, beside `anchor`.
    function openOptions(soundId, anchor) {
        root.soundId = soundId
        const overlay = T.Overlay.overlay
        const at = anchor.mapToItem(overlay, anchor.width / 2, anchor.height / 2)
        menu.x = Math.max(8, Math.min(at.x, overlay.width - menu.width - 8))
        menu.y = Math.max(8, Math.min(at.y, overlay.height - menu.implicitHeight - 8))
        menu.open()
    }

    function rename(soundId) {
        root.soundId = soundId
        nameField.text = root.ownSounds.nameOf(soundId)
        renameDialog.open()
        nameField.selectAll()
        nameField.forceActiveFocus()
    }

    function remove(soundId) {
        root.soundId = soundId
        return removePrompt.show(qsTr("Remove sound"), root.ownSounds.nameOf(soundId),
                                 root.ownSounds.removalQuestion(soundId), qsTr("Remove"),
                                 () => root.ownSounds.remove(root.soundId), qsTr("Cancel"))
    }

    FileDialog {
        id: picker
        objectName: "ownSoundFileDialog"
        title: qsTr("Add your own sound")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Audio and video files") + " (*.wav *.flac *.mp3 *.ogg *.oga *.opus *.m4a *.aac *.mp4 *.m4v *.mov *.mkv *.webm *.aif *.aiff *.wma)",
                      qsTr("All files") + " (*)"]
        onAccepted: root.ownSounds.importFiles(selectedFiles)
    }

    T.Popup {
        id: menu
        objectName: "ownSoundMenu"
        parent: T.Overlay.overlay
        focus: true
        padding: 6
        implicitWidth: Math.max(180, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: implicitContentHeight + topPadding + bottomPadding

        background: Item {
            BoxShadow {
                anchors.fill: parent
                shadow: ShadowSet.Panel
                radius: 14
            }
            Rectangle {
                anchors.fill: parent
                radius: 14
                color: AppTheme.surface
                border.width: 1
                border.color: AppTheme.cardBorder
            }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 2
            Accessible.role: Accessible.PopupMenu
            Accessible.name: root.ownSounds.nameOf(root.soundId)
            TavrinButton {
                objectName: "renameOwnSound"
                Layout.fillWidth: true
                variant: ButtonVariant.Ghost
                glyph: Glyphs.pencil
                label: qsTr("Rename…")
                focus: true
                onClicked: {
                    menu.close()
                    root.rename(root.soundId)
                }
            }
            TavrinButton {
                objectName: "removeOwnSound"
                Layout.fillWidth: true
                variant: ButtonVariant.Ghost
                glyph: Glyphs.trash
                label: qsTr("Remove…")
                onClicked: {
                    menu.close()
                    root.remove(root.soundId)
                }
            }
        }
    }

    T.Popup {
        id: renameDialog
        objectName: "renameOwnSoundDialog"
        parent: T.Overlay.overlay
        modal: true
        dim: true
        focus: true
        anchors.centerIn: parent
        width: Math.min(420, (parent ? parent.width : 420) - 40)
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 24
        T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

        function commit() {
            if (root.ownSounds.rename(root.soundId, nameField.text))
                renameDialog.close()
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

        ColumnLayout {
            anchors.fill: parent
            spacing: 16
            TavrinText {
                Layout.fillWidth: true
                text: qsTr("Rename sound")
                textStyle: AppTypography.titleMedium
            }
            TavrinTextField {
                id: nameField
                objectName: "ownSoundNameField"
                Layout.fillWidth: true
                hintText: qsTr("Name")
                Accessible.name: qsTr("Name")
                onAccepted: renameDialog.commit()
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                TavrinButton {
                    variant: ButtonVariant.Ghost
                    label: qsTr("Cancel")
                    onClicked: renameDialog.close()
                }
                TavrinButton {
                    objectName: "confirmRename"
                    label: qsTr("Rename")
                    enabled: nameField.text.trim() !== ""
                    onClicked: renameDialog.commit()
                }
            }
        }
    }

    TavrinConfirmDialog {
        id: removePrompt
        objectName: "removeOwnSoundPrompt"
    }
}
