import QtQuick
import QtQuick.Controls.Basic
import Tavrin.Theme
import Tavrin.Controls

// The one button: variant, size and shape pick its look and metrics (ButtonStyle); a replacement
// `child` component takes the place of the icon, label and badge.
TavrinPressable {
    id: control

    property int variant: ButtonVariant.DefaultStyle
    property int size: ButtonSize.DefaultSize
    property int shape: ButtonShape.Capsule
    property int glyph: 0
    property string badge: ""
    // The key that does the same, shown after the tooltip.
    property string shortcut: ""
    property size customSize: Qt.size(0, 0)
    property Component child: null
    // A new label or badge eases the width; a label that changes by itself all the time (a running
    // clock) takes its width at once, as an eased one would cut it for a moment at every change.
    property bool easesWidth: true
    property real iconSize: buttonStyle.iconSize
    property color iconColor: buttonStyle.content
    readonly property ButtonStyle buttonStyle: ButtonStyle {
        id: style
        variant: control.variant
        size: control.size
        shape: control.shape
        hasIcon: control.glyph > 0
        hasLabel: control.label !== ""
        hasChild: control.child !== null
        customSize: control.customSize
    }

    readonly property real cornerRadius: Math.min(style.radius, height / 2)

    implicitHeight: style.height
    implicitWidth: style.iconOnly ? style.boxWidth : implicitContentWidth + leftPadding + rightPadding
    leftPadding: style.paddingH
    rightPadding: style.paddingH
    topPadding: 0
    bottomPadding: 0
    focusRingRadius: cornerRadius

    ToolTip.visible: ToolTip.text !== "" && (hovered || pressAndHoldTip.active)
    ToolTip.text: shortcut === "" ? tooltip : tooltip === "" ? shortcut : tooltip + " (" + shortcut + ")"
    ToolTip.delay: 500

    Behavior on implicitWidth {
        enabled: control.visible && control.easesWidth
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
    Behavior on implicitHeight {
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }

    QtObject {
        id: pressAndHoldTip
        property bool active: false
    }
    onPressAndHold: pressAndHoldTip.active = true
    onReleased: pressAndHoldTip.active = false
    onCanceled: pressAndHoldTip.active = false

    background: ButtonSurface {
        buttonStyle: style
        radius: control.cornerRadius
        down: control.down
    }

    contentItem: ButtonContent {
        buttonStyle: style
        child: control.child
        glyph: control.glyph
        iconSize: control.iconSize
        iconColor: control.iconColor
        label: control.label
        badge: control.badge
        availableWidth: control.availableWidth
    }
}
