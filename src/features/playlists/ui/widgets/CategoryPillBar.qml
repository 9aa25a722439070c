pragma ComponentBehavior: Bound
import QtQuick
import Tavrin.Controls
import Tavrin.Playlists

// The categories as a row of pills that scrolls sideways; the saved-mix pill carries their count.
Flickable {
    id: bar

    // PlaylistViewModel.categories: each with its name, title and icon.
    required property var categories
    required property string selectedCategory
    required property int savedMixCount
    // Space before the first pill and after the last, inside the scrolling row.
    property real contentInsets: 0

    signal selected(string category)

    // The chosen pill stays in view: after a choice, and when the row is built or resized.
    function revealSelected() {
        const index = bar.categories.findIndex(category => category.name === bar.selectedCategory)
        reveal(index >= 0 ? pills.itemAt(index) : null)
    }

    function reveal(pill) {
        if (!pill)
            return
        const start = row.x + pill.x
        bar.contentX = RevealScroll.offsetFor(bar.contentX, bar.width, start, start + pill.width,
                                              bar.contentInsets, bar.contentWidth)
    }

    onSelectedCategoryChanged: revealSelected()
    onWidthChanged: revealSelected()

    implicitHeight: row.implicitHeight
    contentWidth: row.width + 2 * contentInsets
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds

    Row {
        id: row
        x: bar.contentInsets
        spacing: 8
        onWidthChanged: bar.revealSelected()

        Repeater {
            id: pills
            model: bar.categories
            delegate: TavrinCapsuleButton {
                required property var modelData // a category: { name, title, icon }
                readonly property bool isSelected: modelData.name === bar.selectedCategory

                objectName: "categoryPill_" + modelData.name
                label: modelData.title
                glyph: modelData.icon
                iconSize: 14
                capsuleVariant: isSelected ? CapsuleButtonVariant.Primary : CapsuleButtonVariant.Surface
                badge: modelData.name === "myMixes" && bar.savedMixCount > 0 ? String(bar.savedMixCount) : ""
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: bar.selected(modelData.name)
                // So does the pill that keyboard focus reaches.
                onActiveFocusChanged: if (activeFocus) bar.reveal(this)
            }
        }
    }
}
