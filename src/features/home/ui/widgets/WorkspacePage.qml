import QtQuick
import Tavrin

// The page of one workspace. Each page's outer scroll view is its `flickable`; the mobile layout reads
// its offset for the dock.
Item {
    id: page

    required property Item home // the HomeView
    property int mode: 0
    property bool isDesktop: true
    readonly property Flickable flickable: loader.item ? loader.item.flickable : null

    function scrollTo(pixels) {
        if (flickable)
            flickable.contentY = Math.max(0, Math.min(pixels, flickable.contentHeight - flickable.height))
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: page.mode === 0 ? atmosphere : placeholder
    }

    Component {
        id: atmosphere
        AtmospherePlaceholderPage {
            viewModel: page.home.viewModel
            isDesktop: page.isDesktop
        }
    }

    Component {
        id: placeholder
        WorkspacePlaceholderPage {
            modeInfo: page.home.modes[page.mode]
            isDesktop: page.isDesktop
        }
    }
}
