import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// Stands in for the save-mix dialog until the playlists workspace brings it: says that saving is not
// there yet instead of doing nothing.
T.Popup {
    id: popup

    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(360, (parent ? parent.width : 360) - 48)
    padding: 24
    implicitHeight: contentHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.35) }

    background: Rectangle {
        radius: AppTheme.cardRadius
        color: AppTheme.surface
    }

    contentItem: ColumnLayout {
        spacing: 16
        TavrinText {
            Layout.fillWidth: true
            text: qsTr("Saving mixes is not available yet.")
            textStyle: AppTypography.bodyMedium
            wrapMode: Text.Wrap
        }
        TavrinCloseButton {
            Layout.alignment: Qt.AlignRight
            onClicked: popup.close()
        }
    }
}
