import QtQuick
import Tavrin.Controls
import Tavrin.Types

// Stands in for the presets and mixes workspace until it is built.
TavrinPlaceholderPage {
    required property HomeViewModel viewModel
    required property PlaylistViewModel playlistViewModel
}
