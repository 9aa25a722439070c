pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The desktop layout's right column: one card per layer that plays, with the mix's save and clear
// actions in the header; a quiet empty state when nothing plays. It keeps no state of its own.
Rectangle {
    id: panel

    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
    readonly property int layerCount: viewModel.activeBiomeCount

    // The save-mix dialog and the clear confirmation belong to the home view.
    signal saveRequested()
    signal clearRequested()
    signal exportRequested()

    color: AppTheme.surface

    MixSummary {
        id: summary
        viewModel: panel.viewModel
    }

    Rectangle {
        width: 1
        height: parent.height
        color: AppTheme.cardBorder
        z: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 1
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 10
            Rectangle {
                implicitWidth: 32
                implicitHeight: 32
                radius: 9
                color: AppTheme.accentTint
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.adjustmentsHorizontal
                    size: 16
                    color: AppTheme.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Active Mix")
                    textStyle: AppTypography.adjusted(AppTypography.titleMedium, 14.5, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    objectName: "layerCountText"
                    Layout.fillWidth: true
                    text: panel.layerCount + qsTr(" layers running")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Row {
                visible: panel.layerCount > 0
                spacing: 2
                TavrinIconButton {
                    objectName: "panelSaveMixButton"
                    side: 30
                    glyph: Glyphs.bookmark
                    iconSize: 15
                    iconColor: AppTheme.accent
                    variant: ButtonVariant.Ghost
                    tooltip: qsTr("Save mix as playlist")
                    onClicked: panel.saveRequested()
                }
                TavrinIconButton {
                    objectName: "panelExportButton"
                    side: 30
                    glyph: Glyphs.download
                    iconSize: 15
                    iconColor: AppTheme.accent
                    variant: ButtonVariant.Ghost
                    tooltip: qsTr("Export as audio…")
                    shortcut: "Ctrl+E"
                    onClicked: panel.exportRequested()
                }
                TavrinIconButton {
                    objectName: "panelCopyLinkButton"
                    side: 30
                    glyph: Glyphs.link
                    iconSize: 15
                    iconColor: AppTheme.mutedInk
                    variant: ButtonVariant.Ghost
                    tooltip: qsTr("Copy mix link")
                    onClicked: panel.playlistViewModel.links.copyActiveMixLink()
                }
                TavrinIconButton {
                    objectName: "clearMixButton"
                    side: 30
                    glyph: Glyphs.trash
                    iconSize: 15
                    iconColor: AppTheme.mutedInk
                    variant: ButtonVariant.Ghost
                    tooltip: qsTr("Clear all active sounds")
                    onClicked: panel.clearRequested()
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.cardBorder
        }

        ListView {
            id: layers
            objectName: "layerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: panel.layerCount > 0
            clip: true
            spacing: 10
            topMargin: 14
            bottomMargin: 14
            boundsBehavior: Flickable.StopAtBounds
            model: panel.viewModel.activeBiomes
            T.ScrollBar.vertical: AppScrollBar {}
            delegate: LayerCard {
                x: 14
                width: layers.width - 28
                viewModel: panel.viewModel
                anySolo: summary.hasSolo
                objectName: "layerCard_" + biomeId
            }
        }

        ColumnLayout {
            objectName: "emptyMix"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            visible: panel.layerCount === 0
            spacing: 0
            Item { Layout.fillHeight: true }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 52
                implicitHeight: 52
                radius: 26
                color: AppTheme.canvas
                border.width: 1
                border.color: AppTheme.cardBorder
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: Glyphs.musicOff
                    size: 24
                    color: AppTheme.mutedInk
                }
            }
            TavrinText {
                Layout.fillWidth: true
                Layout.topMargin: 14
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No sounds playing")
                textStyle: AppTypography.adjusted(AppTypography.actionMedium, 14, 600)
                wrapMode: Text.Wrap
            }
            TavrinText {
                Layout.fillWidth: true
                Layout.topMargin: 6
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Activate sounds from atmosphere or select a preset")
                textStyle: AppTypography.caption
                wrapMode: Text.Wrap
            }
            Item { Layout.fillHeight: true }
        }
    }
}
