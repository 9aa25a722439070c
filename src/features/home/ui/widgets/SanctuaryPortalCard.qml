import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// The way into the breathing exercise from the mobile atmosphere page. Its texts have one form only.
TavrinCard {
    id: card

    objectName: "sanctuaryCard"
    interactive: true
    horizontalPadding: 16
    verticalPadding: 14
    semanticLabel: "Zen Breath Sanctuary"
    Accessible.description: "Guided rhythms to reset focus & calm the mind"

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 14
            color: AppTheme.accentTint
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.sparkles
                size: 21
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TavrinText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: "Zen Breath Sanctuary"
                    textStyle: AppTypography.adjusted(AppTypography.actionMedium, 14, 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Rectangle {
                    Layout.preferredWidth: calm.implicitWidth + 10
                    Layout.preferredHeight: calm.implicitHeight + 4
                    radius: 5
                    color: AppTheme.accentTint
                    TavrinText {
                        id: calm
                        anchors.centerIn: parent
                        text: "CALM"
                        textStyle: AppTypography.adjusted(AppTypography.caption, 9, 700)
                        color: AppTheme.accent
                    }
                }
            }
            TavrinText {
                Layout.fillWidth: true
                text: "Guided rhythms to reset focus & calm the mind"
                textStyle: AppTypography.adjusted(AppTypography.caption, 11.5)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 10
            color: AppTheme.sand
            TavrinGlyph {
                anchors.centerIn: parent
                glyph: Glyphs.chevronRight
                size: 16
                color: AppTheme.ink
            }
        }
    }
}
