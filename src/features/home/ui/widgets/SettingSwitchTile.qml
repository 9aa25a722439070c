import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// An on/off setting of the settings panel, drawn like its option rows: a badge, title and subtitle, and a
// switch. The whole row is the tap target; Tab reaches it and Space turns it over.
Rectangle {
    id: tile

    property int glyph: 0
    property string title: ""
    property string subtitle: ""
    property bool checked: false

    signal toggled()

    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: checked ? AppTheme.accentTint : AppTheme.surface
    border.width: checked ? 1.5 : 1
    border.color: checked ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4)
                          : AppTheme.cardBorder
    Behavior on color { ColorAnimation { duration: 180 } }
    Behavior on border.color { ColorAnimation { duration: 180 } }

    activeFocusOnTab: true
    Keys.onSpacePressed: tile.toggled()

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: tile.toggled()
    Accessible.onToggleAction: tile.toggled()

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 14

        Rectangle {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: 9
            color: tile.checked ? AppTheme.accent : AppTheme.canvas
            Behavior on color { ColorAnimation { duration: 180 } }
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: tile.glyph
                size: 17
                color: tile.checked ? AppTheme.onAccent : AppTheme.mutedInk
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            TavrinText {
                Layout.fillWidth: true
                text: tile.title
                textStyle: AppTypography.adjusted(AppTypography.actionMedium, 13.5, tile.checked ? 700 : 500)
                color: tile.checked ? AppTheme.accent : AppTheme.ink
                elide: Text.ElideRight
            }
            TavrinText {
                Layout.fillWidth: true
                text: tile.subtitle
                textStyle: AppTypography.caption
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            id: track
            Layout.preferredWidth: 36
            Layout.preferredHeight: 20
            radius: 10
            color: tile.checked ? AppTheme.accent : AppTheme.hairline
            Behavior on color { ColorAnimation { duration: 180 } }
            Rectangle {
                width: 16
                height: 16
                radius: 8
                y: 2
                x: tile.checked ? track.width - width - 2 : 2
                color: AppTheme.onAccent
                Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            }
        }
    }

    // The focus ring of a keyboard user.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: tile.radius + 3
        color: "transparent"
        border.width: 2
        border.color: AppTheme.accent
        visible: tile.activeFocus
    }

    TapHandler {
        onTapped: tile.toggled()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
