import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The desktop hero, pinned at the top of the atmosphere page. Scrolling pushes it in from 236 to 74
// pixels: the full card fades out and rises while a one-line bar fades in, and the card's corners,
// insets, border and shadow ease towards the bar's.
Item {
    id: header

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    property real ambientPulse: 0
    property alias shrinkOffset: collapse.shrinkOffset

    readonly property HeroSummary summary: HeroSummary {
        viewModel: header.viewModel
        localizations: header.localizations
    }

    implicitHeight: collapse.extent

    HeroCollapse {
        id: collapse
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.canvas
    }

    Item {
        id: card
        x: 28
        y: collapse.topInset
        width: parent.width - 56
        height: parent.height - collapse.topInset - collapse.bottomInset

        BoxShadow {
            anchors.fill: parent
            radius: collapse.cornerRadius
            shadow: collapse.raisedShadow ? ShadowSet.Panel : ShadowSet.Soft
            duration: 140
        }
        Rectangle {
            anchors.fill: parent
            radius: collapse.cornerRadius
            color: AppTheme.surface
            border.width: 1
            border.color: collapse.accentBorder ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.25)
                                                : AppTheme.cardBorder
        }

        Item {
            anchors.fill: parent
            clip: true

            Item {
                id: expanded
                objectName: "heroExpanded"
                width: parent.width
                height: 200
                y: -collapse.expandedShift
                visible: collapse.expandedShown
                opacity: collapse.expandedOpacity
                enabled: collapse.expandedTakesInput

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 22
                    anchors.rightMargin: 22
                    anchors.topMargin: 16
                    anchors.bottomMargin: 16
                    spacing: 0

                    HeroStatusPill {
                        objectName: "heroStatusPill"
                        isPlaying: header.viewModel.isPlaying
                        layerCount: header.summary.layerCount
                        deviceMissing: header.viewModel.isSoundDeviceMissing
                    }
                    Item { Layout.fillHeight: true }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            TavrinText {
                                objectName: "heroTitle"
                                Layout.fillWidth: true
                                text: header.summary.title
                                textStyle: AppTypography.adjusted(AppTypography.displayMedium, 22, 600)
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            TavrinText {
                                objectName: "heroSubtitle"
                                Layout.fillWidth: true
                                text: header.summary.subtitle
                                textStyle: AppTypography.bodySmall
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        HeroTransportButton {
                            viewModel: header.viewModel
                            side: 50
                            glyphSize: 22
                            pulse: header.ambientPulse
                            lit: header.summary.lit
                        }
                    }
                    Item {
                        Layout.fillHeight: true
                        visible: chips.visible
                    }
                    LayerChipRow {
                        id: chips
                        Layout.fillWidth: true
                        Layout.preferredHeight: 28
                        visible: header.summary.layerCount > 0
                        viewModel: header.viewModel
                        chipPaddingH: 9
                        chipPaddingV: 3
                        iconSize: 13
                        textSize: 11
                    }
                    Item { Layout.fillHeight: true }
                    MasterVolumeLine {
                        Layout.fillWidth: true
                        viewModel: header.viewModel
                        lit: header.summary.lit
                        effectivelyMuted: header.summary.effectivelyMuted
                        glyphSize: 15
                        scrubberHeight: 24
                        labelWidth: 36
                    }
                }
            }

            Item {
                id: collapsed
                objectName: "heroCollapsed"
                width: parent.width
                height: parent.height
                y: collapse.collapsedShift
                visible: collapse.collapsedShown
                opacity: collapse.collapsedOpacity
                enabled: collapse.collapsedTakesInput

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    spacing: 0

                    Rectangle {
                        Layout.preferredWidth: 8
                        Layout.preferredHeight: 8
                        radius: 4
                        color: header.summary.lit ? AppTheme.accent : AppTheme.hairline
                    }
                    TavrinText {
                        objectName: "heroCollapsedTitle"
                        Layout.leftMargin: 10
                        Layout.maximumWidth: 160
                        text: header.summary.title
                        textStyle: AppTypography.adjusted(AppTypography.titleMedium, 14, 700)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        Layout.leftMargin: 8
                        visible: header.summary.layerCount > 0
                        Layout.preferredWidth: activeText.implicitWidth + 12
                        Layout.preferredHeight: activeText.implicitHeight + 4
                        radius: 6
                        color: AppTheme.accentTint
                        TavrinText {
                            id: activeText
                            anchors.centerIn: parent
                            text: header.summary.layerCount + " ACTIVE"
                            textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 9.5, 700), 0.3)
                            color: AppTheme.accent
                        }
                    }
                    MasterVolumeLine {
                        Layout.leftMargin: 16
                        Layout.fillWidth: true
                        viewModel: header.viewModel
                        lit: header.summary.lit
                        effectivelyMuted: header.summary.effectivelyMuted
                        glyphSize: 14
                        scrubberHeight: 20
                        barWidth: 2.8
                        barSpacing: 2.2
                        labelWidth: 32
                        labelSize: 10.5
                        labelGap: 8
                    }
                    HeroTransportButton {
                        Layout.leftMargin: 14
                        viewModel: header.viewModel
                        side: 36
                        glyphSize: 16
                        showsAura: false
                    }
                }
            }
        }
    }
}
