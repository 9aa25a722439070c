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
    readonly property string text: !isPlaying ? qsTr("PAUSED")
                                             : deviceMissing ? qsTr("No sound device — retrying")
                                                             : layerCount + qsTr(" LAYERS ACTIVE")
    // Where room is short: the dot, with the number of layers while they play.
    property bool compact: false
    readonly property string shortText: isPlaying && !deviceMissing ? String(layerCount) : ""
    // The width of either form, whichever is shown, so that the host can choose without a loop.
    readonly property real fullWidth: formWidth(fullMetrics.advanceWidth)
    readonly property real compactWidth: formWidth(shortText === "" ? 0 : shortMetrics.advanceWidth)

    function formWidth(textWidth) {
        return dot.width + (textWidth > 0 ? row.spacing + Math.ceil(textWidth) : 0) + 28
    }

    implicitWidth: compact ? compactWidth : fullWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: text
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
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 7
            height: 7
            radius: 3.5
            color: pill.lit ? AppTheme.accent : AppTheme.hairline
        }
        TavrinText {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: pill.compact ? pill.shortText : pill.text
            textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 10.5, 700), 0.5)
            color: pill.lit ? AppTheme.accent : AppTheme.mutedInk
        }
    }

    TextMetrics {
        id: fullMetrics
        font: label.font
        text: pill.text
    }
    TextMetrics {
        id: shortMetrics
        font: label.font
        text: pill.shortText
    }
}
