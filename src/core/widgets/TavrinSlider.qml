import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// A slider (a channel strip's fader, a layer's frequency). It shows the host's `shownValue` and reports
// every change, by pointer, keyboard or assistive technology, through `valueMoved`; the host passes the
// new value back.
T.Slider {
    id: control

    property real shownValue: 0
    property real trackHeight: 4
    property real thumbRadius: 7
    property color activeColor: AppTheme.accent
    // For assistive technology, which reads the range under these names.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    signal valueMoved(real value)

    value: shownValue
    onValueChanged: if (value !== shownValue) valueMoved(value)

    implicitWidth: 120
    implicitHeight: 2 * 18
    focusPolicy: Qt.StrongFocus
    live: true

    Accessible.onIncreaseAction: increase()
    Accessible.onDecreaseAction: decrease()

    HoverHandler {
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    background: Item {
        x: control.leftPadding + control.thumbRadius
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth - 2 * control.thumbRadius
        height: control.trackHeight

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: AppTheme.hairline
        }
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: control.activeColor
        }
    }

    handle: Item {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - 2 * control.thumbRadius)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 2 * control.thumbRadius
        height: width

        // The pressed overlay.
        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, AppTheme.sliderOverlayAlpha)
            visible: control.pressed
        }
        BoxShadow {
            anchors.fill: parent
            radius: width / 2
            shadow: control.pressed ? ShadowSet.Soft : ShadowSet.Outline
            duration: 120
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: control.activeColor
        }
        FocusRing {
            visible: control.visualFocus
            cornerRadius: control.thumbRadius
        }
    }
}
