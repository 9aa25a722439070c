#pragma once

#include "seeded_draw.h"

#include <cstdint>

namespace tavrin {

// Whether a layer plays throughout ("Always") or comes and goes on its own ("Sometimes"), and how often a
// coming-and-going layer is heard: 0 rarely .. 1 frequently. The frequency is kept while the layer plays
// always, so that switching back finds it as it was.
struct Presence {
    static constexpr double kDefaultFrequency = 0.5;

    bool sometimes = false;
    double frequency = kDefaultFrequency;

    bool operator==(const Presence&) const = default;
};

// A coming-and-going layer's level over time: heard for a while, fading out, away for a while, fading back
// in, every span drawn at random within bounds the frequency sets. A layer starts heard, so that whoever
// switches it on hears it; switched to "Always" it fades back in if it is away and stays. Advanced once per
// mixed piece on the render thread: a handful of operations, none a sample.
class PresenceEnvelope {
public:
    // Heard for 10-60 s (rarely) up to 20-90 s (frequently).
    static constexpr double kShortestHeard[2] = {10.0, 20.0};
    static constexpr double kLongestHeard[2] = {60.0, 90.0};
    // Away for 60-180 s (rarely) down to 15-45 s (frequently).
    static constexpr double kShortestAway[2] = {60.0, 15.0};
    static constexpr double kLongestAway[2] = {180.0, 45.0};
    static constexpr double kShortestFade = 4.0;
    static constexpr double kLongestFade = 12.0;

    explicit PresenceEnvelope(std::uint64_t seed);

    // The gain for the next `seconds` (0..1); time moves on by them.
    float advance(double seconds, const Presence& presence);

private:
    enum class Motion { holding, fading, rising };

    // The next span to stay where the level is now, drawn for the frequency.
    double holdFor(double frequency);

    SeededDraw m_draw;
    // 0 away .. 1 heard, along a raised cosine.
    double m_position = 1.0;
    Motion m_motion = Motion::holding;
    // Seconds left at the current end; below zero until drawn.
    double m_hold = -1.0;
    double m_fadeSeconds = kShortestFade;
};

} // namespace tavrin
