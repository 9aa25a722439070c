import QtQuick
import Tavrin.Controls
import Tavrin.Types

// Stands in for the spatial stage (each layer placed around the listener) until it is built.
TavrinPlaceholderPage {
    required property HomeViewModel viewModel
}
