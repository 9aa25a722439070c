import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// The running timer at the top of the timer modal: its title and what is left, a clear button and a
// bar that shrinks as the time runs down.
Rectangle {
    id: banner

    required property TimerViewModel timers

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: Qt.rgba(AppTheme.accentTint.r, AppTheme.accentTint.g, AppTheme.accentTint.b, 0.6)
    border.width: 1
    border.color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 9
                color: AppTheme.accent
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.playerPlay
                    size: 16
                    color: AppTheme.onAccent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                TavrinText {
                    objectName: "bannerTitle"
                    Layout.fillWidth: true
                    text: banner.timers.activeTimerTitle
                    textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 14, 700)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    objectName: "bannerSubtitle"
                    Layout.fillWidth: true
                    text: banner.timers.activeTimerSubtitle
                    textStyle: AppTypography.adjusted(AppTypography.bodySmall, 12, 600)
                    color: AppTheme.accent
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TavrinButton {
                objectName: "clearTimerButton"
                label: qsTr("Clear Timer")
                glyph: Glyphs.x
                iconSize: 14
                variant: ButtonVariant.Destructive
                size: ButtonSize.Xs
                onClicked: banner.timers.clearTimer()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 4
            radius: 4
            color: AppTheme.hairline
            Rectangle {
                width: parent.width * banner.timers.timerProgress
                height: parent.height
                radius: 4
                color: AppTheme.accent
            }
        }
    }
}
