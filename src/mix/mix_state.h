#pragma once

#include "core/audio/presence.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace tavrin {

// What the user set up in a mix, without the catalogue around it: enough to bring it back later.
struct LayerState {
    QString id;
    double volume = 0.5;
    bool isMuted = false;
    bool isSolo = false;
    QPointF position;
    Presence presence;

    bool operator==(const LayerState&) const = default;
};

struct MixState {
    QList<LayerState> layers;
    // The audible master volume: a muted master comes back unmuted at the level it had.
    double masterVolume = 0.75;

    bool operator==(const MixState&) const = default;
};

} // namespace tavrin
