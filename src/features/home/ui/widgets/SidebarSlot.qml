import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Where the desktop sidebar goes: for now the product mark and the five workspaces, so navigation works.
Rectangle {
    id: slot

    property var modes: []
    property int currentMode: 0

    signal modeSelected(int mode)

    color: AppTheme.surface

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: AppTheme.cardBorder
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 6

        RowLayout {
            Layout.bottomMargin: 18
            spacing: 12
            ProductMark {}
            TavrinText {
                text: "Tavrin"
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 18, 700)
            }
        }

        Repeater {
            model: slot.modes
            delegate: Rectangle {
                id: item
                required property var modelData
                readonly property bool selected: modelData.value === slot.currentMode

                objectName: "sidebarMode_" + modelData.name
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                radius: 14
                color: selected ? AppTheme.accentTint : "transparent"
                Behavior on color { ColorAnimation { duration: 180 } }

                Accessible.role: Accessible.Button
                Accessible.name: modelData.label

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12
                    TavrinGlyph {
                        glyph: item.modelData.icon
                        size: 19
                        color: item.selected ? AppTheme.accent : AppTheme.mutedInk
                    }
                    TavrinText {
                        Layout.fillWidth: true
                        text: item.modelData.label
                        textStyle: AppTypography.adjusted(AppTypography.actionMedium, 13.5,
                                                          item.selected ? 700 : 500)
                        color: item.selected ? AppTheme.accent : AppTheme.ink
                        elide: Text.ElideRight
                    }
                }
                TapHandler {
                    onTapped: slot.modeSelected(item.modelData.value)
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
