pragma ComponentBehavior: Bound
import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home
import Tavrin.Playlists

// "All" and then one chip per sound category, in the filter's order; the selected one is filled.
// Pressing the selected category's chip clears the filter. Scrolls sideways.
Flickable {
    id: chips

    required property HomeViewModel viewModel
    required property SoundCategories categories
    property real inset: 20

    // A chip the keyboard reaches scrolls into view.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        if (focusedItem && focusedItem.parent === row)
            contentX = RevealScroll.offsetFor(contentX, width, row.x + focusedItem.x,
                                              row.x + focusedItem.x + focusedItem.width, inset, contentWidth)
    }

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth + 2 * inset
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds

    Row {
        id: row
        x: chips.inset
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        TavrinCapsuleButton {
            objectName: "categoryChip_all"
            label: qsTr("All")
            capsuleVariant: chips.viewModel.selectedCategoryId === "" ? CapsuleButtonVariant.Primary
                                                                        : CapsuleButtonVariant.Surface
            onClicked: chips.viewModel.selectCategory("")
        }
        Repeater {
            model: chips.categories.items
            delegate: TavrinCapsuleButton {
                required property var modelData // a category of the catalogue
                objectName: "categoryChip_" + modelData.id
                glyph: modelData.icon
                iconSize: 14
                label: modelData.shortLabel
                capsuleVariant: chips.viewModel.selectedCategoryId === modelData.id ? CapsuleButtonVariant.Primary
                                                                                    : CapsuleButtonVariant.Surface
                onClicked: chips.viewModel.selectCategory(modelData.id)
            }
        }
    }
}
