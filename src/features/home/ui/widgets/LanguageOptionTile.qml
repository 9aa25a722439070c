import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// One language choice of the settings panel: a badge (icon, else a short code), title and subtitle, and
// a radio circle. The whole row is the tap target, announced as checked when it is the language in use.
TavrinPressable {
    id: tile

    property int glyph: 0
    property string code: ""
    property string title: ""
    property string subtitle: ""
    property bool selected: false

    implicitHeight: row.implicitHeight + 24
    label: title
    isToggle: true
    isOn: selected
    focusRingRadius: 14

    background: Rectangle {
        radius: 14
        color: tile.selected ? AppTheme.accentTint : AppTheme.surface
        border.width: tile.selected ? 1.5 : 1
        border.color: tile.selected ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4)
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
            color: tile.selected ? AppTheme.accent : AppTheme.canvas
            Behavior on color { ColorAnimation { duration: 180 } }
            TavrinGlyph {
                anchors.centerIn: parent
                visible: tile.glyph > 0
                glyph: tile.glyph
                size: 17
                color: tile.selected ? AppTheme.onAccent : AppTheme.mutedInk
            }
            TavrinText {
                anchors.centerIn: parent
                visible: tile.glyph <= 0
                text: tile.code
                textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 700)
                color: tile.selected ? AppTheme.onAccent : AppTheme.ink
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            TavrinText {
                Layout.fillWidth: true
                text: tile.title
                textStyle: AppTypography.adjusted(AppTypography.actionMedium, 13.5, tile.selected ? 700 : 500)
                color: tile.selected ? AppTheme.accent : AppTheme.ink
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
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            radius: 10
            color: tile.selected ? AppTheme.accent : "transparent"
            border.width: 1.5
            border.color: tile.selected ? AppTheme.accent : AppTheme.hairline
            Behavior on color { ColorAnimation { duration: 180 } }
            Behavior on border.color { ColorAnimation { duration: 180 } }
            TavrinGlyph {
                anchors.centerIn: parent
                visible: tile.selected
                glyph: Glyphs.check
                size: 13
                color: AppTheme.onAccent
            }
        }
    }
}
