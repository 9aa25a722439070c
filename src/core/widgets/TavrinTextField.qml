import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// The single-line search and name field. `edited` carries the whole text after every change of it:
// typing, pasting, and assistive technology, which writes the text directly (so does a host that sets it).
T.TextField {
    id: control

    property string hintText: ""
    property int prefixGlyph: 0

    signal edited(string text)

    readonly property real prefixWidth: prefixGlyph > 0 ? prefix.width + 10 : 0

    implicitWidth: 240
    implicitHeight: Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding
    leftPadding: 14 + prefixWidth
    rightPadding: 14
    topPadding: 11.5
    bottomPadding: 11.5
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    font: AppTypography.adjusted(AppTypography.bodyMedium, 14, 500).font
    color: AppTheme.ink
    selectionColor: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.3)
    selectedTextColor: AppTheme.ink
    placeholderText: hintText
    Accessible.name: hintText

    onTextChanged: edited(text)

    TavrinGlyph {
        id: prefix
        visible: control.prefixGlyph > 0
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        glyph: control.prefixGlyph
        size: 18
        color: AppTheme.mutedInk
    }

    TavrinText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        // A text field has no available size of its own, unlike a control.
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        verticalAlignment: Text.AlignVCenter
        visible: control.text === "" && control.preeditText === ""
        text: control.placeholderText
        textStyle: AppTypography.adjusted(AppTypography.bodyMedium, 14)
        color: AppTheme.mutedInk
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: AppTheme.fieldRadius
        color: AppTheme.surface
        border.width: control.activeFocus ? AppTheme.fieldFocusBorderWidth : AppTheme.fieldBorderWidth
        border.color: control.activeFocus ? AppTheme.accent : AppTheme.hairline
    }
}
