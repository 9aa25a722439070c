import QtQuick
import Tavrin.Controls

// TavrinButton's background: shadow, fill and border of its style, and the press feedback, a brief
// splash that settles into the held highlight.
Item {
    id: surface

    required property ButtonStyle buttonStyle
    required property real radius
    required property bool down

    BoxShadow {
        anchors.fill: parent
        shadow: surface.buttonStyle.shadow
        radius: surface.radius
        duration: 200
    }
    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: surface.buttonStyle.fill
        border.color: surface.buttonStyle.border
        border.width: surface.buttonStyle.borderWidth
        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on radius { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    Rectangle {
        id: pressLayer
        anchors.fill: parent
        radius: surface.radius
        color: surface.buttonStyle.content
        opacity: 0
        states: State {
            when: surface.down
            PropertyChanges { target: pressLayer; opacity: 0.06 }
        }
        transitions: [
            Transition {
                to: "*"
                from: ""
                SequentialAnimation {
                    NumberAnimation { target: pressLayer; property: "opacity"; to: 0.12; duration: 60 }
                    NumberAnimation { target: pressLayer; property: "opacity"; to: 0.06; duration: 240 }
                }
            },
            Transition {
                to: ""
                NumberAnimation { target: pressLayer; property: "opacity"; duration: 200; easing.type: Easing.OutCubic }
            }
        ]
    }
}
