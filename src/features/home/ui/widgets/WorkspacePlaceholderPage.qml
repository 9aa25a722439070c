import QtQuick
import QtQuick.Layouts
import Tavrin

// A workspace that is still being built: its icon, label and description.
Flickable {
    id: page

    property var modeInfo
    property bool isDesktop: true
    readonly property Flickable flickable: page

    contentHeight: Math.max(height, column.implicitHeight + 96)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    AppScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: Math.min(page.width - 48, 420)
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            radius: 20
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: page.modeInfo ? page.modeInfo.icon : 0
                size: 30
                color: AppTheme.accent
            }
        }
        TavrinText {
            objectName: "placeholderLabel"
            Layout.alignment: Qt.AlignHCenter
            text: page.modeInfo ? page.modeInfo.label : ""
            textStyle: AppTypography.titleLarge
        }
        TavrinText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: page.modeInfo ? page.modeInfo.description : ""
            textStyle: AppTypography.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
