import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The desktop header: the workspace (icon, label, the preset chip on Atmosphere, description) on the
// left; status, timer, randomize and settings on the right.
Rectangle {
    id: header

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    required property int currentMode
    required property var mode // the current entry of StageModes.items
    // The built-in preset the mix still matches; read again when the language changes, for its name.
    readonly property var activePreset: {
        header.localizations.languageCode
        const id = viewModel.activePresetId
        return viewModel.presets.find(preset => preset.id === id) || null
    }
    // The preset's name in the language in force, else a saved mix's own name.
    readonly property string mixName: activePreset ? activePreset.name : viewModel.activeMixName
    readonly property bool showsPresetChip: currentMode === StageMode.Soundscapes && mixName !== ""

    signal timerRequested
    signal settingsRequested

    implicitHeight: 76
    color: AppTheme.surface

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 42
            Layout.preferredHeight: 42
            radius: 12
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: header.mode ? header.mode.icon : 0
                size: 21
                color: AppTheme.accent
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                TavrinText {
                    objectName: "workspaceLabel"
                    // Layouts round widths down; a fractional natural width would elide the label.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: header.mode ? header.mode.label : ""
                    textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Rectangle {
                    id: chip
                    objectName: "presetChip"
                    visible: header.showsPresetChip
                    Layout.preferredWidth: chipText.implicitWidth + 18
                    Layout.preferredHeight: 22
                    radius: 11
                    color: AppTheme.accentTint
                    TavrinText {
                        id: chipText
                        objectName: "presetChipText"
                        anchors.centerIn: parent
                        text: header.mixName
                        textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                        color: AppTheme.accent
                    }
                }
            }
            TavrinText {
                Layout.fillWidth: true
                text: header.mode ? header.mode.description : ""
                textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            spacing: 10
            StatusPill {
                objectName: "statusPill"
                anchors.verticalCenter: parent.verticalCenter
                isPlaying: header.viewModel.isPlaying
                layerCount: header.viewModel.activeBiomeCount
                deviceMissing: header.viewModel.isSoundDeviceMissing
            }
            HeaderButtons {
                spacing: 10
                viewModel: header.viewModel
                onTimerRequested: header.timerRequested()
                onSettingsRequested: header.settingsRequested()
            }
        }
    }
}
