import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// An on/off setting of the settings panel, drawn like its option rows: a badge, title and subtitle, and a
// switch. The whole row is the tap target, announced as a check box with `isOn` as its state.
TavrinPressable {
    id: tile

    property int glyph: 0
    property string title: ""
    property string subtitle: ""

    implicitHeight: row.implicitHeight + 24
    label: title
    isToggle: true
    focusRingRadius: 14

    Accessible.description: subtitle

    background: Rectangle {
        radius: 14
        color: tile.isOn ? AppTheme.accentTint : AppTheme.surface
        border.width: tile.isOn ? 1.5 : 1
        border.color: tile.isOn ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4)
                                : AppTheme.cardBorder
        Behavior on color { ColorAnimation { duration: 180 } }
        Behavior on border.color { ColorAnimation { duration: 180 } }
    }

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
            color: tile.isOn ? AppTheme.accent : AppTheme.canvas
            Behavior on color { ColorAnimation { duration: 180 } }
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: tile.glyph
                size: 17
                color: tile.isOn ? AppTheme.onAccent : AppTheme.mutedInk
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            TavrinText {
                Layout.fillWidth: true
                text: tile.title
                textStyle: AppTypography.adjusted(AppTypography.actionMedium, 13.5, tile.isOn ? 700 : 500)
                color: tile.isOn ? AppTheme.accent : AppTheme.ink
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
            color: tile.isOn ? AppTheme.accent : AppTheme.hairline
            Behavior on color { ColorAnimation { duration: 180 } }
            Rectangle {
                width: 16
                height: 16
                radius: 8
                y: 2
                x: tile.isOn ? track.width - width - 2 : 2
                color: AppTheme.onAccent
                Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            }
        }
    }
}
