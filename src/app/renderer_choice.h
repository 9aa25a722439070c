#pragma once

namespace tavrin {

// Draws the window with Qt Quick's software renderer where OpenGL would run on the CPU. Call once the
// application exists and before its first window.
void chooseRenderer();

} // namespace tavrin
