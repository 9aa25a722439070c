import QtQuick
import QtQuick.Controls.Basic
import Tavrin.Theme
import Tavrin.Types
import Tavrin.Home

// The application root: one window in the light theme showing the home view. A language change
// retranslates every text in place.
ApplicationWindow {
    id: root

    required property AppServices services

    title: "Tavrin"
    width: 1280
    height: 800
    color: AppTheme.canvas

    HomeView {
        anchors.fill: parent
        services: root.services
    }
}
