import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The hero's status: the number of layers while playing, lit when something sounds; else standby.
Rectangle {
    id: pill

    property bool isPlaying: false
    property int layerCount: 0
    // Playing with nothing to hear it on, while the device is tried again.
    property bool deviceMissing: false
    readonly property bool lit: isPlaying && layerCount > 0 && !deviceMissing
    readonly property alias text: label.text

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 24
    radius: 18
    color: lit ? AppTheme.accentTint : AppTheme.canvas

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: pill.lit ? AppTheme.accent : AppTheme.hairline
        }
        TavrinText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: !pill.isPlaying ? qsTr("STANDBY")
                                : pill.deviceMissing ? qsTr("No sound device — retrying")
                                                     : pill.layerCount + qsTr(" LAYERS PLAYING")
            textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
            color: pill.lit ? AppTheme.accent : AppTheme.mutedInk
        }
    }
}
