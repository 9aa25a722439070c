import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// A modal sheet that slides up from the bottom: handle, title and close button stay put while the
// content scrolls. Never taller than 90 % of the window; dragging it down or tapping outside closes it.
SheetDrawer {
    id: sheet

    property string title: ""
    property string subtitle: ""
    default property alias content: body.flickableData

    height: Math.min(implicitHeight, parent ? parent.height * 0.9 : implicitHeight)
    implicitHeight: column.implicitHeight

    background: SheetPanel {}

    // A child of the sheet's own content item, not a replacement of it: its parts need ids.
    contentData: ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        SheetHandle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 8
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                TavrinText {
                    Layout.fillWidth: true
                    text: sheet.title
                    textStyle: AppTypography.titleLarge
                    elide: Text.ElideRight
                }
                TavrinText {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: sheet.subtitle
                    textStyle: AppTypography.bodySmall
                    elide: Text.ElideRight
                }
            }
            TavrinIconButton {
                glyph: Glyphs.x
                iconSize: 18
                iconColor: AppTheme.mutedInk
                variant: ButtonVariant.Ghost
                side: 34
                tooltip: "Close"
                onClicked: sheet.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.cardBorder
        }
        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: contentHeight
            contentWidth: width
            // The content is one item at the top; it arrives after this binding is first read. Its own
            // height, not the children's rectangle, which reports a change while it is first read.
            contentHeight: contentItem.children.length > 0 ? contentItem.children[0].implicitHeight : 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: AppScrollBar { thumbVisibility: false }
        }
    }
}
