import QtQuick
import Tavrin

// The timer, randomize and settings buttons of both home headers.
Row {
    id: buttons

    required property Item home // the HomeView
    readonly property HomeViewModel viewModel: home.viewModel
    // A timer is set and has at least a second left.
    readonly property bool timerRunning: viewModel.timers.isTimerActive && viewModel.timers.timerRemainingSeconds >= 1

    TavrinCapsuleButton {
        objectName: "timerButton"
        glyph: 60016
        label: buttons.viewModel.timers.sleepTimerFormatted
        capsuleVariant: buttons.timerRunning ? CapsuleButtonVariant.Subtle : CapsuleButtonVariant.Surface
        onClicked: buttons.home.showTimerDialog()
    }
    TavrinCapsuleButton {
        objectName: "randomizeButton"
        glyph: 61440
        capsuleVariant: CapsuleButtonVariant.Surface
        tooltip: qsTr("Randomize Soundscape")
        onClicked: buttons.viewModel.randomizeMix()
    }
    TavrinCapsuleButton {
        objectName: "settingsButton"
        glyph: 60192
        capsuleVariant: CapsuleButtonVariant.Surface
        tooltip: qsTr("Settings")
        onClicked: buttons.home.showSettings()
    }
}
