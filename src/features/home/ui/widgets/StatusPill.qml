import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// What the mix is doing: the number of layers while playing, lit when something sounds; else paused.
Rectangle {
    id: pill

    property bool isPlaying: false
    property int layerCount: 0
    // Playing with nothing to hear it on, while the device is tried again.
    property bool deviceMissing: false
    readonly property bool lit: isPlaying && layerCount > 0 && !deviceMissing
    readonly property alias text: label.text

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 32
    radius: 18
    color: lit ? AppTheme.accentTint : AppTheme.canvas
    border.width: 1
    border.color: lit ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.3) : AppTheme.cardBorder

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: pill.lit ? AppTheme.accent : AppTheme.hairline
        }
        TavrinText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: !pill.isPlaying ? qsTr("PAUSED")
                                : pill.deviceMissing ? qsTr("No sound device — retrying")
                                                     : pill.layerCount + qsTr(" LAYERS ACTIVE")
            textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 10.5, 700), 0.5)
            color: pill.lit ? AppTheme.accent : AppTheme.mutedInk
        }
    }
}
