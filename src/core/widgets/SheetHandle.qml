import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The drag handle at the top of a bottom sheet.
Rectangle {
    implicitWidth: 36
    implicitHeight: 4
    radius: 2
    color: AppTheme.hairline
}
