/*
 * Moves a layer's level between heard and away as a small state machine advanced by elapsed
 * seconds. It holds at either end for a span drawn from m_draw, then fades or rises over a drawn
 * fade time. The position is shaped into the returned gain by a raised cosine.
 */
#include "presence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {

namespace {

// Interpolates from the rarely bound to the frequently bound: with {60, 15} and frequency 0.5 it
// gives 37.5.
double lerp(const double (&bounds)[2], double frequency) {
    return bounds[0] + (bounds[1] - bounds[0]) * frequency;
}

} // namespace

PresenceEnvelope::PresenceEnvelope(std::uint64_t seed)
    : m_draw(seed) {}

double PresenceEnvelope::holdFor(double frequency) {
    const double f = std::clamp(frequency, 0.0, 1.0);
    return m_position > 0.5 ? m_draw.between(lerp(kShortestHeard, f), lerp(kLongestHeard, f))
                            : m_draw.between(lerp(kShortestAway, f), lerp(kLongestAway, f));
}

float PresenceEnvelope::advance(double seconds, const Presence& presence) {
    if (!presence.sometimes) {
        // Back to full at the pace of a fade; the next "Sometimes" starts with a fresh span heard.
        m_hold = -1.0;
        m_motion = m_position < 1.0 ? Motion::rising : Motion::holding;
    } else if (m_motion == Motion::holding) {
        if (m_hold < 0.0)
            m_hold = holdFor(presence.frequency);
        m_hold -= seconds;
        if (m_hold <= 0.0) {
            // When a hold runs out, the layer leaves whichever end it sits at.
            m_motion = m_position > 0.5 ? Motion::fading : Motion::rising;
            m_fadeSeconds = m_draw.between(kShortestFade, kLongestFade);
        }
    }
    if (m_motion != Motion::holding) {
        const double step = seconds / m_fadeSeconds;
        m_position = std::clamp(m_position + (m_motion == Motion::rising ? step : -step), 0.0, 1.0);
        // Reaching an end stops the motion and clears the hold, so a fresh span is drawn on the
        // next call.
        if (m_position == 0.0 || m_position == 1.0) {
            m_motion = Motion::holding;
            m_hold = -1.0;
        }
    }
    // A position of 0.5 gives a gain of 0.5; 0.25 gives about 0.146.
    return float(0.5 - 0.5 * std::cos(std::numbers::pi * m_position));
}

} // namespace tavrin
