import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls

// A short line at the foot of the window that goes by itself: what just happened and, when it can be
// taken back, one action. It takes no focus from what the person is doing; the action is reached by the
// pointer, by its shortcut (said in its tooltip) and by assistive technology. It stays while the
// pointer rests on it.
T.Popup {
    id: snackbar

    property string text: ""
    property string actionLabel: ""
    property string actionShortcut: ""
    // Kept above anything floating at the foot of the window (the mobile dock and navigation).
    property real footInset: 24
    property int duration: 4000
    property var action: null

    // Shows the text for `duration`; an action (a function) adds a button labelled actionLabel, also run
    // by the key sequence actionShortcut when one is given. A new message replaces the one shown.
    function show(text, actionLabel, action, actionShortcut) {
        snackbar.text = text
        snackbar.actionLabel = action ? actionLabel : ""
        snackbar.actionShortcut = action && actionShortcut ? actionShortcut : ""
        snackbar.action = action || null
        snackbar.open()
        if (!hover.hovered)
            hideTimer.restart()
    }

    function trigger() {
        const run = snackbar.action
        snackbar.action = null
        snackbar.close()
        if (typeof run === "function")
            run()
    }

    parent: T.Overlay.overlay
    modal: false
    focus: false
    closePolicy: T.Popup.NoAutoClose
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - footInset : 0
    // The template leaves the popup's own size to the style.
    implicitWidth: Math.min(560, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    width: parent ? Math.min(implicitWidth, parent.width - 32) : implicitWidth
    padding: 8
    leftPadding: 18

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150 }
    }

    background: Item {
        implicitHeight: 48
        BoxShadow {
            anchors.fill: parent
            shadow: ShadowSet.Panel
            radius: 14
        }
        Rectangle {
            anchors.fill: parent
            radius: 14
            color: AppTheme.ink
        }
    }

    contentItem: RowLayout {
        spacing: 12
        Accessible.role: Accessible.AlertMessage
        Accessible.name: snackbar.text

        TavrinText {
            objectName: "snackbarText"
            Layout.fillWidth: true
            Layout.minimumHeight: 32
            verticalAlignment: Text.AlignVCenter
            text: snackbar.text
            textStyle: AppTypography.bodySmall
            color: AppTheme.surface
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        TavrinButton {
            objectName: "snackbarAction"
            visible: snackbar.action !== null
            label: snackbar.actionLabel
            shortcut: snackbar.actionShortcut
            variant: ButtonVariant.DefaultStyle
            size: ButtonSize.Sm
            onClicked: snackbar.trigger()
        }
    }

    Shortcut {
        sequence: snackbar.actionShortcut
        enabled: snackbar.opened && snackbar.action !== null && snackbar.actionShortcut !== ""
        onActivated: snackbar.trigger()
    }

    onClosed: hideTimer.stop()

    HoverHandler {
        id: hover
        onHoveredChanged: hovered ? hideTimer.stop() : hideTimer.restart()
    }

    Timer {
        id: hideTimer
        interval: snackbar.duration
        onTriggered: snackbar.close()
    }
}
