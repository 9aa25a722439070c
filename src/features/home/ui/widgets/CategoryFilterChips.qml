pragma ComponentBehavior: Bound
import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// "All" and then one chip per sound category, in the filter's order; the selected one is filled.
// Pressing the selected category's chip clears the filter. Scrolls sideways.
TavrinOverflowRow {
    id: chips

    required property HomeViewModel viewModel
    required property SoundCategories categories
    property real inset: 20

    contentInsets: inset

    Row {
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
