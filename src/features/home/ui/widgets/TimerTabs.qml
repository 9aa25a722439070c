pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// The timer modal's four tabs on a rounded bar; the selected one sits on a white raised fill.
Rectangle {
    id: bar

    required property int currentIndex

    signal tabSelected(int index)

    function focusSelected() {
        tabs.itemAt(bar.currentIndex)?.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: row.implicitHeight + 8
    radius: 14
    color: Qt.rgba(AppTheme.sand.r, AppTheme.sand.g, AppTheme.sand.b, 0.5)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 4
        spacing: 0

        Repeater {
            id: tabs
            model: [
                { glyph: Glyphs.clockHour4, text: qsTr("Predefined"), name: "predefined" },
                { glyph: Glyphs.adjustments, text: qsTr("Custom"), name: "custom" },
                { glyph: Glyphs.moon, text: qsTr("Sleep"), name: "sleep" },
                { glyph: Glyphs.flame, text: "Pomodoro", name: "pomodoro" }
            ]
            delegate: TavrinPressable {
                id: tab
                required property var modelData // one of the tabs above
                required property int index
                readonly property bool selected: index === bar.currentIndex

                objectName: "timerTab_" + modelData.name
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                topPadding: 8
                bottomPadding: 8
                label: modelData.text
                isToggle: true
                isOn: selected
                focusRingRadius: 10

                onClicked: bar.tabSelected(index)

                background: Item {
                    BoxShadow {
                        anchors.fill: parent
                        radius: 10
                        shadow: tab.selected ? ShadowSet.Soft : ShadowSet.None
                        duration: 180
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: tab.selected ? AppTheme.surface : "transparent"
                        Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
                    }
                }
                contentItem: ColumnLayout {
                    spacing: 2
                    TavrinGlyph {
                        Layout.alignment: Qt.AlignHCenter
                        glyph: tab.modelData.glyph
                        size: 16
                        color: tab.selected ? AppTheme.accent : AppTheme.mutedInk
                    }
                    TavrinText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: tab.modelData.text
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11, tab.selected ? 600 : 400)
                        color: tab.selected ? AppTheme.accent : AppTheme.mutedInk
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }
}
