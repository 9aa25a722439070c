import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// A sound's icon: its line drawing when it has one, else (and until the drawing is ready) its glyph,
// in one colour.
Item {
    id: icon

    property string soundId: ""
    property int glyph: 0
    property real size: 16
    property color color: AppTheme.ink

    readonly property bool showsDrawing: drawing.ready

    implicitWidth: size
    implicitHeight: size

    SoundDrawing {
        id: drawing
        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        soundId: icon.soundId
        size: icon.size
        color: icon.color
    }
    TavrinGlyph {
        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        visible: !drawing.ready
        glyph: icon.glyph
        size: icon.size
        color: icon.color
    }
}
