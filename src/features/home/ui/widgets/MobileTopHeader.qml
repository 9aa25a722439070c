import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Home

// The mobile top header: product mark, name and tagline, then the timer, randomize and settings buttons.
// The workspace lies below the header, never behind it, so a backdrop blur would only ever blur the
// canvas: the bar is plain white with its hairline and soft shadow, which looks the same on every
// renderer and costs no shader pass.
Item {
    id: header

    required property HomeViewModel viewModel

    signal timerRequested
    signal settingsRequested

    implicitHeight: 62
    z: 1

    BoxShadow {
        anchors.fill: parent
        shadow: ShadowSet.Soft
    }
    Rectangle {
        anchors.fill: parent
        color: AppTheme.surface
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.cardBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        ProductMark {}
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            TavrinText {
                objectName: "mobileTitle"
                Layout.fillWidth: true
                text: "Tavrin"
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 18)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            TavrinText {
                objectName: "mobileTagline"
                Layout.fillWidth: true
                text: qsTr("Spatial Sound Sanctuary")
                textStyle: AppTypography.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        HeaderButtons {
            spacing: 8
            viewModel: header.viewModel
            onTimerRequested: header.timerRequested()
            onSettingsRequested: header.settingsRequested()
        }
    }
}
