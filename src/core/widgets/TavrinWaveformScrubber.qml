import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The volume control: a row of waveform bars, lit up to the value. A tap or drag reports the value
// under the pointer through `moved`; the host passes it back in `value`. While `isAnimating` the lit
// bars breathe. The keyboard (arrows, Home, End) and assistive technology move it too,
// always through `moved`.
Item {
    id: scrubber

    property real value: 0
    property real barWidth: 3.2
    property real barSpacing: 2.6
    property bool isAnimating: false
    property int seed: 0
    // One press of an arrow key or of the increase and decrease actions.
    property real stepSize: 0.05

    readonly property alias isHovering: bars.isHovering
    readonly property alias hoverValue: bars.hoverValue
    // What assistive technology reads and sets (a slider of its own, see below).
    readonly property alias slider: slider

    signal moved(real value)

    implicitWidth: 160
    implicitHeight: 28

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

    function moveTo(v) {
        scrubber.moved(Math.max(0, Math.min(1, v)))
    }

    WaveformBars {
        id: bars
        anchors.fill: parent
        value: scrubber.value
        barWidth: scrubber.barWidth
        barSpacing: scrubber.barSpacing
        seed: scrubber.seed
        isAnimating: scrubber.isAnimating
        pulse: breath.value
    }

    // 0 to 1 in 1400 ms and back, only while the bars breathe on screen.
    PulseClock {
        id: breath
        running: scrubber.isAnimating
        period: 1400
        mirrored: true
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

    // The slider that keyboard and assistive technology operate. Its own `value` follows the host's;
    // assistive technology writes it directly, and that write goes to the host through `moved` before
    // the host's value takes over again.
    Item {
        id: slider
        anchors.fill: parent

        property real value: scrubber.value
        readonly property real minimumValue: 0
        readonly property real maximumValue: 1
        readonly property real stepSize: scrubber.stepSize

        activeFocusOnTab: true

        Accessible.role: Accessible.Slider
        Accessible.name: "Volume level"
        Accessible.description: Math.round(scrubber.value * 100) + "%"
        Accessible.onIncreaseAction: scrubber.moveTo(scrubber.value + scrubber.stepSize)
        Accessible.onDecreaseAction: scrubber.moveTo(scrubber.value - scrubber.stepSize)

        onValueChanged: {
            if (value === scrubber.value)
                return
            scrubber.moveTo(value)
            value = Qt.binding(() => scrubber.value)
        }

        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Right:
            case Qt.Key_Up:
                scrubber.moveTo(scrubber.value + scrubber.stepSize)
                break
            case Qt.Key_Left:
            case Qt.Key_Down:
                scrubber.moveTo(scrubber.value - scrubber.stepSize)
                break
            case Qt.Key_Home:
                scrubber.moveTo(0)
                break
            case Qt.Key_End:
                scrubber.moveTo(1)
                break
            default:
                return
            }
            event.accepted = true
        }

        FocusRing {
            visible: slider.activeFocus
            cornerRadius: 6
        }
    }
}
