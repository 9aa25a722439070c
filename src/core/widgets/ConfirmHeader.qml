import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// The head of a confirmation or a small dialog: its icon (the delete icon unless given) in a tinted tile,
// title and subtitle, and optionally a close button.
RowLayout {
    id: header

    property string title: ""
    property string subtitle: ""
    property int glyph: Glyphs.trash
    property bool closable: false

    signal closeRequested()

    spacing: 14

    Rectangle {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 40
        implicitHeight: 40
        radius: 12
        color: AppTheme.accentTint
        TavrinGlyph {
            anchors.centerIn: parent
            glyph: header.glyph
            size: 20
            color: AppTheme.accent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        TavrinText {
            Layout.fillWidth: true
            text: header.title
            textStyle: AppTypography.adjusted(AppTypography.titleMedium, 17, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TavrinText {
            Layout.fillWidth: true
            text: header.subtitle
            textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    TavrinIconButton {
        visible: header.closable
        glyph: Glyphs.x
        iconSize: 16
        iconColor: AppTheme.mutedInk
        tooltip: "Close"
        variant: ButtonVariant.Ghost
        side: 32
        onClicked: header.closeRequested()
    }
}
