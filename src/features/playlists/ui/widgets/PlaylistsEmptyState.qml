import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// What the grid shows when nothing matches: an icon in a white circle, a title and a hint.
Item {
    id: emptyState

    required property int glyph
    required property string title
    required property string caption

    implicitHeight: column.implicitHeight + 2 * 48

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * 24, 420)
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
            color: AppTheme.surface
            border.width: 1
            border.color: AppTheme.cardBorder
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: emptyState.glyph
                size: 24
                color: AppTheme.mutedInk
            }
        }
        TavrinText {
            objectName: "emptyStateTitle"
            Layout.fillWidth: true
            Layout.topMargin: 14
            horizontalAlignment: Text.AlignHCenter
            text: emptyState.title
            textStyle: AppTypography.adjusted(AppTypography.titleMedium, 15, 600)
            wrapMode: Text.Wrap
        }
        TavrinText {
            Layout.fillWidth: true
            Layout.topMargin: 6
            horizontalAlignment: Text.AlignHCenter
            text: emptyState.caption
            textStyle: AppTypography.caption
            wrapMode: Text.Wrap
        }
    }
}
