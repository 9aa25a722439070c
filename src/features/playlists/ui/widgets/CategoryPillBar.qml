pragma ComponentBehavior: Bound
import QtQuick
import Tavrin.Controls

// The categories as a row of pills that scrolls sideways; the saved-mix pill carries their count.
TavrinOverflowRow {
    id: bar

    // PlaylistViewModel.categories: each with its name, title and icon.
    required property var categories
    required property string selectedCategory
    required property int savedMixCount

    signal selected(string category)

    // The chosen pill stays in view: after a choice, and when the row is built or resized.
    function revealSelected() {
        const index = bar.categories.findIndex(category => category.name === bar.selectedCategory)
        reveal(index >= 0 ? pills.itemAt(index) : null)
    }

    onSelectedCategoryChanged: revealSelected()
    onWidthChanged: revealSelected()
    onContentWidthChanged: revealSelected()

    Row {
        spacing: 8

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
            }
        }
    }
}
