import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// Mixes in and out of this library: a link pasted into the field opens its preview (Enter or "Open"), and
// every saved mix goes to a backup file or comes back from one, with a line saying what came of it.
ColumnLayout {
    id: bar

    required property PlaylistViewModel playlists
    required property bool isDesktop
    property string status: ""

    spacing: 8

    function openLink() {
        if (bar.playlists.links.open(linkField.text))
            linkField.clear()
    }

    // One row where the field keeps room for a link; otherwise the field with its button, then the backup
    // buttons, wrapping if they must.
    GridLayout {
        readonly property real backupWidth: (backUp.visible ? backUp.implicitWidth + 10 : 0) + restore.implicitWidth
        Layout.fillWidth: true
        columns: bar.isDesktop && bar.width >= 280 + openButton.implicitWidth + backupWidth + 2 * columnSpacing
                 ? 2 : 1
        columnSpacing: 10
        rowSpacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            TavrinTextField {
                id: linkField
                objectName: "mixLinkField"
                Layout.fillWidth: true
                implicitHeight: bar.isDesktop ? 42 : 44
                prefixGlyph: Glyphs.link
                hintText: qsTr("Open mix link")
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                // A link is at most 2 KB; a longer paste is no link and is refused whole.
                maximumLength: 4096
                onAccepted: bar.openLink()
            }
            TavrinButton {
                id: openButton
                objectName: "openMixLinkButton"
                enabled: linkField.text.trim() !== ""
                size: bar.isDesktop ? ButtonSize.DefaultSize : ButtonSize.Sm
                variant: ButtonVariant.Secondary
                label: qsTr("Open")
                onClicked: bar.openLink()
            }
        }
        Flow {
            Layout.fillWidth: parent.columns === 1
            Layout.preferredWidth: parent.columns === 1 ? -1 : parent.backupWidth
            spacing: 10
            TavrinButton {
                id: backUp
                objectName: "backUpMixesButton"
                visible: bar.playlists.savedMixCount > 0
                size: bar.isDesktop ? ButtonSize.DefaultSize : ButtonSize.Sm
                variant: ButtonVariant.Outline
                glyph: Glyphs.download
                label: qsTr("Back up all mixes")
                onClicked: backupDialog.open()
            }
            TavrinButton {
                id: restore
                objectName: "restoreMixesButton"
                size: bar.isDesktop ? ButtonSize.DefaultSize : ButtonSize.Sm
                variant: ButtonVariant.Outline
                glyph: Glyphs.upload
                label: qsTr("Restore mixes")
                onClicked: restoreDialog.open()
            }
        }
    }

    TavrinText {
        objectName: "sharingStatus"
        Layout.fillWidth: true
        visible: bar.status !== ""
        text: bar.status
        textStyle: AppTypography.bodySmall
        color: AppTheme.mutedInk
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    FileDialog {
        id: backupDialog
        objectName: "backupDialog"
        title: qsTr("Back up all mixes")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("Mix backups (*.json)")]
        onAccepted: bar.status = bar.playlists.backUpMixes(selectedFile)
    }
    FileDialog {
        id: restoreDialog
        objectName: "restoreDialog"
        title: qsTr("Restore mixes")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Mix backups (*.json)")]
        onAccepted: bar.status = bar.playlists.restoreMixes(selectedFile)
    }
}
