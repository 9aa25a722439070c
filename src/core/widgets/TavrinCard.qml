import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The white rounded card. An interactive card (one that handles taps) lifts under the pointer: warm
// off-white fill, accent border and the lifted shadow; it is pressed like a button by the pointer, by
// Space or Enter once Tab has reached it, and by assistive technology. A plain card ignores the pointer
// and the keyboard and stays out of the accessibility tree, so its content is announced directly.
Item {
    id: card

    default property alias content: holder.data
    property bool interactive: false
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property color color: AppTheme.surface
    // Replaces the card's own border when set: ({ color: ..., width: ... }).
    property var border: null
    property int restingShadow: ShadowSet.Soft
    property string semanticLabel: ""

    readonly property alias hovered: hover.hovered
    readonly property bool lifted: interactive && hovered
    readonly property bool pressed: tap.pressed

    signal tapped()

    implicitWidth: (holder.children.length > 0 ? holder.children[0].implicitWidth : 0) + 2 * horizontalPadding
    implicitHeight: (holder.children.length > 0 ? holder.children[0].implicitHeight : 0) + 2 * verticalPadding

    activeFocusOnTab: interactive

    Accessible.role: Accessible.Button
    Accessible.name: semanticLabel
    Accessible.ignored: !interactive
    Accessible.onPressAction: press()

    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (interactive)
            tapped()
    }

    BoxShadow {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        shadow: card.lifted ? ShadowSet.Lifted : card.restingShadow
        duration: 140
    }

    Rectangle {
        id: surface
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: card.lifted && Qt.colorEqual(card.color, AppTheme.surface) ? AppTheme.liftedCard : card.color
        border.width: card.border ? card.border.width : 1
        border.color: card.border ? card.border.color
                                  : card.lifted ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.45)
                                                : AppTheme.cardBorder
        Behavior on color { ColorAnimation { duration: 140; easing.type: Easing.OutQuad } }
        Behavior on border.color { ColorAnimation { duration: 140; easing.type: Easing.OutQuad } }
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.leftMargin: card.horizontalPadding
        anchors.rightMargin: card.horizontalPadding
        anchors.topMargin: card.verticalPadding
        anchors.bottomMargin: card.verticalPadding
    }

    // Press feedback over the content, kept inside the rounded edge.
    Rectangle {
        id: pressLayer
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: AppTheme.accent
        opacity: 0
        states: State {
            when: card.pressed
            PropertyChanges { target: pressLayer; opacity: 0.04 }
        }
        transitions: [
            Transition {
                from: ""
                SequentialAnimation {
                    NumberAnimation { target: pressLayer; property: "opacity"; to: 0.08; duration: 60 }
                    NumberAnimation { target: pressLayer; property: "opacity"; to: 0.04; duration: 240 }
                }
            },
            Transition {
                to: ""
                NumberAnimation { target: pressLayer; property: "opacity"; duration: 140; easing.type: Easing.OutQuad }
            }
        ]
    }

    HoverHandler {
        id: hover
        enabled: card.interactive
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        enabled: card.interactive
        onTapped: card.tapped()
    }

    FocusRing {
        visible: card.activeFocus
        cornerRadius: AppTheme.cardRadius
    }
}
