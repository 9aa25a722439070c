import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// A scrollbar with a thin rounded thumb and no track. Hover or a drag thickens the thumb and turns it
// accent. With thumbVisibility off the thumb shows only while the view moves or the pointer is on it.
T.ScrollBar {
    id: control

    property bool thumbVisibility: true
    property real hoveredAlpha: 0.85

    readonly property bool engaged: hovered || pressed
    readonly property real thickness: engaged ? AppTheme.scrollbarActiveThickness : AppTheme.scrollbarThickness

    hoverEnabled: true
    interactive: true
    policy: thumbVisibility ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
    minimumSize: AppTheme.scrollbarMinThumb / Math.max(1, horizontal ? width : height)
    implicitWidth: vertical ? AppTheme.scrollbarActiveThickness + 2 * AppTheme.scrollbarCrossMargin : 100
    implicitHeight: horizontal ? AppTheme.scrollbarActiveThickness + 2 * AppTheme.scrollbarCrossMargin : 100
    leftPadding: vertical ? AppTheme.scrollbarCrossMargin : AppTheme.scrollbarMainMargin
    rightPadding: leftPadding
    topPadding: vertical ? AppTheme.scrollbarMainMargin : AppTheme.scrollbarCrossMargin
    bottomPadding: topPadding

    background: null
    contentItem: Item {
        implicitWidth: AppTheme.scrollbarActiveThickness
        implicitHeight: AppTheme.scrollbarActiveThickness
        opacity: control.thumbVisibility || control.active || control.engaged ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Rectangle {
            // Thickens towards the view, keeping to the outer edge.
            anchors.right: control.vertical ? parent.right : undefined
            anchors.bottom: control.horizontal ? parent.bottom : undefined
            width: control.vertical ? control.thickness : parent.width
            height: control.horizontal ? control.thickness : parent.height
            radius: AppTheme.scrollbarRadius
            color: control.pressed ? AppTheme.accent
                                   : control.hovered ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, control.hoveredAlpha)
                                                     : AppTheme.hairline
            Behavior on width { NumberAnimation { duration: 120 } }
            Behavior on height { NumberAnimation { duration: 120 } }
        }
    }
}
