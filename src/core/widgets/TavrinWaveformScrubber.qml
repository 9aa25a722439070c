import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The volume control: a row of waveform bars, lit up to the value. A tap or drag reports the value
// under the pointer through `moved`; the host passes it back in `value`. While `isAnimating` the lit
// bars breathe.
Item {
    id: scrubber

    property real value: 0
    property real barWidth: 3.2
    property real barSpacing: 2.6
    property bool isAnimating: false
    property int seed: 0

    readonly property alias isHovering: bars.isHovering
    readonly property alias hoverValue: bars.hoverValue

    signal moved(real value)

    implicitWidth: 160
    implicitHeight: 28

    Accessible.role: Accessible.Slider
    Accessible.name: "Volume level"
    Accessible.description: Math.round(value * 100) + "%"

    function handleDrag(x) {
        const v = bars.valueAt(x)
        if (v < 0)
            return
        bars.hoverValue = v
        scrubber.moved(v)
    }

    function updateHover(x) {
        const v = bars.valueAt(x)
        if (v < 0)
            return
        bars.isHovering = true
        bars.hoverValue = v
    }

    WaveformBars {
        id: bars
        anchors.fill: parent
        value: scrubber.value
        barWidth: scrubber.barWidth
        barSpacing: scrubber.barSpacing
        seed: scrubber.seed
        isAnimating: scrubber.isAnimating

        SequentialAnimation on pulse {
            running: scrubber.isAnimating && scrubber.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 1400 }
            NumberAnimation { from: 1; to: 0; duration: 1400 }
            onRunningChanged: if (!running) bars.pulse = 0
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => scrubber.handleDrag(mouse.x)
        onPositionChanged: mouse => pressed ? scrubber.handleDrag(mouse.x) : scrubber.updateHover(mouse.x)
        onEntered: scrubber.updateHover(mouseX)
        onExited: {
            bars.isHovering = false
            bars.hoverValue = -1
        }
    }
}
