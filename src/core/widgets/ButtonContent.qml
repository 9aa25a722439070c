import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// TavrinButton's content: icon, label and badge in a row, or the button's replacement `child`.
Item {
    id: content

    required property ButtonStyle buttonStyle
    required property Component child
    required property int glyph
    required property real iconSize
    required property color iconColor
    required property string label
    required property string badge
    // The button's width inside its padding; the label elides to fit it.
    required property real availableWidth

    // From the natural sizes only, so the label's ellipsis cannot feed back into the width.
    implicitWidth: child ? childLoader.implicitWidth
                         : row.fixedWidth + (labelText.visible ? labelText.implicitWidth : 0)
    implicitHeight: child ? childLoader.implicitHeight : row.implicitHeight

    Loader {
        id: childLoader
        anchors.centerIn: parent
        sourceComponent: content.child
    }
    Row {
        id: row
        visible: !content.child
        anchors.centerIn: parent
        readonly property real fixedWidth: (glyphItem.visible ? glyphItem.width : 0)
                                           + (iconGap.visible ? iconGap.width : 0)
                                           + (badgeGap.visible ? badgeGap.width + badgePill.width : 0)

        TavrinGlyph {
            id: glyphItem
            anchors.verticalCenter: parent.verticalCenter
            visible: content.glyph > 0
            glyph: content.glyph
            size: content.iconSize
            color: content.iconColor
        }
        Item {
            id: iconGap
            visible: glyphItem.visible && labelText.visible
            width: 8
            height: 1
        }
        TavrinText {
            id: labelText
            objectName: "buttonLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: content.label !== "" && !content.buttonStyle.iconOnly
            text: content.label
            textStyle: content.buttonStyle.label
            color: content.buttonStyle.content
            elide: Text.ElideRight
            maximumLineCount: 1
            width: Math.max(0, Math.min(implicitWidth, content.availableWidth - row.fixedWidth))
            Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
        Item {
            id: badgeGap
            visible: content.badge !== ""
            width: 6
            height: 1
        }
        Rectangle {
            id: badgePill
            anchors.verticalCenter: parent.verticalCenter
            visible: content.badge !== ""
            width: badgeText.implicitWidth + 12
            height: badgeText.implicitHeight + 4
            radius: 18
            color: content.buttonStyle.badgeFill
            TavrinText {
                id: badgeText
                anchors.centerIn: parent
                text: content.badge
                textStyle: AppTypography.adjusted(AppTypography.caption, 11, 600)
                color: content.buttonStyle.badgeText
            }
        }
    }
}
