import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The glowing orb: three accent circles that grow and shrink together with the breath, and the
// seconds left in the phase over them, unscaled.
Item {
    id: orb

    required property real diameter
    required property real breath
    required property int countdown
    required property real countdownSize

    implicitWidth: diameter
    implicitHeight: diameter

    Item {
        anchors.fill: parent
        scale: orb.breath

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.12)
        }
        Rectangle {
            anchors.centerIn: parent
            width: 0.85 * orb.diameter
            height: width
            radius: width / 2
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.22)
        }
        BoxShadow {
            anchors.fill: core
            radius: width / 2
            shadow: ShadowSet.OrbGlow
        }
        Rectangle {
            id: core
            anchors.centerIn: parent
            width: 0.68 * orb.diameter
            height: width
            radius: width / 2
            color: AppTheme.accent
        }
    }

    TavrinText {
        objectName: "breathingCountdown"
        anchors.centerIn: parent
        text: orb.countdown
        textStyle: AppTypography.adjusted(AppTypography.displayLarge, orb.countdownSize, 700)
        color: AppTheme.onAccent
    }
}
