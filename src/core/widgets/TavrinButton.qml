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
        enabled: control.visible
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

    background: Item {
        BoxShadow {
            anchors.fill: parent
            shadow: style.shadow
            radius: control.cornerRadius
            duration: 200
        }
        Rectangle {
            anchors.fill: parent
            radius: control.cornerRadius
            color: style.fill
            border.color: style.border
            border.width: style.borderWidth
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on radius { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
        // Press feedback: a brief splash that settles into the held highlight.
        Rectangle {
            id: pressLayer
            anchors.fill: parent
            radius: control.cornerRadius
            color: style.content
            opacity: 0
            states: State {
                when: control.down
                PropertyChanges { target: pressLayer; opacity: 0.06 }
            }
            transitions: [
                Transition {
                    to: "*"
                    from: ""
                    SequentialAnimation {
                        NumberAnimation { target: pressLayer; property: "opacity"; to: 0.12; duration: 60 }
                        NumberAnimation { target: pressLayer; property: "opacity"; to: 0.06; duration: 240 }
                    }
                },
                Transition {
                    to: ""
                    NumberAnimation { target: pressLayer; property: "opacity"; duration: 200; easing.type: Easing.OutCubic }
                }
            ]
        }
    }

    contentItem: Item {
        // From the natural sizes only, so the label's ellipsis cannot feed back into the width.
        implicitWidth: control.child ? childLoader.implicitWidth
                                     : row.fixedWidth + (labelText.visible ? labelText.implicitWidth : 0)
        implicitHeight: control.child ? childLoader.implicitHeight : row.implicitHeight

        Loader {
            id: childLoader
            anchors.centerIn: parent
            sourceComponent: control.child
        }
        Row {
            id: row
            visible: !control.child
            anchors.centerIn: parent
            readonly property real fixedWidth: (glyphItem.visible ? glyphItem.width : 0)
                                               + (iconGap.visible ? iconGap.width : 0)
                                               + (badgeGap.visible ? badgeGap.width + badgePill.width : 0)

            TavrinGlyph {
                id: glyphItem
                anchors.verticalCenter: parent.verticalCenter
                visible: control.glyph > 0
                glyph: control.glyph
                size: control.iconSize
                color: control.iconColor
            }
            Item {
                id: iconGap
                visible: glyphItem.visible && labelText.visible
                width: 8
                height: 1
            }
            TavrinText {
                id: labelText
                anchors.verticalCenter: parent.verticalCenter
                visible: control.label !== "" && !style.iconOnly
                text: control.label
                textStyle: style.label
                color: style.content
                elide: Text.ElideRight
                maximumLineCount: 1
                width: Math.max(0, Math.min(implicitWidth, control.availableWidth - row.fixedWidth))
                Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
            }
            Item {
                id: badgeGap
                visible: control.badge !== ""
                width: 6
                height: 1
            }
            Rectangle {
                id: badgePill
                anchors.verticalCenter: parent.verticalCenter
                visible: control.badge !== ""
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 4
                radius: 18
                color: style.badgeFill
                TavrinText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: control.badge
                    textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                    color: style.badgeText
                }
            }
        }
    }
}
