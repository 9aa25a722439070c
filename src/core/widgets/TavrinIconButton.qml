import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// A square icon button; screens use sides of 30, 32 and 34.
TavrinButton {
    property real side: 38

    size: ButtonSize.Icon
    shape: ButtonShape.Circle
    customSize: Qt.size(side, side)
}
