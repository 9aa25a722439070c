/*
 * Computes each next master state from the current one without changing it, and keeps the last
 * audible level so that a mute or a zero can be undone.
 */
#include "mix/master_volume.h"

#include <algorithm>

namespace tavrin {

MasterVolume MasterVolume::withVolume(double level) const {
    const double held = std::clamp(level, 0.0, 1.0);
    return {.volume = held, .lastAudible = held > 0 ? held : lastAudible, .isMuted = held <= 0};
}

MasterVolume MasterVolume::toggledMute() const {
    if (!isMuted && volume != 0)
        return {.volume = 0, .lastAudible = volume > 0 ? volume : lastAudible, .isMuted = true};
    // A master muted at 0.6 comes back at 0.6; one that was never audible comes back at the
    // default.
    return {.volume = resumedLevel(), .lastAudible = lastAudible, .isMuted = false};
}

MasterVolume MasterVolume::unmuted() const {
    return {.volume = volume == 0 ? resumedLevel() : volume, .lastAudible = lastAudible, .isMuted = false};
}

MasterVolume MasterVolume::restored(double savedLevel) {
    const double held = std::clamp(savedLevel, 0.0, 1.0);
    return held > 0 ? MasterVolume{.volume = held, .lastAudible = held, .isMuted = false} : MasterVolume{};
}

} // namespace tavrin
