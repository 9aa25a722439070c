import QtQuick
import Tavrin.Controls

// The one prompt before the whole mix is cleared (the active-mix panel's and the mixer's): how many
// layers play, and the action to run on confirmation.
TavrinConfirmDialog {
    function ask(layerCount, onConfirm) {
        return show(qsTr("Clear Active Mix"), layerCount + qsTr(" layers currently playing"),
                    qsTr("Are you sure you want to stop and deactivate all active sound layers? Your current mix will be reset."),
                    qsTr("Clear All"), onConfirm, qsTr("Cancel"))
    }
}
