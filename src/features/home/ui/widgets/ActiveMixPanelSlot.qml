import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// Where the desktop active-mix panel goes: for now a white column listing the layers that play.
Rectangle {
    id: slot

    property HomeViewModel viewModel

    color: AppTheme.surface

    Rectangle {
        width: 1
        height: parent.height
        color: AppTheme.cardBorder
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10

        TavrinText {
            text: qsTr("Active Mix")
            textStyle: AppTypography.adjusted(AppTypography.titleMedium, 16, 700)
        }
        Repeater {
            model: slot.viewModel ? slot.viewModel.activeBiomes : null
            delegate: RowLayout {
                required property string label
                required property int icon
                Layout.fillWidth: true
                spacing: 10
                TavrinGlyph {
                    glyph: parent.icon
                    size: 18
                    color: AppTheme.accent
                }
                TavrinText {
                    Layout.fillWidth: true
                    text: parent.label
                    textStyle: AppTypography.actionSmall
                    elide: Text.ElideRight
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
