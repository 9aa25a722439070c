import QtQuick
import Tavrin.Theme

// The one focus ring: an accent outline a few pixels outside the focused control, following its corners.
// Shown only while the control has keyboard focus, so the pointer never brings it up.
Rectangle {
    objectName: "focusRing"

    property real cornerRadius: 0

    readonly property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap - border.width
    radius: cornerRadius > 0 ? cornerRadius + gap + border.width : 0
    color: "transparent"
    border.width: 2
    border.color: AppTheme.accent
}
