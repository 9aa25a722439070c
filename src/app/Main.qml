import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The application root: one window in the light theme, rebuilt in place when the language changes.
// Until the home view lands, a plain stand-in shows the mix and its transport.
ApplicationWindow {
    id: root

    required property AppServices services
    readonly property HomeViewModel home: services.createHomeViewModel(root)

    title: "Tavrin"
    width: 1280
    height: 800
    color: AppTheme.canvas

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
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
            text: root.home.activeBiomeCount + " · " + root.home.activeTimerSubtitle
        }
        Repeater {
            model: root.home.activeBiomes
            delegate: RowLayout {
                required property string biomeId
                required property string label
                required property int icon
                required property double volume
                Layout.fillWidth: true
                spacing: 12
                Text {
                    font.family: "tabler-icons"
                    font.pixelSize: 20
                    color: AppTheme.accent
                    text: String.fromCodePoint(parent.icon)
                }
                Text {
                    Layout.preferredWidth: 160
                    font.pixelSize: 15
                    color: AppTheme.ink
                    text: parent.label
                }
                Slider {
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: parent.volume
                    onMoved: root.home.setBiomeVolume(parent.biomeId, value)
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Button {
                text: root.home.isPlaying ? qsTr("Pause") : qsTr("Play")
                onClicked: root.home.togglePlayPause()
            }
            Button {
                text: qsTr("Randomize")
                onClicked: root.home.randomizeMix()
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16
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
