import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// One curated preset or saved mix: its icon, category tag (or "ON" while it plays), name, subtitle and
// layer count. A tap applies it; saved mixes also offer their link to copy and a delete button, which
// only asks.
TavrinCard {
    id: card

    required property string name
    required property string subtitle
    required property string categoryTitle
    required property int icon
    required property int layerCount
    required property bool isCustom
    required property bool isActive

    signal deleteRequested
    signal exportRequested
    signal copyLinkRequested

    interactive: true
    horizontalPadding: 14
    verticalPadding: 12
    color: isActive ? AppTheme.accentTint : AppTheme.surface
    border: isActive ? { color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.4), width: 1.5 }
                     : { color: Qt.rgba(0, 0, 0, 0.03), width: 1 }
    restingShadow: isActive ? ShadowSet.AccentGlow : ShadowSet.Soft
    Accessible.name: name
    Accessible.description: subtitle

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                implicitWidth: 34
                implicitHeight: 34
                radius: 10
                color: card.isActive ? AppTheme.accent : AppTheme.sand
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: card.icon
                    size: 17
                    color: card.isActive ? AppTheme.onAccent : AppTheme.ink
                }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "activeTag"
                visible: card.isActive
                implicitWidth: onRow.implicitWidth + 12
                implicitHeight: onRow.implicitHeight + 6
                radius: 6
                color: AppTheme.accent
                Row {
                    id: onRow
                    anchors.centerIn: parent
                    spacing: 4
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: AppTheme.onAccent
                    }
                    TavrinText {
                        text: qsTr("ON")
                        textStyle: AppTypography.adjusted(AppTypography.caption, 8.5, 700)
                        color: AppTheme.onAccent
                    }
                }
            }
            Rectangle {
                objectName: "categoryTag"
                visible: !card.isActive
                implicitWidth: categoryText.implicitWidth + 12
                implicitHeight: categoryText.implicitHeight + 6
                radius: 6
                color: AppTheme.canvas
                border.width: 1
                border.color: AppTheme.cardBorder
                TavrinText {
                    id: categoryText
                    anchors.centerIn: parent
                    text: card.categoryTitle.toUpperCase()
                    textStyle: AppTypography.adjusted(AppTypography.caption, 8, 700)
                    color: card.isCustom ? AppTheme.accent : AppTheme.mutedInk
                }
            }
            TavrinIconButton {
                objectName: "exportButton"
                visible: card.isCustom
                Layout.leftMargin: 2
                side: 24
                glyph: Glyphs.download
                iconSize: 12
                iconColor: AppTheme.mutedInk
                variant: ButtonVariant.Ghost
                tooltip: qsTr("Export as audio…")
                onClicked: card.exportRequested()
            }
            TavrinIconButton {
                objectName: "copyLinkButton"
                visible: card.isCustom
                Layout.leftMargin: 2
                side: 24
                glyph: Glyphs.link
                iconSize: 12
                iconColor: AppTheme.mutedInk
                variant: ButtonVariant.Ghost
                tooltip: qsTr("Copy mix link")
                onClicked: card.copyLinkRequested()
            }
            TavrinIconButton {
                objectName: "deleteButton"
                visible: card.isCustom
                Layout.leftMargin: 2
                side: 24
                glyph: Glyphs.trash
                iconSize: 12
                iconColor: AppTheme.mutedInk
                variant: ButtonVariant.Ghost
                tooltip: qsTr("Delete")
                onClicked: card.deleteRequested()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 2

            Item { Layout.fillHeight: true }
            TavrinText {
                Layout.fillWidth: true
                text: card.name
                textStyle: AppTypography.adjusted(AppTypography.titleMedium, 13.5, 600)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            TavrinText {
                Layout.fillWidth: true
                text: card.subtitle
                textStyle: AppTypography.adjusted(AppTypography.caption, 10.5)
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Item { Layout.fillHeight: true }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            TavrinText {
                Layout.fillWidth: true
                text: qsTr("%1 layers").arg(card.layerCount)
                textStyle: AppTypography.adjusted(AppTypography.caption, 10, 500)
                elide: Text.ElideRight
            }
            Rectangle {
                implicitWidth: 24
                implicitHeight: 24
                radius: 12
                color: card.isActive ? AppTheme.accent : AppTheme.canvas
                border.width: 1
                border.color: card.isActive ? AppTheme.accent : AppTheme.cardBorder
                TavrinGlyph {
                    anchors.centerIn: parent
                    glyph: card.isActive ? Glyphs.playerPause : Glyphs.playerPlay
                    size: 11
                    color: card.isActive ? AppTheme.onAccent : AppTheme.ink
                }
            }
        }
    }
}
