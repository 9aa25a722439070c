import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// A workspace that is still being built: its icon, label and description.
Flickable {
    id: page

    property int glyph: 0
    property string title: ""
    property string description: ""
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
                glyph: page.glyph
                size: 30
                color: AppTheme.accent
            }
        }
        TavrinText {
            objectName: "placeholderLabel"
            Layout.alignment: Qt.AlignHCenter
            text: page.title
            textStyle: AppTypography.titleLarge
        }
        TavrinText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: page.description
            textStyle: AppTypography.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
