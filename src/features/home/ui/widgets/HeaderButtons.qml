import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The timer, randomize and settings buttons of both home headers.
Row {
    id: buttons

    required property HomeViewModel viewModel
    // A timer is set and has at least a second left.
    signal timerRequested
    signal settingsRequested

    readonly property bool timerRunning: viewModel.timers.isTimerActive && viewModel.timers.timerRemainingSeconds >= 1

    TavrinCapsuleButton {
        objectName: "timerButton"
        glyph: Glyphs.clock
        label: buttons.viewModel.timers.sleepTimerFormatted
        easesWidth: false
        capsuleVariant: buttons.timerRunning ? CapsuleButtonVariant.Subtle : CapsuleButtonVariant.Surface
        shortcut: "Ctrl+T"
        onClicked: buttons.timerRequested()
    }
    TavrinCapsuleButton {
        objectName: "randomizeButton"
        glyph: Glyphs.arrowsShuffle
        capsuleVariant: CapsuleButtonVariant.Surface
        tooltip: qsTr("Randomize Soundscape")
        onClicked: buttons.viewModel.randomizeMix()
    }
    TavrinCapsuleButton {
        objectName: "settingsButton"
        glyph: Glyphs.settings
        capsuleVariant: CapsuleButtonVariant.Surface
        tooltip: qsTr("Settings")
        shortcut: "Ctrl+,"
        onClicked: buttons.settingsRequested()
    }
}
