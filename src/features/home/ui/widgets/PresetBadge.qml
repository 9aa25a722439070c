import QtQuick
import Tavrin.Controls

// The small label in a preset card's top right corner.
Rectangle {
    property alias text: badgeText.text
    property alias textStyle: badgeText.textStyle
    property alias textColor: badgeText.color

    width: badgeText.implicitWidth + 10
    height: badgeText.implicitHeight + 4
    radius: 5

    TavrinText {
        id: badgeText
        anchors.centerIn: parent
    }
}
