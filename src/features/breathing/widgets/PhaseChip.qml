import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// One phase of the pattern with its seconds; the current one is lit.
Rectangle {
    id: chip

    required property string label
    required property bool current

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: 12
    color: current ? AppTheme.accentTint : AppTheme.surface
    border.width: 1
    border.color: current ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.45)
                          : AppTheme.cardBorder
    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on border.color { ColorAnimation { duration: 200 } }

    TavrinText {
        id: text
        anchors.centerIn: parent
        text: chip.label
        textStyle: AppTypography.adjusted(AppTypography.actionSmall, 10.5, chip.current ? 700 : 500)
        color: chip.current ? AppTheme.accent : AppTheme.mutedInk
        Behavior on color { ColorAnimation { duration: 200 } }
    }
}
