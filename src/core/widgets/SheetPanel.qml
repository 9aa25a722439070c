import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The white panel of a bottom sheet: rounded top corners, square bottom ones.
Item {
    property bool shadowed: true

    BoxShadow {
        anchors.fill: parent
        visible: parent.shadowed
        shadow: ShadowSet.Panel
        radius: AppTheme.sheetRadius
    }
    Rectangle {
        anchors.fill: parent
        radius: AppTheme.sheetRadius
        color: AppTheme.surface
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(parent.height / 2, AppTheme.sheetRadius)
        color: AppTheme.surface
    }
}
