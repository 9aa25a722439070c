import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// The head of a timer tab: an optional accent icon and the title, over what the tab does.
ColumnLayout {
    id: heading

    property int glyph: 0
    required property string title
    required property string description

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        TavrinGlyph {
            visible: heading.glyph > 0
            glyph: heading.glyph
            size: 18
            color: AppTheme.accent
        }
        TavrinText {
            Layout.fillWidth: true
            text: heading.title
            textStyle: AppTypography.titleMedium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    TavrinText {
        Layout.fillWidth: true
        text: heading.description
        textStyle: AppTypography.bodySmall
        wrapMode: Text.Wrap
    }
}
