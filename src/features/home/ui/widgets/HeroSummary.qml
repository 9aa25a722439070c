import QtQuick
import Tavrin.Types

// What both hero forms say about the mix: its title and subtitle, whether it is lit (playing with at
// least one layer) and whether the master is effectively silent.
QtObject {
    id: summary

    required property HomeViewModel viewModel
    required property AppLocalizations localizations

    readonly property int layerCount: viewModel.activeBiomeCount
    readonly property bool lit: viewModel.isPlaying && layerCount > 0
    readonly property bool effectivelyMuted: viewModel.isMasterMuted || viewModel.masterVolume === 0
    // The built-in preset the mix still matches; read again when the language changes, for its texts.
    readonly property var activePreset: {
        summary.localizations.languageCode
        const id = viewModel.activePresetId
        return viewModel.presets.find(preset => preset.id === id) || null
    }
    // A saved mix in force goes by its own name and subtitle.
    readonly property string title: activePreset ? activePreset.name
                                                 : viewModel.activeMixName !== "" ? viewModel.activeMixName
                                                 : layerCount > 0 ? qsTr("%1 Mix").arg(viewModel.activeBiomes.firstLabel)
                                                                  : qsTr("Silence in Focus")
    readonly property string subtitle: activePreset ? activePreset.subtitle
                                                    : viewModel.activeMixName !== "" ? viewModel.activeMixSubtitle
                                                    : layerCount > 0 ? layerCount + qsTr(" active sound elements orbiting")
                                                                     : qsTr("Select sounds or choose an atmosphere below")
}
