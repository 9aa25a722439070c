pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The mobile bottom navigation: one item per workspace, each an icon in a pill over its short label.
Item {
    id: navigation

    property var modes: []
    property int currentMode: 0

    signal modeSelected(int mode)

    implicitHeight: 68

    // The soft shadow turned over, so it falls above the bar.
    BoxShadow {
        anchors.fill: parent
        rotation: 180
        shadow: ShadowSet.Soft
    }
    Rectangle {
        anchors.fill: parent
        color: AppTheme.surface
    }
    Rectangle {
        width: parent.width
        height: 1
        color: AppTheme.cardBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        Repeater {
            model: navigation.modes
            delegate: TavrinPressable {
                id: item
                required property var modelData // a workspace: { value, name, label, … }
                readonly property bool selected: modelData.value === navigation.currentMode

                objectName: "navigationItem_" + modelData.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                label: modelData.label
                isToggle: true
                isOn: selected
                focusRingRadius: 14
                onClicked: navigation.modeSelected(item.modelData.value)

                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: 3
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 52
                        height: 30
                        radius: 32
                        color: item.selected ? AppTheme.accentTint : "transparent"
                        Behavior on color { ColorAnimation { duration: 180 } }
                        TavrinGlyph {
                            anchors.centerIn: parent
                            glyph: item.modelData.icon
                            size: 19
                            color: item.selected ? AppTheme.accent : AppTheme.mutedInk
                        }
                    }
                    TavrinText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: item.modelData.shortLabel
                        textStyle: AppTypography.adjusted(AppTypography.caption, 10, item.selected ? 700 : 500)
                        color: item.selected ? AppTheme.accent : AppTheme.mutedInk
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
