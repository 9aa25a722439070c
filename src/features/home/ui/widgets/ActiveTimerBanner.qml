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

        // The clear button sits beside the texts where they keep their whole width, else under them.
        GridLayout {
            id: top
            readonly property bool roomy: width - badge.width - 2 * columnSpacing - clear.implicitWidth
                                          >= Math.ceil(Math.max(title.implicitWidth, subtitle.implicitWidth))
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 12
            rowSpacing: 10
            Rectangle {
                id: badge
                Layout.row: 0
                Layout.column: 0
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
                Layout.row: 0
                Layout.column: 1
                Layout.fillWidth: true
                spacing: 1
                TavrinText {
                    id: title
                    objectName: "bannerTitle"
                    Layout.fillWidth: true
                    text: banner.timers.activeTimerTitle
                    textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 14, 700)
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
                TavrinText {
                    id: subtitle
                    objectName: "bannerSubtitle"
                    Layout.fillWidth: true
                    text: banner.timers.activeTimerSubtitle
                    textStyle: AppTypography.adjusted(AppTypography.bodySmall, 12, 600)
                    color: AppTheme.accent
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }
            TavrinButton {
                id: clear
                objectName: "clearTimerButton"
                Layout.row: top.roomy ? 0 : 1
                Layout.column: top.roomy ? 2 : 1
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
