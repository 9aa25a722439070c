import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// One breathing pattern in the selector: its cadence over its name, filled with the accent when chosen.
// A press by pointer, keyboard or assistive technology asks for the pattern; the host owns the choice.
TavrinPressable {
    id: tile

    required property string cadence
    required property string name
    required property bool selected

    horizontalPadding: 12
    verticalPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusRingRadius: 18

    semanticLabel: cadence + ", " + name
    isToggle: true
    isOn: selected

    background: Rectangle {
        radius: 18
        color: tile.selected ? AppTheme.accent : "transparent"
        Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }

    contentItem: Column {
        spacing: 2
        TavrinText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.cadence
            textStyle: AppTypography.adjusted(AppTypography.actionSmall, 13, tile.selected ? 700 : 500)
            color: tile.selected ? AppTheme.onAccent : AppTheme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TavrinText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tile.name
            textStyle: AppTypography.adjusted(AppTypography.caption, 10)
            color: tile.selected ? Qt.rgba(1, 1, 1, 0.85) : AppTheme.mutedInk
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
