import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The application root: one maximised window in the light theme, rebuilt in place when the language
// changes. The home view takes the placeholder's place.
ApplicationWindow {
    id: root

    required property AppServices services

    title: "Tavrin"
    width: 1280
    height: 800
    color: AppTheme.canvas

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Text {
            Layout.alignment: Qt.AlignHCenter
            font.family: "tabler-icons"
            font.pixelSize: 40
            color: AppTheme.accent
            text: String.fromCodePoint(60460) + " " + String.fromCodePoint(61190) + " " + String.fromCodePoint(61067)
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 32
            font.weight: Font.DemiBold
            color: AppTheme.ink
            text: qsTr("Your sanctuary is being prepared")
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            font.pixelSize: 14
            color: AppTheme.mutedInk
            text: qsTr("Choose a language")
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Repeater {
                model: [
                    { mode: LocaleService.System, label: qsTr("System") },
                    { mode: LocaleService.En, label: "English" },
                    { mode: LocaleService.Id, label: "Bahasa Indonesia" }
                ]
                delegate: Button {
                    required property var modelData
                    text: modelData.label
                    highlighted: root.services.localeService.languageMode === modelData.mode
                    onClicked: root.services.localeService.languageMode = modelData.mode
                }
            }
        }
    }
}
