import QtQuick
import Tavrin.Controls
import Tavrin.Types

// Stands in for the breathing sanctuary (a guided breathing exercise) until it is built.
TavrinPlaceholderPage {
    required property HomeViewModel viewModel
}
