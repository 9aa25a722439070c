import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// The pill button of chips and toggles: its own variants mapped onto the button's, always small.
TavrinButton {
    property int capsuleVariant: CapsuleButtonVariant.Primary

    variant: buttonStyle.capsuleVariant(capsuleVariant)
    size: ButtonSize.Sm
    shape: ButtonShape.Capsule
}
