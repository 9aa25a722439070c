import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import Tavrin.Breathing

// Where the mix is built by hand: the hero, the presets deck, the category filter pinned once
// scrolled to, and one tile per sound element that passes the filter, favourites first. The desktop
// form pins a hero that collapses as the page scrolls; the mobile form scrolls its hero away and offers
// the breathing sanctuary.
Flickable {
    id: page

    required property HomeViewModel viewModel
    required property AppLocalizations localizations
    property real ambientPulse: 0
    property bool isDesktop: true
    readonly property Flickable flickable: page
    readonly property real inset: isDesktop ? 28 : 20
    // The desktop hero stays pinned above everything, at its collapsed height once scrolled past.
    readonly property real pinnedHeroHeight: isDesktop ? heroCollapse.extent : 0
    readonly property bool categoryHeaderPinned: contentY + pinnedHeroHeight > chipSlot.y
    // Set once the tiles past the first rows exist (see LeadingRows below).
    property bool allTilesBuilt: false

    signal viewAllPresets

    readonly property bool keepsOwnSounds: viewModel.ownSounds !== null
    // Made the first time the person adds or manages an own sound; null until then.
    readonly property OwnSoundPrompts ownSoundPrompts: ownSoundPromptsLoader.item as OwnSoundPrompts

    function addOwnSounds() {
        ownSoundPromptsLoader.active = true
        ownSoundPrompts.addSounds()
    }

    function showOwnSoundOptions(soundId, anchor) {
        ownSoundPromptsLoader.active = true
        ownSoundPrompts.openOptions(soundId, anchor)
    }

    // Keyboard focus brings what it reaches into view, below what is pinned above it: the hero, and for
    // the tiles the chips too. The pinned parts are in view already.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: revealFocused()

    function revealFocused() {
        const item = focusedItem
        if (!item || !isWithin(item, content) || (categoryHeaderPinned && isWithin(item, categoryHeader)))
            return
        const top = item.mapToItem(contentItem, 0, 0).y
        const covered = pinnedHeroHeight + (top >= chipSlot.y + chipSlot.height ? chipSlot.height : 0)
        contentY = Math.max(0, RevealScroll.offsetFor(contentY + covered, height - covered, top, top + item.height,
                                                      8, contentHeight) - covered)
    }

    function isWithin(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    contentWidth: width
    contentHeight: content.height
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    TavrinScrollbar.vertical: TavrinScrollbar {
        hoveredAlpha: page.isDesktop ? 0.85 : AppTheme.scrollbarHoverAlpha
    }

    SoundCategories {
        id: categories
        localizations: page.localizations
    }

    HeroCollapse {
        id: heroCollapse
        shrinkOffset: Math.max(0, page.contentY)
    }

    // The page's first frame carries the tiles of its first screens, and the rest come right after it:
    // the window shows sooner, and a moment later the keyboard and screen readers find every tile.
    LeadingRows {
        id: shownBiomes
        sourceModel: page.viewModel.filteredBiomes
        limit: page.allTilesBuilt ? -1 : 4 * gridMetrics.columns
    }
    Connections {
        target: page.Window.window
        enabled: !page.allTilesBuilt
        // Before the first frame is drawn; the timer fires once it is.
        function onAfterAnimating() { buildRemainingTiles.start() }
    }
    Timer {
        id: buildRemainingTiles
        interval: 0
        onTriggered: page.allTilesBuilt = true
    }

    // The pinned desktop hero, above everything. Tab visits items in the order they are declared, so
    // it comes before the page's content: the hero, the presets, the chips, then the tiles, as on screen.
    Loader {
        active: page.isDesktop
        visible: active
        z: 3
        width: page.width
        y: Math.max(0, page.contentY)
        height: active ? heroCollapse.extent : 0
        sourceComponent: desktopHeroComponent
    }

    Column {
        id: content
        width: page.width

        // The pinned desktop hero lies over this room at the top.
        Item {
            width: parent.width
            height: page.isDesktop ? heroCollapse.maxExtent : 0
        }

        Loader {
            id: mobileHero
            active: !page.isDesktop
            width: parent.width
            height: item ? (item as Item).implicitHeight : 0
            sourceComponent: mobileHeroComponent
        }

        Item {
            width: parent.width
            height: deck.implicitHeight + (page.isDesktop ? 12 : 8)
            PresetsBentoDeck {
                id: deck
                x: page.isDesktop ? 8 : 0
                y: page.isDesktop ? 6 : 4
                width: parent.width - 2 * x
                viewModel: page.viewModel
                localizations: page.localizations
                onViewAllPresets: page.viewAllPresets()
            }
        }

        Loader {
            id: sanctuary
            active: !page.isDesktop
            width: parent.width
            height: item ? (item as Item).implicitHeight : 0
            sourceComponent: sanctuaryComponent
        }

        // The category header's place, which it leaves to stay pinned below the hero, over the tiles.
        Item {
            id: chipSlot
            z: 2
            width: parent.width
            height: 52

            DesktopStickyCategoryHeaderDelegate {
                id: categoryHeader
                objectName: "categoryHeader"
                width: page.width
                height: 52
                y: Math.max(0, page.contentY + page.pinnedHeroHeight - chipSlot.y)
                viewModel: page.viewModel
                categories: categories
                inset: page.inset
                overlapsContent: page.categoryHeaderPinned
            }
        }

        Item {
            width: parent.width
            height: titleRow.implicitHeight + (page.isDesktop ? 20 : 12)
            RowLayout {
                id: titleRow
                x: page.inset
                y: page.isDesktop ? 8 : 0
                width: parent.width - 2 * page.inset
                spacing: 12
                TavrinText {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    text: page.viewModel.selectedCategoryId !== ""
                          ? categories.byId[page.viewModel.selectedCategoryId].title
                          : page.isDesktop ? qsTr("All Sound Elements") : qsTr("Sound Elements")
                    textStyle: AppTypography.titleLarge
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                TavrinText {
                    objectName: "sectionCount"
                    text: page.viewModel.filteredBiomes.count + qsTr(" items")
                    textStyle: AppTypography.caption
                }
                TavrinButton {
                    objectName: "addOwnSoundButton"
                    visible: page.keepsOwnSounds && page.viewModel.selectedCategoryId === "own"
                    size: ButtonSize.Sm
                    variant: ButtonVariant.Outline
                    glyph: Glyphs.plus
                    label: page.isDesktop ? qsTr("Add your own sound") : ""
                    tooltip: qsTr("Add your own sound")
                    onClicked: page.addOwnSounds()
                }
            }
        }

        Item {
            id: gridArea
            width: parent.width
            height: grid.height + (page.isDesktop ? 48 : 92)

            SoundGridMetrics {
                id: gridMetrics
                width: grid.width
                maxTileWidth: page.isDesktop ? 260 : 280
                spacing: page.isDesktop ? 16 : 14
            }

            Grid {
                id: grid
                objectName: "soundGrid"
                x: page.inset
                width: parent.width - 2 * page.inset
                columns: gridMetrics.columns
                spacing: gridMetrics.spacing

                // Favourites marked here take the lead once the pointer has left the grid, not under it.
                HoverHandler {
                    onHoveredChanged: if (!hovered) page.viewModel.settleFavoriteOrder()
                }

                Repeater {
                    model: shownBiomes
                    // This file is not bound: its cards are made by Loaders (see .qmllint.ini).
                    // qmllint disable unqualified
                    delegate: BiomeTile {
                        id: tile
                        required property string biomeId
                        required property string categoryId
                        required property int icon
                        required label
                        required isActive
                        required isMuted
                        required isFavorite
                        required isSometimes
                        required isUnavailable
                        required volume

                        // Tiles a row or more out of sight are not drawn, so a frame costs the same
                        // whatever the number of sounds.
                        readonly property real viewTop: page.contentY - gridArea.y
                        readonly property bool nearView: y + height > viewTop - 160
                                                         && y < viewTop + page.height + 160

                        objectName: "tile_" + biomeId
                        width: gridMetrics.tileWidth
                        height: 140
                        opacity: nearView ? 1 : 0
                        soundId: biomeId
                        glyph: icon
                        categoryLabel: categories.byId[categoryId].shortLabel
                        onToggle: wanted => page.viewModel.toggleBiomeActive(tile.biomeId, wanted)
                        onVolumeMoved: value => page.viewModel.setBiomeVolume(tile.biomeId, value)
                        onMuteToggle: page.viewModel.toggleBiomeMute(tile.biomeId)
                        onFavoriteToggle: wanted => page.viewModel.toggleBiomeFavorite(tile.biomeId, wanted)
                        onRetry: page.viewModel.retryBiome(tile.biomeId)
                        hasOptions: categoryId === "own"
                        onOptionsRequested: anchor => page.showOwnSoundOptions(tile.biomeId, anchor)
                    }
                    // qmllint enable unqualified
                }

                AddSoundTile {
                    objectName: "addOwnSoundTile"
                    visible: page.keepsOwnSounds && page.allTilesBuilt
                             && (page.viewModel.selectedCategoryId === "" || page.viewModel.selectedCategoryId === "own")
                    width: gridMetrics.tileWidth
                    height: 140
                    onClicked: page.addOwnSounds()
                }
            }
        }
    }

    // Made by the Loader, which on Qt 6.4 cannot make a bound component (see .qmllint.ini).
    // qmllint disable unqualified
    Loader {
        id: ownSoundPromptsLoader
        active: false
        sourceComponent: OwnSoundPrompts {
            ownSounds: page.viewModel.ownSounds
        }
    }
    // qmllint enable unqualified

    ZenBreathingPage {
        id: breathingPage
        objectName: "breathingPage"
    }

    // The mobile cards come in rooms of their own: a loader sizes what it loads to itself, and the cards
    // sit inset in theirs.
    // Made by the Loaders above, which on Qt 6.4 cannot make a bound component (see .qmllint.ini).
    // qmllint disable unqualified
    Component {
        id: mobileHeroComponent
        Item {
            implicitHeight: mobileHeroCard.implicitHeight + 20
            AtmosphericHeroStage {
                id: mobileHeroCard
                objectName: "mobileHero"
                x: 20
                y: 16
                width: parent.width - 40
                viewModel: page.viewModel
                localizations: page.localizations
                // Scrolled out of sight, the aura holds still.
                ambientPulse: page.contentY < mobileHero.y + mobileHero.height ? page.ambientPulse : 0
            }
        }
    }

    Component {
        id: sanctuaryComponent
        Item {
            implicitHeight: sanctuaryCard.implicitHeight + 20
            SanctuaryPortalCard {
                id: sanctuaryCard
                x: 20
                y: 8
                width: parent.width - 40
                implicitHeight: 72
                onTapped: breathingPage.open()
            }
        }
    }

    Component {
        id: desktopHeroComponent
        DesktopCollapsingHeroHeaderDelegate {
            viewModel: page.viewModel
            localizations: page.localizations
            ambientPulse: page.ambientPulse
            shrinkOffset: heroCollapse.shrinkOffset
        }
    }
    // qmllint enable unqualified
}
