import QtQuick
import Tavrin.Controls
import Tavrin.Types

// Stands in for the studio mixer (one channel strip per layer) until the console is built.
TavrinPlaceholderPage {
    required property HomeViewModel viewModel
}
