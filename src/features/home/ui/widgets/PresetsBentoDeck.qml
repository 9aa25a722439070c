pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The built-in presets as a sideways deck of cards: a tap applies one, the current one is tinted and
// marked "ON", and the deck ends with a card that leads to the Presets & Mixes workspace, as does
// the heading's "View all". Card sizes follow the window's width, whatever the layout.
ColumnLayout {
    id: deck

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    // The presets with their texts in the language in force.
    readonly property var presets: {
        deck.localizations.languageCode
        return viewModel.presets
    }
    readonly property bool wide: HomeLayout.isDesktop(Window.width)
    readonly property real cardWidth: wide ? 220 : 172
    readonly property real inset: wide ? 14 : 11
    readonly property real tileSide: wide ? 34 : 30

    signal viewAllPresets

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        spacing: 12
        TavrinText {
            Layout.fillWidth: true
            text: qsTr("Atmosphere Presets")
            textStyle: AppTypography.titleMedium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            objectName: "viewAllPresets"
            Layout.preferredWidth: viewAll.implicitWidth + 8
            Layout.preferredHeight: viewAll.implicitHeight + 4
            radius: 6
            color: viewAllArea.pressed ? AppTheme.accentTint : "transparent"
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: viewAllText.text
            Accessible.onPressAction: deck.viewAllPresets()
            Keys.onSpacePressed: deck.viewAllPresets()
            Keys.onReturnPressed: deck.viewAllPresets()
            border.width: activeFocus ? 2 : 0
            border.color: AppTheme.accent
            Row {
                id: viewAll
                anchors.centerIn: parent
                spacing: 2
                TavrinText {
                    id: viewAllText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("View all")
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                    color: AppTheme.accent
                }
                TavrinGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Glyphs.chevronRight
                    size: 13
                    color: AppTheme.accent
                }
            }
            MouseArea {
                id: viewAllArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: deck.viewAllPresets()
            }
        }
    }

    // Seven cards at most: a plain row, all made at once, scrolled sideways.
    Flickable {
        id: cards
        objectName: "presetCards"
        Layout.fillWidth: true
        Layout.preferredHeight: deck.wide ? 138 : 126
        contentWidth: row.width + 40
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds

        // A card the keyboard reaches scrolls into view.
        readonly property Item focusedItem: Window.activeFocusItem
        onFocusedItemChanged: {
            if (focusedItem && focusedItem.parent === row)
                contentX = RevealScroll.offsetFor(contentX, width, row.x + focusedItem.x,
                                                  row.x + focusedItem.x + focusedItem.width, row.x, contentWidth)
        }

        Row {
            id: row
            x: 20
            height: cards.height
            spacing: 10

            Repeater {
                model: deck.presets
                delegate: PresetDeckCard {
                    id: card
                    y: 8
                    width: deck.cardWidth
                    height: cards.height - 16
                    required property var modelData // a preset of HomeViewModel.presets
                    readonly property bool current: modelData.id === deck.viewModel.activePresetId

                    objectName: "presetCard_" + modelData.id
                    color: current ? AppTheme.accentTint : AppTheme.surface
                    border: current ? ({ color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.35), width: 1.5 })
                                    : null
                    restingShadow: current ? ShadowSet.AccentGlow : ShadowSet.Soft
                    Accessible.name: modelData.name + ", " + modelData.subtitle + (current ? ", on" : "")
                    onTapped: deck.viewModel.applyPreset(modelData.id)

                    PresetWatermark {
                        x: -card.horizontalPadding
                        y: -card.verticalPadding
                        width: card.width
                        height: card.height
                        color: card.current ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.12)
                                            : Qt.rgba(AppTheme.ink.r, AppTheme.ink.g, AppTheme.ink.b, 0.045)
                    }
                    Item {
                        anchors.fill: parent
                        anchors.margins: deck.inset
                        Rectangle {
                            width: deck.tileSide
                            height: deck.tileSide
                            radius: 9
                            color: card.current ? AppTheme.accent : AppTheme.sand
                            TavrinGlyph {
                                anchors.centerIn: parent
                                glyph: card.modelData.icon
                                size: deck.wide ? 16 : 14
                                color: card.current ? AppTheme.onAccent : AppTheme.ink
                            }
                        }
                        PresetBadge {
                            anchors.right: parent.right
                            color: card.current ? AppTheme.accent : AppTheme.canvas
                            text: card.current ? qsTr("ON") : (card.modelData.biomeIds.length + qsTr(" layers")).toUpperCase()
                            textStyle: card.current ? AppTypography.adjusted(AppTypography.caption, 9, 700)
                                                    : AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 8.5, 600), 0.4)
                            textColor: card.current ? AppTheme.onAccent : AppTheme.mutedInk
                        }
                        Column {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            spacing: 2
                            TavrinText {
                                width: parent.width
                                text: card.modelData.name
                                textStyle: AppTypography.adjusted(AppTypography.actionMedium, deck.wide ? 13.5 : 12.5,
                                                                  card.current ? 700 : 600)
                                color: card.current ? AppTheme.accent : AppTheme.ink
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            TavrinText {
                                width: parent.width
                                text: card.modelData.subtitle
                                textStyle: AppTypography.adjusted(AppTypography.caption, deck.wide ? 10.5 : 9.5)
                                color: card.current ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.8)
                                                    : AppTheme.mutedInk
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }
            PresetDeckCard {
                id: more
                y: 8
                width: deck.cardWidth
                height: cards.height - 16
                objectName: "viewMoreCard"
                Accessible.name: "View More"
                onTapped: deck.viewAllPresets()

                PresetWatermark {
                    x: -more.horizontalPadding
                    y: -more.verticalPadding
                    width: more.width
                    height: more.height
                    boxSize: 70
                    overhang: 10
                    color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.08)
                }
                Item {
                    anchors.fill: parent
                    anchors.margins: deck.inset
                    Rectangle {
                        width: deck.tileSide
                        height: deck.tileSide
                        radius: 9
                        color: AppTheme.accentTint
                        TavrinGlyph {
                            anchors.centerIn: parent
                            glyph: Glyphs.playlist
                            size: deck.wide ? 18 : 15
                            color: AppTheme.accent
                        }
                    }
                    PresetBadge {
                        anchors.right: parent.right
                        color: AppTheme.accentTint
                        text: "EXPLORE"
                        textStyle: AppTypography.spaced(AppTypography.adjusted(AppTypography.caption, 8, 700), 0.5)
                        textColor: AppTheme.accent
                    }
                    Column {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        spacing: 2
                        Row {
                            spacing: 4
                            TavrinText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "View More"
                                textStyle: AppTypography.adjusted(AppTypography.actionLarge, deck.wide ? 13.5 : 12.5, 600)
                                color: AppTheme.accent
                            }
                            TavrinGlyph {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: Glyphs.arrowRight
                                size: 14
                                color: AppTheme.accent
                            }
                        }
                        TavrinText {
                            text: "Presets & Mixes"
                            textStyle: AppTypography.adjusted(AppTypography.caption, deck.wide ? 10.5 : 9.5)
                        }
                    }
                }
            }
        }
    }
}
