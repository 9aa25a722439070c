#pragma once

#include "core/audio/presence.h"

#include <QString>

namespace tavrin {

// What the engine needs to know of one layer of the mix: which file to play and how loud and where.
// Built by whoever holds the mix; the engine knows nothing of catalogues.
struct EngineLayer {
    QString id;
    // The cache files a sound under its category.
    QString categoryId;
    // A file already on this machine (one of the person's own sounds): played as it is, never asked of
    // the cache.
    QString localFile;
    // The layer's own volume, 0..1, before master, solo, mute and distance.
    double volume = 0.5;
    bool isMuted = false;
    bool isSolo = false;
    // Stereo balance, -1 (left) .. +1 (right).
    double pan = 0.0;
    // Distance from the listener, 0 at the centre to 1 at the outer ring.
    double distance = 0.0;
    Presence presence;
};

} // namespace tavrin
