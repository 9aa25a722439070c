import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The last tile of the grid: adds the person's own sounds, picked from their files.
TavrinPressable {
    id: control

    label: qsTr("Add your own sound")
    implicitWidth: 260
    implicitHeight: 140
    focusRingRadius: AppTheme.cardRadius

    background: Rectangle {
        radius: AppTheme.cardRadius
        color: control.hovered ? AppTheme.liftedCard : "transparent"
        border.width: 1.5
        border.color: control.hovered ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.55)
                                      : AppTheme.cardBorder
    }

    contentItem: Column {
        spacing: 8
        topPadding: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            radius: 13
            color: AppTheme.sand
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.musicPlus
                size: 19
                color: AppTheme.ink
            }
        }
        TavrinText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: control.label
            textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 13.5, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        TavrinText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Audio or video files, or drop them here")
            textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
