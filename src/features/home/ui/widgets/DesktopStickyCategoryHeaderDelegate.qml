import QtQuick
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The category filter's pinned band: 52 high on the canvas colour, with a faint line along its
// bottom edge while scrolled content lies under it.
Rectangle {
    id: band

    required property HomeViewModel viewModel
    required property SoundCategories categories
    property real inset: 20
    property bool overlapsContent: false

    implicitHeight: 52
    color: AppTheme.canvas

    CategoryFilterChips {
        objectName: "categoryChips"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 16
        viewModel: band.viewModel
        categories: band.categories
        inset: band.inset
    }
    Rectangle {
        objectName: "categoryHeaderLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: band.overlapsContent ? AppTheme.cardBorder : "transparent"
    }
}
