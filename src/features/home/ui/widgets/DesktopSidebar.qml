pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The desktop layout's left column: the brand, the workspaces, the built-in presets and the timer card
// in a list, and the transport and master controls pinned at the foot. It keeps no state of its own.
Rectangle {
    id: sidebar

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    required property var modes // StageModes.items
    required property int currentMode

    signal modeSelected(int mode)
    signal timerRequested()

    color: AppTheme.surface

    component SectionLabel: TavrinText {
        Layout.leftMargin: 8
        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 10.5, 700), 0.8)
    }

    // A row of the list: rounded, pressable by mouse, keyboard and assistive technology, announced as on
    // while it is the current one.
    component ListRow: TavrinPressable {
        id: row
        property bool current: false
        property color fill: "transparent"
        property color borderColor: "transparent"

        Layout.fillWidth: true
        label: text
        isToggle: true
        isOn: current
        focusRingRadius: 18
        background: Rectangle {
            radius: 18
            color: row.fill
            border.width: 1
            border.color: row.borderColor
            Behavior on color { ColorAnimation { duration: 180 } }
            Behavior on border.color { ColorAnimation { duration: 180 } }
        }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: AppTheme.cardBorder
        z: 1
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.rightMargin: 1
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 76
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 12
            ProductMark {
                radius: 11
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                TavrinText {
                    Layout.fillWidth: true
                    text: "Tavrin"
                    textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.titleMedium, 18, 700), -0.3)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    Layout.fillWidth: true
                    text: qsTr("Spatial Sound Sanctuary")
                    textStyle: AppTypography.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.cardBorder
        }

        Flickable {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: listColumn.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: TavrinScrollbar { thumbVisibility: false }

            ColumnLayout {
                id: listColumn
                x: 14
                y: 16
                width: list.width - 28
                spacing: 4

                SectionLabel {
                    Layout.bottomMargin: 4
                    text: qsTr("WORKSPACES")
                }
                Repeater {
                    model: sidebar.modes
                    delegate: ListRow {
                        id: modeRow
                        required property var modelData // a workspace: { value, name, label, … }
                        objectName: "sidebarMode_" + modelData.name
                        current: modelData.value === sidebar.currentMode
                        text: modelData.label
                        implicitHeight: 44
                        leftPadding: 14
                        rightPadding: 14
                        fill: current ? AppTheme.accentTint : "transparent"
                        borderColor: current ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.3)
                                             : "transparent"
                        onClicked: sidebar.modeSelected(modelData.value)
                        contentItem: RowLayout {
                            spacing: 12
                            TavrinGlyph {
                                glyph: modeRow.modelData.icon
                                size: 18
                                color: modeRow.current ? AppTheme.accent : AppTheme.mutedInk
                            }
                            TavrinText {
                                Layout.fillWidth: true
                                text: modeRow.text
                                textStyle: AppTypography.adjusted(AppTypography.actionMedium, 14,
                                                                  modeRow.current ? 600 : 500)
                                color: modeRow.current ? AppTheme.accent : AppTheme.ink
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Rectangle {
                                visible: modeRow.current
                                implicitWidth: 6
                                implicitHeight: 6
                                radius: 3
                                color: AppTheme.accent
                            }
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 4
                    Layout.rightMargin: 8
                    SectionLabel {
                        Layout.fillWidth: true
                        text: qsTr("PRESETS")
                    }
                    TavrinText {
                        text: presetRepeater.count
                        textStyle: AppTypography.adjusted(AppTypography.caption, 10)
                    }
                }
                Repeater {
                    id: presetRepeater
                    // Read again when the language changes, for the names.
                    model: {
                        sidebar.localizations.languageCode
                        return sidebar.viewModel.presets
                    }
                    delegate: ListRow {
                        id: presetRow
                        required property var modelData // a preset of HomeViewModel.presets
                        objectName: "sidebarPreset_" + modelData.id
                        current: modelData.id === sidebar.viewModel.activePresetId
                        text: modelData.name
                        implicitHeight: 46
                        leftPadding: 8
                        rightPadding: 12
                        fill: current ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.08)
                                      : "transparent"
                        onClicked: {
                            sidebar.viewModel.applyPreset(modelData.id)
                            if (sidebar.currentMode !== StageMode.Soundscapes)
                                sidebar.modeSelected(StageMode.Soundscapes)
                        }
                        contentItem: RowLayout {
                            spacing: 10
                            Rectangle {
                                implicitWidth: 26
                                implicitHeight: 26
                                radius: 7
                                color: presetRow.current ? AppTheme.accent : AppTheme.canvas
                                TavrinGlyph {
                                    anchors.centerIn: parent
                                    glyph: presetRow.modelData.icon
                                    size: 13
                                    color: presetRow.current ? AppTheme.onAccent : AppTheme.mutedInk
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                TavrinText {
                                    Layout.fillWidth: true
                                    text: presetRow.text
                                    textStyle: AppTypography.adjusted(AppTypography.caption, 12.5,
                                                                      presetRow.current ? 600 : 500)
                                    color: presetRow.current ? AppTheme.accent : AppTheme.ink
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                TavrinText {
                                    Layout.fillWidth: true
                                    text: presetRow.modelData.biomeIds.length + qsTr(" layers")
                                    textStyle: AppTypography.adjusted(AppTypography.caption, 10)
                                    maximumLineCount: 1
                                }
                            }
                            TavrinGlyph {
                                visible: presetRow.current
                                glyph: Glyphs.check
                                size: 14
                                color: AppTheme.accent
                            }
                        }
                    }
                }

                SidebarTimerCard {
                    objectName: "sidebarTimerCard"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    timers: sidebar.viewModel.timers
                    onTimerRequested: sidebar.timerRequested()
                }
            }
        }

        SidebarFooter {
            Layout.fillWidth: true
            viewModel: sidebar.viewModel
        }
    }
}
