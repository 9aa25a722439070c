import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Stands in for the timer modal until it exists: the running timer, a few quick countdowns and a way
// to clear it.
T.Popup {
    id: dialog

    property HomeViewModel viewModel

    parent: T.Overlay.overlay
    modal: true
    // Keys go to the open modal: Escape closes it, and nothing reaches the mix behind it.
    focus: true
    dim: true
    anchors.centerIn: parent
    width: Math.min(400, (parent ? parent.width : 400) - 40)
    padding: 24
    implicitHeight: contentHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 240; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 240; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 160; easing.type: Easing.InCubic }
    }

    background: Item {
        BoxShadow {
            anchors.fill: parent
            shadow: ShadowSet.Modal
            radius: 22
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: AppTheme.surface
            border.width: 1
            border.color: AppTheme.cardBorder
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 10
                color: AppTheme.accentTint
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.clock
                    size: 19
                    color: AppTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                TavrinText {
                    text: dialog.viewModel ? dialog.viewModel.timers.activeTimerTitle : ""
                    textStyle: AppTypography.adjusted(AppTypography.titleMedium, 17, 700)
                }
                TavrinText {
                    text: dialog.viewModel ? dialog.viewModel.timers.activeTimerSubtitle : ""
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
                }
            }
            TavrinCloseButton {
                variant: ButtonVariant.Ghost
                onClicked: dialog.close()
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [5, 15, 25, 60]
                delegate: TavrinCapsuleButton {
                    required property int modelData
                    label: modelData + qsTr(" min")
                    capsuleVariant: CapsuleButtonVariant.Surface
                    onClicked: {
                        dialog.viewModel.timers.startPredefinedCountdown(modelData * 60)
                        dialog.close()
                    }
                }
            }
        }

        TavrinButton {
            Layout.alignment: Qt.AlignRight
            visible: dialog.viewModel && dialog.viewModel.timers.isTimerActive
            label: qsTr("Clear Timer")
            variant: ButtonVariant.Outline
            size: ButtonSize.Sm
            onClicked: {
                dialog.viewModel.timers.clearTimer()
                dialog.close()
            }
        }
    }
}
