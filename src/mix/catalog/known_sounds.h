#pragma once

#include <span>

namespace tavrin {

// One sound that the catalogue knows by id: its glyph, its description and the category the built-in
// manifest files it under. Published sizes are carried where known (0 = not stated).
struct KnownSound {
    const char* category;
    const char* id;
    int icon;
    const char* description;
    long long size;
};

// All known sounds in built-in manifest order (categories alphabetical, sounds in catalogue order).
std::span<const KnownSound> knownSounds();

} // namespace tavrin
