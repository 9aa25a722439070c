import QtQuick
import QtQuick.Templates as T
import Tavrin.Controls

// What a person presses, by every path: the pointer, Space or Enter on the focused control, and the
// press (or toggle) action of assistive technology all end in `clicked`. Tab reaches it and shows the
// focus ring. Announced with the semantic label, else the tooltip, else the label.
T.AbstractButton {
    id: control

    property string label: ""
    property string tooltip: ""
    property string semanticLabel: ""
    // A control that switches something on or off (a chip, mute, one choice of several) is announced
    // as a check box with `isOn` as its state. The host owns that state: a press only asks for the change.
    property bool isToggle: false
    property bool isOn: false
    property real focusRingRadius: 0

    focusPolicy: Qt.TabFocus
    hoverEnabled: enabled
    checkable: isToggle
    checked: isOn
    // The template flips `checked` on a click; hand the state straight back to the host.
    onToggled: checked = Qt.binding(() => control.isOn)

    Accessible.name: semanticLabel !== "" ? semanticLabel : (tooltip !== "" ? tooltip : label)
    Accessible.checkable: checkable
    Accessible.checked: checked
    // The button templates of Qt 6.4 leave the assistive press unanswered, and their own toggle action
    // would flip `checked` without telling the host: both become a click here.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Accessible.onToggleAction: if (control.enabled) control.clicked()

    // Space comes with the template; Enter presses as well.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // Only the pointer's shape; a HoverHandler per button would be filed again on every animated frame
    // under a resting pointer (Qt Quick 6.4).
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    FocusRing {
        visible: control.visualFocus
        cornerRadius: control.focusRingRadius
    }
}
