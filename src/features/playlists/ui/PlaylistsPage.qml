pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Playlists

// The presets and mixes workspace: curated presets and saved mixes as a grid of cards, narrowed by
// category and search. A tap plays a card's sounds; a saved mix is deleted only after a confirmation.
// Saving the current mix and exporting a saved one are the home view's dialogs, asked for through
// saveMixRequested and exportRequested.
Item {
    id: page

    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
    property bool isDesktop: true
    readonly property Flickable flickable: grid

    signal saveMixRequested
    signal exportRequested(string mixId, string mixName)

    readonly property real inset: isDesktop ? 28 : 20
    readonly property real gap: isDesktop ? 16 : 12
    readonly property real cardHeight: isDesktop ? 170 : 160
    readonly property real contentWidth: Math.max(0, width - 2 * inset)
    readonly property int columns: CardGrid.columnCount(contentWidth, 280, gap)
    readonly property bool canSave: viewModel.activeBiomeCount > 0
    readonly property bool showsSavedMixesOnly: playlistViewModel.selectedCategory === "myMixes"
    readonly property alias deletePrompt: deletePrompt

    // Keyboard focus brings what it reaches into view: the search, a pill, a card or its delete button.
    // Cards below the fold exist only once the grid nears them, so each step makes the next one.
    readonly property Item focusedItem: Window.activeFocusItem
    // After the change is through: scrolling makes and drops cards, which moves focus itself.
    onFocusedItemChanged: revealLater.restart()

    function revealFocused() {
        const focusedItem = page.focusedItem
        let at = focusedItem
        while (at && at !== grid.contentItem)
            at = at.parent
        if (!at)
            return
        const top = focusedItem.mapToItem(grid.contentItem, 0, 0).y
        const start = grid.topMargin
        grid.contentY = RevealScroll.offsetFor(grid.contentY + start, grid.height, top + start,
                                               top + start + focusedItem.height, page.gap,
                                               start + grid.contentHeight + grid.bottomMargin) - start
    }

    // Tab follows the grid's order, put back once per change of the cards that exist.
    function sortTabOrder() {
        TabOrder.sortChildren(grid.contentItem, header, "cellIndex")
    }

    function confirmDelete(playlistId, name) {
        return deletePrompt.show(qsTr("Delete \"%1\"?").arg(name), qsTr("Saved playlist mix"),
                                 qsTr("Are you sure you want to delete this custom mix from your library? This action cannot be undone."),
                                 qsTr("Delete"), () => page.playlistViewModel.deleteMix(playlistId))
    }

    GridView {
        id: grid
        objectName: "playlistGrid"
        anchors.fill: parent
        clip: true
        leftMargin: page.inset
        // Each cell carries the gap after its card, the last one too: it reaches into the margin. Half a
        // pixel to spare, so rounding never drops a column.
        rightMargin: page.inset - page.gap - 0.5
        flickableDirection: Flickable.VerticalFlick
        cellWidth: CardGrid.columnWidth(page.contentWidth, page.columns, page.gap) + page.gap
        cellHeight: page.cardHeight + page.gap
        model: page.playlistViewModel.playlists
        // No current card: the view would give its focus to a new current card whenever the cards change,
        // taking it from the search field or the pill just pressed. Tab moves between the cards.
        currentIndex: -1
        T.ScrollBar.vertical: TavrinScrollbar {
            visible: page.isDesktop
            thumbVisibility: true
        }

        delegate: Item {
            id: cell

            required property int index
            readonly property int cellIndex: index
            onCellIndexChanged: sortLater.restart()
            Component.onCompleted: sortLater.restart()

            required property string playlistId
            required property string name
            required property string subtitle
            required property string categoryTitle
            required property int icon
            required property var biomeIds // the sounds' ids, a string list
            required property bool isCustom

            width: grid.cellWidth
            height: grid.cellHeight

            PlaylistCard {
                objectName: "playlistCard_" + cell.playlistId
                width: cell.width - page.gap
                height: page.cardHeight
                name: cell.name
                subtitle: cell.subtitle
                categoryTitle: cell.categoryTitle
                icon: cell.icon
                layerCount: cell.biomeIds.length
                isCustom: cell.isCustom
                isActive: page.viewModel.activePresetId === cell.playlistId
                onTapped: page.playlistViewModel.applyMix(cell.playlistId)
                onDeleteRequested: page.confirmDelete(cell.playlistId, cell.name)
                onExportRequested: page.exportRequested(cell.playlistId, cell.name)
                onCopyLinkRequested: page.playlistViewModel.links.copySavedMixLink(cell.playlistId)
            }
        }

        // Header and footer live in the content as plain items, above the first row and below the last:
        // the view's own header and footer cannot reach this page's ids.
        topMargin: header.height
        bottomMargin: footer.height
        // The page opens on its header, which stays in view while its height settles.
        property bool scrolledByUser: false
        onMovementStarted: scrolledByUser = true
        onTopMarginChanged: {
            if (!scrolledByUser || contentY < 0)
                contentY = -topMargin
        }

        PlaylistsHeader {
            id: header
            parent: grid.contentItem
            y: -height
            width: page.contentWidth
            playlists: page.playlistViewModel
            isDesktop: page.isDesktop
            canSave: page.canSave
            inset: page.inset
            onSaveMixRequested: page.saveMixRequested()
        }

        Column {
            id: footer
            parent: grid.contentItem
            y: grid.contentHeight
            width: page.contentWidth

            PlaylistsEmptyState {
                objectName: "emptyState"
                width: parent.width
                visible: grid.count === 0
                glyph: page.showsSavedMixesOnly ? Glyphs.bookmarkOff : Glyphs.searchOff
                title: page.showsSavedMixesOnly ? qsTr("No Saved Mixes Yet") : qsTr("No Presets Found")
                caption: page.showsSavedMixesOnly
                         ? qsTr("Combine sound elements in the Atmosphere or Mixer, then tap \"Save Mix\" to create your personalized sanctuary.")
                         : qsTr("Try searching with different keywords or choosing another category.")
            }
            // Room at the end; on mobile the playing dock floats over the bottom of the workspace.
            Item {
                width: 1
                height: (page.isDesktop ? 48 : 96) - page.gap
            }
        }
    }

    // Both run once after a burst of changes, on the next turn of the event loop.
    Timer {
        id: revealLater
        interval: 0
        onTriggered: page.revealFocused()
    }
    Timer {
        id: sortLater
        interval: 0
        onTriggered: page.sortTabOrder()
    }

    TavrinConfirmDialog {
        id: deletePrompt
    }
}
