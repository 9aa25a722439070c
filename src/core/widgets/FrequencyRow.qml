import QtQuick
import QtQuick.Layouts
import Tavrin.Theme
import Tavrin.Controls

// "Sometimes", and how often a layer that comes and goes is heard, from rarely to often. Reports through `moved`; the host
// passes the new frequency back.
RowLayout {
    id: row

    // The layer's name, for screen readers.
    required property string layerLabel
    required property real frequency

    signal moved(real frequency)

    spacing: 6

    component Caption: TavrinText {
        textStyle: AppTypography.adjusted(AppTypography.caption, 10, 600)
        color: AppTheme.mutedInk
    }

    Caption {
        text: qsTr("Sometimes")
        color: AppTheme.accent
    }
    Caption {
        Layout.leftMargin: 4
        text: qsTr("Rarely")
    }
    TavrinSlider {
        objectName: "frequencySlider"
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        from: 0
        to: 1
        stepSize: 0.1
        shownValue: row.frequency
        trackHeight: 3
        thumbRadius: 6
        Accessible.name: qsTr("How often %1 comes back").arg(row.layerLabel)
        onValueMoved: v => row.moved(v)
    }
    Caption {
        text: qsTr("Often")
    }
}
