import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types

// The mobile hero: what plays, its status, play/pause on the breathing aura, the layers and the master.
Item {
    id: hero

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    property real ambientPulse: 0

    readonly property HeroSummary summary: HeroSummary {
        viewModel: hero.viewModel
        localizations: hero.localizations
    }

    implicitHeight: column.implicitHeight + 44

    BoxShadow {
        anchors.fill: parent
        radius: 28
        shadow: ShadowSet.Soft
    }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.cardBorder
    }

    Item {
        anchors.fill: parent
        clip: true

        ColumnLayout {
            id: column
            x: 22
            y: 22
            width: parent.width - 44
            spacing: 0

            HeroStatusPill {
                objectName: "heroStatusPill"
                isPlaying: hero.viewModel.isPlaying
                layerCount: hero.summary.layerCount
                deviceMissing: hero.viewModel.isSoundDeviceMissing
            }
            RowLayout {
                Layout.topMargin: 16
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    TavrinText {
                        objectName: "heroTitle"
                        Layout.fillWidth: true
                        text: hero.summary.title
                        textStyle: AppTypography.adjusted(AppTypography.displayMedium, 22, 600)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    TavrinText {
                        objectName: "heroSubtitle"
                        Layout.fillWidth: true
                        text: hero.summary.subtitle
                        textStyle: AppTypography.bodySmall
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                HeroTransportButton {
                    viewModel: hero.viewModel
                    side: 54
                    glyphSize: 24
                    pulse: hero.ambientPulse
                    lit: hero.summary.lit
                }
            }
            LayerChipRow {
                Layout.topMargin: 20
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                visible: hero.summary.layerCount > 0
                viewModel: hero.viewModel
            }
            MasterVolumeLine {
                Layout.topMargin: hero.summary.layerCount > 0 ? 14 : 20
                Layout.fillWidth: true
                viewModel: hero.viewModel
                lit: hero.summary.lit
                effectivelyMuted: hero.summary.effectivelyMuted
            }
        }
    }
}
