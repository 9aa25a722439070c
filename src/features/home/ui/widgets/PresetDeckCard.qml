import QtQuick
import Tavrin.Theme
import Tavrin.Controls

// A card of the presets deck: tappable by pointer, keyboard and assistive technology.
TavrinCard {
    interactive: true
}
