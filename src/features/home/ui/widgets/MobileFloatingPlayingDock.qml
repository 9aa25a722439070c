pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The mobile layout's floating bar: master mute, what plays with the master volume, and play/pause on
// its aura. It lies over the workspace, frosted: a blur of what is behind it under near-opaque white.
// The software renderer draws no shader effects, so there the bar is the plain translucent white.
Item {
    id: dock

    required property HomeViewModel viewModel
    required property real ambientPulse
    // What the bar floats over; its part behind the bar is blurred.
    property Item backdrop: null

    readonly property bool lit: viewModel.isPlaying && viewModel.activeBiomeCount > 0
    readonly property bool muted: viewModel.isMasterMuted || viewModel.masterVolume === 0
    readonly property bool blurs: backdrop !== null && GraphicsInfo.api !== GraphicsInfo.Software

    implicitHeight: 60

    MixSummary {
        id: summary
        viewModel: dock.viewModel
    }

    BoxShadow {
        anchors.fill: parent
        shadow: dock.lit ? ShadowSet.DockLit : ShadowSet.Dock
        radius: 22
        duration: 200
    }

    // The backdrop blur, kept inside the rounded bar.
    Item {
        anchors.fill: parent
        visible: dock.blurs && dock.visible && dock.opacity > 0
        layer.enabled: visible
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: dock.width
                height: dock.height
                radius: 22
            }
        }
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            visible: false
            sourceItem: parent.visible ? dock.backdrop : null
            // Follows the bar as it slides in and out.
            sourceRect: {
                dock.x
                dock.y
                return dock.backdrop ? dock.mapToItem(dock.backdrop, 0, 0, dock.width, dock.height)
                                     : Qt.rect(0, 0, 0, 0)
            }
            // A quarter of the size is plenty under a blur this wide, and four times cheaper.
            textureSize.width: Math.max(1, Math.round(dock.width / 4))
            textureSize.height: Math.max(1, Math.round(dock.height / 4))
        }
        FastBlur {
            anchors.fill: parent
            source: behind
            radius: 40
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(1, 1, 1, 0.94)
        border.width: 1
        border.color: dock.lit ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35)
                               : AppTheme.cardBorder
        Behavior on border.color { ColorAnimation { duration: 200 } }
    }

    // The bar takes every click and hover that lands on it, so nothing beneath reacts through it.
    // The wheel still scrolls the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        TavrinIconButton {
            objectName: "dockMasterMute"
            side: 36
            variant: ButtonVariant.Ghost
            glyph: dock.muted ? Glyphs.volume3 : Glyphs.volume
            iconSize: 18
            iconColor: dock.muted ? AppTheme.accent : AppTheme.mutedInk
            tooltip: dock.muted ? "Unmute master" : "Mute master"
            onClicked: dock.viewModel.toggleMasterMute()
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Rectangle {
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: 3
                    color: dock.lit ? AppTheme.accent : AppTheme.hairline
                }
                TavrinText {
                    objectName: "dockTitle"
                    Layout.fillWidth: true
                    text: summary.title
                    textStyle: AppTypography.adjusted(AppTypography.actionSmall, 12, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    objectName: "dockLevel"
                    text: dock.muted ? "Muted" : Math.round(dock.viewModel.masterVolume * 100) + "%"
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
                    color: dock.muted ? AppTheme.mutedInk : AppTheme.accent
                }
            }
            TavrinWaveformScrubber {
                objectName: "dockMasterVolume"
                Layout.fillWidth: true
                Layout.preferredHeight: 18
                value: dock.muted ? 0 : dock.viewModel.masterVolume
                barWidth: 2.8
                barSpacing: 2.2
                seed: 555
                isAnimating: dock.lit && !dock.muted
                onMoved: v => dock.viewModel.setMasterVolume(v)
            }
        }
        // The aura spills past the bar's edge; it repaints only while the dock is shown.
        HeroTransportButton {
            objectName: "dockTransport"
            Layout.leftMargin: 10
            viewModel: dock.viewModel
            side: 40
            glyphSize: 18
            pulse: dock.ambientPulse
            lit: dock.lit
        }
    }
}
