import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// The console's master bus: the master volume as a number and as a waveform scrubber, beside a speaker
// that is struck through while the master is silent.
Rectangle {
    id: panel

    required property real masterVolume
    property bool isMuted: false
    property bool isAnimating: true

    signal masterVolumeMoved(real volume)

    implicitHeight: column.implicitHeight + 2 * 18
    radius: AppTheme.cardRadius
    color: AppTheme.canvas
    border.width: 1
    border.color: AppTheme.cardBorder

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 18
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 10
                color: AppTheme.accent
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.adjustments
                    size: 18
                    color: AppTheme.onAccent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Master Bus")
                    textStyle: AppTypography.actionLarge
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Main output gain & headroom")
                    textStyle: AppTypography.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TavrinText {
                objectName: "masterPercent"
                text: Math.round(panel.masterVolume * 100) + "%"
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
                color: AppTheme.accent
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            TavrinGlyph {
                objectName: "masterSpeaker"
                glyph: panel.isMuted || panel.masterVolume === 0 ? Glyphs.volume3 : Glyphs.volume
                size: 20
                color: AppTheme.ink
            }
            TavrinWaveformScrubber {
                objectName: "masterScrubber"
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                value: panel.masterVolume
                barWidth: 3.2
                barSpacing: 2.6
                isAnimating: panel.isAnimating
                seed: 42
                onMoved: v => panel.masterVolumeMoved(v)
            }
        }
    }
}
