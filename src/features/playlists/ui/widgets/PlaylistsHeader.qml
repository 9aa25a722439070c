import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Types
import Tavrin.Playlists

// The top of the playlists workspace: title, the save button while something plays, the search field,
// the category pills, and mixes shared in and out (links, backups). Desktop: pills and search share a row. Mobile: stacked, the pills edge to edge.
Column {
    id: header

    required property PlaylistViewModel playlists
    required property bool isDesktop
    required property bool canSave
    // The page's side margins; the mobile pill row reaches across them.
    required property real inset

    signal saveMixRequested

    topPadding: isDesktop ? 24 : 16

    // Tab goes in reading order, the order of the children: the pills before the search on the desktop,
    // after it on mobile.
    function orderForTab() {
        if (isDesktop)
            TabOrder.placeBefore(pillSlot, search)
        else
            TabOrder.placeBefore(search, pillSlot)
    }
    onIsDesktopChanged: orderForTab()
    Component.onCompleted: orderForTab()

    RowLayout {
        width: parent.width
        spacing: 16
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            TavrinText {
                objectName: "playlistsTitle"
                Layout.fillWidth: true
                text: header.isDesktop ? qsTr("Atmospheric Presets & Playlists") : qsTr("Atmospheric Presets")
                textStyle: header.isDesktop ? AppTypography.adjusted(AppTypography.displayMedium, 22, 700)
                                            : AppTypography.adjusted(AppTypography.titleLarge, 19, 700)
                // Beside the save button on a narrow desk, two lines rather than a cut.
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            TavrinText {
                objectName: "playlistsDescription"
                Layout.fillWidth: true
                text: header.isDesktop
                      ? qsTr("Hand-crafted soundscapes for focus, deep sleep, studying, and mindful calm")
                      : qsTr("Curated soundscapes for rest & focus")
                textStyle: header.isDesktop ? AppTypography.bodySmall : AppTypography.caption
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
        TavrinButton {
            objectName: "saveMixButton"
            visible: header.canSave
            glyph: Glyphs.bookmark
            iconSize: header.isDesktop ? 16 : 14
            size: header.isDesktop ? ButtonSize.DefaultSize : ButtonSize.Sm
            label: header.isDesktop ? qsTr("Save Current Mix") : qsTr("Save Mix")
            onClicked: header.saveMixRequested()
        }
    }

    Item { width: 1; height: header.isDesktop ? 16 : 12 }

    // Desktop: the pills take what the search field leaves, in one row. Mobile: the search above the
    // pills, which run edge to edge and scroll under the margins.
    GridLayout {
        width: parent.width
        columns: header.isDesktop ? 2 : 1
        columnSpacing: 16
        rowSpacing: 12

        Item {
            id: pillSlot
            Layout.row: header.isDesktop ? 0 : 1
            Layout.column: 0
            Layout.fillWidth: true
            implicitHeight: pills.implicitHeight
            // The row is cut off at its sides (on the desktop, short of the search field beside it) but
            // not above and below, where the chosen pill's glow and a focus ring reach.
            Item {
                id: pillClip
                readonly property real sideRoom: header.isDesktop ? 8 : header.inset
                readonly property real glowRoom: 32
                x: -sideRoom
                y: -glowRoom
                width: parent.width + 2 * sideRoom
                height: parent.height + 2 * glowRoom
                clip: true
                CategoryPillBar {
                    id: pills
                    objectName: "categoryPills"
                    x: header.isDesktop ? pillClip.sideRoom : 0
                    y: pillClip.glowRoom
                    width: pillClip.width - 2 * x
                    height: pillSlot.height
                    contentInsets: header.isDesktop ? 0 : header.inset
                    categories: header.playlists.categories
                    selectedCategory: header.playlists.selectedCategory
                    savedMixCount: header.playlists.savedMixCount
                    onSelected: category => header.playlists.selectCategory(category)
                }
            }
        }
        TavrinTextField {
            id: search
            objectName: "playlistSearch"
            Layout.row: 0
            Layout.column: header.isDesktop ? 1 : 0
            Layout.fillWidth: !header.isDesktop
            Layout.preferredWidth: header.isDesktop ? 260 : -1
            implicitHeight: header.isDesktop ? 42 : 44
            prefixGlyph: Glyphs.search
            hintText: header.isDesktop ? qsTr("Search presets...") : qsTr("Search presets & mixes...")
            // A page built anew shows the search that still narrows the list.
            Component.onCompleted: text = header.playlists.searchQuery
            onEdited: text => header.playlists.setSearchQuery(text)
        }
    }

    Item { width: 1; height: header.isDesktop ? 16 : 12 }

    SharingBar {
        objectName: "sharingBar"
        width: parent.width
        playlists: header.playlists
        isDesktop: header.isDesktop
    }

    Item { width: 1; height: header.isDesktop ? 16 + 8 : 14 }
}
