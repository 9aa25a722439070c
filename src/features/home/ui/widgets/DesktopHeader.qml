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

    // Beside the status pill at full length, the title and the description need this much room; short
    // of it the pill shows its short form and the description runs on under the buttons, on two lines
    // if it must. The preset chip shows where the title leaves it room.
    readonly property real besideRoom: grid.width - icon.width - 2 * grid.columnSpacing - buttons.implicitWidth
                                       - status.spacing
    readonly property bool compact: besideRoom - statusPill.fullWidth < Math.max(Math.ceil(title.implicitWidth),
                                                                                 description.implicitWidth)
    readonly property bool chipFits: besideRoom - (compact ? statusPill.compactWidth : statusPill.fullWidth)
                                     >= Math.ceil(title.implicitWidth) + 10 + chip.implicitWidth

    implicitHeight: Math.max(76, grid.implicitHeight + 2 * 8)
    color: AppTheme.surface

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        columns: 3
        columnSpacing: 16
        rowSpacing: header.compact ? 4 : 2

        Rectangle {
            id: icon
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: 2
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

        RowLayout {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: header.compact ? Qt.AlignVCenter : Qt.AlignBottom
            spacing: 10
            TavrinText {
                id: title
                objectName: "workspaceLabel"
                // Layouts round widths down; a fractional natural width would elide the label.
                Layout.preferredWidth: Math.ceil(implicitWidth)
                text: header.mode ? header.mode.label : ""
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                id: chip
                objectName: "presetChip"
                visible: header.showsPresetChip && header.chipFits
                implicitWidth: chipText.implicitWidth + 18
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
            Item {
                Layout.fillWidth: true
            }
        }

        Row {
            id: status
            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: header.compact ? 1 : 2
            Layout.alignment: Qt.AlignVCenter
            spacing: 10
            StatusPill {
                id: statusPill
                objectName: "statusPill"
                anchors.verticalCenter: parent.verticalCenter
                compact: header.compact
                isPlaying: header.viewModel.isPlaying
                layerCount: header.viewModel.activeBiomeCount
                deviceMissing: header.viewModel.isSoundDeviceMissing
            }
            HeaderButtons {
                id: buttons
                spacing: 10
                viewModel: header.viewModel
                onTimerRequested: header.timerRequested()
                onSettingsRequested: header.settingsRequested()
            }
        }

        TavrinText {
            id: description
            objectName: "workspaceDescription"
            Layout.row: 1
            Layout.column: 1
            Layout.columnSpan: header.compact ? 2 : 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: header.mode ? header.mode.description : ""
            textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
