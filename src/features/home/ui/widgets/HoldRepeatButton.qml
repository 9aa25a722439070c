import QtQuick
import QtQuick.Templates as T
import Tavrin.Theme
import Tavrin.Controls
import Tavrin.Home

// The timer modal's stepper: a press steps once, a hold keeps stepping (HoldRepeater) until the press
// ends or the bound is reached and the button turns disabled.
T.AbstractButton {
    id: button

    property int glyph: 0
    property real side: 28
    property real cornerRadius: 8
    property bool bordered: true
    property ControlClock clock: null
    readonly property bool holding: repeater.pressed

    signal step()

    implicitWidth: side
    implicitHeight: side
    focusPolicy: Qt.TabFocus
    scale: holding ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: 100 } }

    Accessible.role: Accessible.Button
    Accessible.name: text
    // Assistive technology steps once per press.
    Accessible.onPressAction: {
        repeater.press()
        repeater.release()
    }

    onPressed: repeater.press()
    onReleased: repeater.release()
    onCanceled: repeater.release()

    HoldRepeater {
        id: repeater
        enabled: button.enabled && button.visible
        clock: button.clock
        onStepped: button.step()
    }

    HoverHandler {
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Item {
        BoxShadow {
            anchors.fill: parent
            radius: button.cornerRadius
            shadow: button.enabled && !button.holding ? ShadowSet.Soft : ShadowSet.None
            duration: 150
        }
        Rectangle {
            anchors.fill: parent
            radius: button.cornerRadius
            color: !button.enabled ? Qt.rgba(AppTheme.sand.r, AppTheme.sand.g, AppTheme.sand.b, 0.3)
                                   : button.holding ? AppTheme.accentTint : AppTheme.surface
            border.width: button.bordered ? 0.8 : 0
            border.color: !button.enabled ? "transparent"
                        : button.holding ? Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.6)
                                         : Qt.rgba(AppTheme.hairline.r, AppTheme.hairline.g, AppTheme.hairline.b, 0.6)
            Behavior on color { ColorAnimation { duration: 150 } }
            Behavior on border.color { ColorAnimation { duration: 150 } }
        }
        // A focus ring for keyboard users.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: button.cornerRadius + 3
            color: "transparent"
            border.width: 2
            border.color: AppTheme.accent
            visible: button.visualFocus
        }
    }

    contentItem: Item {
        TavrinGlyph {
            anchors.centerIn: parent
            glyph: button.glyph
            size: 13
            color: !button.enabled ? Qt.rgba(AppTheme.mutedInk.r, AppTheme.mutedInk.g, AppTheme.mutedInk.b, 0.35)
                                   : button.holding ? AppTheme.accent : AppTheme.ink
        }
    }
}
