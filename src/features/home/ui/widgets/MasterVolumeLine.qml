import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// Master mute, the master waveform and the level: "Muted" while the master is silent by flag or by a
// volume of 0.
RowLayout {
    id: line

    required property HomeViewModel viewModel
    required property bool lit
    required property bool effectivelyMuted
    property real glyphSize: 16
    property real scrubberHeight: 28
    property real barWidth: 3.2
    property real barSpacing: 2.8
    property real labelWidth: 38
    property real labelSize: 11
    property real labelGap: 6

    spacing: 6

    TavrinIconButton {
        objectName: "masterMuteButton"
        side: 26
        iconSize: line.glyphSize
        variant: ButtonVariant.Ghost
        glyph: line.effectivelyMuted ? Glyphs.volume3 : Glyphs.volume
        iconColor: line.effectivelyMuted ? AppTheme.accent : AppTheme.mutedInk
        tooltip: line.effectivelyMuted ? "Unmute master" : "Mute master"
        onClicked: line.viewModel.toggleMasterMute()
    }
    TavrinWaveformScrubber {
        objectName: "masterScrubber"
        Layout.fillWidth: true
        Layout.preferredHeight: line.scrubberHeight
        value: line.effectivelyMuted ? 0 : line.viewModel.masterVolume
        barWidth: line.barWidth
        barSpacing: line.barSpacing
        seed: 555
        isAnimating: line.lit && !line.effectivelyMuted
        onMoved: v => line.viewModel.setMasterVolume(v)
    }
    TavrinText {
        objectName: "masterLevel"
        Layout.leftMargin: line.labelGap - line.spacing
        Layout.preferredWidth: line.labelWidth
        horizontalAlignment: Text.AlignRight
        text: line.effectivelyMuted ? "Muted" : Math.round(line.viewModel.masterVolume * 100) + "%"
        textStyle: AppTypography.adjusted(AppTypography.caption, line.labelSize, 600)
        color: line.effectivelyMuted ? AppTheme.mutedInk : AppTheme.accent
    }
}
