import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// Every shared control on one page: each button variant in each size and shape, the pill buttons, the
// text field, cards at rest and under the pointer, the waveform and the sound icons.
Window {
    id: sheet

    // The centre of the card shot under the pointer.
    function hoverPoint() {
        return hoveredCard.mapToItem(sheet.contentItem, hoveredCard.width / 2, hoveredCard.height / 2)
    }
    readonly property var variants: [
        { value: ButtonVariant.DefaultStyle, name: "defaultStyle" },
        { value: ButtonVariant.Secondary, name: "secondary" },
        { value: ButtonVariant.Outline, name: "outline" },
        { value: ButtonVariant.Ghost, name: "ghost" },
        { value: ButtonVariant.Destructive, name: "destructive" }
    ]
    readonly property var sizes: [ButtonSize.Xs, ButtonSize.Sm, ButtonSize.DefaultSize, ButtonSize.Lg]
    readonly property var sounds: [
        "beehive", "birds", "chickens", "cows", "crickets", "crows", "frog", "owl", "seagulls", "sheep",
        "whale", "wolf", "woodpecker", "river", "bubbles"
    ]

    visible: true
    color: AppTheme.canvas

    component Caption: TavrinText {
        textStyle: AppTypography.caption
    }

    Flickable {
        anchors.fill: parent
        contentHeight: page.implicitHeight + 48
        AppScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: page
            x: 24
            y: 24
            width: sheet.width - 48
            spacing: 18

            TavrinText {
                text: "Controls"
                textStyle: AppTypography.displayLarge
            }

            GridLayout {
                columns: 8
                columnSpacing: 14
                rowSpacing: 14

                // One row per variant: its name, the four sizes, the circle shape with a badge, an
                // icon-only small button and a square icon button.
                Repeater {
                    model: sheet.variants.length * 8
                    delegate: Loader {
                        id: cell
                        required property int index
                        readonly property var entry: sheet.variants[Math.floor(index / 8)]
                        readonly property int column: index % 8
                        Layout.alignment: Qt.AlignVCenter
                        sourceComponent: column === 0 ? nameCell
                                       : column <= 4 ? sizedButton
                                       : column === 5 ? circleButton
                                       : column === 6 ? iconOnlyButton : iconButton
                        Component {
                            id: nameCell
                            Caption { text: cell.entry.name; width: 80 }
                        }
                        Component {
                            id: sizedButton
                            TavrinButton {
                                variant: cell.entry.value
                                size: sheet.sizes[cell.column - 1]
                                glyph: 60460
                                label: ["xs", "Small", "Default", "Large"][cell.column - 1]
                            }
                        }
                        Component {
                            id: circleButton
                            TavrinButton {
                                variant: cell.entry.value
                                shape: ButtonShape.Circle
                                label: "Mix"
                                badge: "3"
                                tooltip: "Active layers"
                            }
                        }
                        Component {
                            id: iconOnlyButton
                            TavrinButton {
                                variant: cell.entry.value
                                size: ButtonSize.Sm
                                glyph: 61190
                            }
                        }
                        Component {
                            id: iconButton
                            TavrinIconButton {
                                variant: cell.entry.value
                                glyph: 63100
                                side: 34
                                tooltip: "Favourite"
                            }
                        }
                    }
                }
            }

            RowLayout {
                spacing: 10
                TavrinCapsuleButton { capsuleVariant: CapsuleButtonVariant.Primary; label: "Selected"; glyph: 60460 }
                TavrinCapsuleButton { capsuleVariant: CapsuleButtonVariant.Subtle; label: "Sleep timer"; badge: "12:00" }
                TavrinCapsuleButton { capsuleVariant: CapsuleButtonVariant.Surface; label: "Nature"; badge: "14" }
                TavrinCapsuleButton { capsuleVariant: CapsuleButtonVariant.Ghost; label: "Ghost" }
                TavrinButton { label: "Disabled"; enabled: false; variant: ButtonVariant.Outline; size: ButtonSize.Sm }
                TavrinButton {
                    Layout.maximumWidth: 150
                    label: "A label far too long for its button"
                    glyph: 60460
                    badge: "9"
                    variant: ButtonVariant.Outline
                    size: ButtonSize.Sm
                }
                TavrinCloseButton {}
            }

            RowLayout {
                spacing: 16
                TavrinTextField {
                    id: focusedField
                    Layout.preferredWidth: 260
                    hintText: "Search sounds"
                    prefixGlyph: 60188
                    Component.onCompleted: forceActiveFocus()
                }
                TavrinTextField {
                    Layout.preferredWidth: 260
                    hintText: "Mix name"
                    text: "Rainy cabin evening"
                }
                ColumnLayout {
                    spacing: 4
                    Caption { text: "Waveform (value 0.6, seed 555, still / seed 42 breathing)" }
                    TavrinWaveformScrubber {
                        Layout.preferredWidth: 260
                        Layout.preferredHeight: 28
                        value: 0.6
                        seed: 555
                        barSpacing: 2.8
                    }
                    TavrinWaveformScrubber {
                        Layout.preferredWidth: 260
                        Layout.preferredHeight: 32
                        value: 0.4
                        seed: 42
                        isAnimating: true
                    }
                }
            }

            RowLayout {
                spacing: 20
                Repeater {
                    model: [
                        { label: "Resting", interactive: false, color: AppTheme.surface },
                        { label: "Hovered", interactive: true, color: AppTheme.surface },
                        { label: "Selected", interactive: true, color: AppTheme.accentTint }
                    ]
                    delegate: TavrinCard {
                        id: card
                        required property var modelData
                        required property int index
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 110
                        interactive: modelData.interactive
                        color: modelData.color
                        padding: 14
                        restingShadow: index === 2 ? ShadowSet.AccentGlow : ShadowSet.Soft
                        Component.onCompleted: if (index === 1) sheet.hoveredCardRef = card
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 4
                            TavrinText { text: card.modelData.label; textStyle: AppTypography.titleMedium }
                            TavrinText { text: "Warm rain on a tin roof"; textStyle: AppTypography.bodySmall }
                            SoundIcon { soundId: "river"; glyph: 60460; size: 19; color: AppTheme.accent }
                        }
                    }
                }
            }

            GridLayout {
                columns: 11
                columnSpacing: 18
                rowSpacing: 10
                Repeater {
                    model: sheet.sounds.concat(["cat-purring", "rain", "fireplace", "heart"])
                    delegate: ColumnLayout {
                        required property string modelData
                        required property int index
                        spacing: 4
                        SoundIcon {
                            Layout.alignment: Qt.AlignHCenter
                            soundId: modelData
                            glyph: [63067, 60460, 61190, 63100][Math.max(0, index - sheet.sounds.length)]
                            size: 19
                            color: index % 3 === 0 ? AppTheme.accent : AppTheme.ink
                        }
                        Caption { Layout.alignment: Qt.AlignHCenter; text: modelData }
                    }
                }
            }

            RowLayout {
                spacing: 16
                TavrinText { text: "displayMedium"; textStyle: AppTypography.displayMedium }
                TavrinText { text: "titleLarge"; textStyle: AppTypography.titleLarge }
                TavrinText { text: "bodyMedium text"; textStyle: AppTypography.bodyMedium }
                TavrinText { text: "bodySmall"; textStyle: AppTypography.bodySmall }
                TavrinText { text: "caption"; textStyle: AppTypography.caption }
                TavrinText { text: "actionLarge"; textStyle: AppTypography.actionLarge }
                Text { text: "Plain text" }
            }
        }
    }

    property Item hoveredCardRef: null
    readonly property Item hoveredCard: hoveredCardRef ? hoveredCardRef : sheet.contentItem
}
