/*
 * Sums slow sines with seeded periods and phases into a gain in decibels, easing its depth toward
 * on or off.
 */
#include "level_drift.h"

#include "seeded_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {

LevelDrift::LevelDrift(std::uint64_t seed) {
    SeededDraw draw(seed);
    for (std::size_t w = 0; w < kWaves; ++w) {
        m_step[w] = 2.0 * std::numbers::pi / draw.between(kShortestPeriod, kLongestPeriod);
        m_phase[w] = 2.0 * std::numbers::pi * draw.next();
    }
}

float LevelDrift::advance(double seconds, bool on) {
    m_depth = std::clamp(m_depth + (on ? seconds : -seconds) / kEaseSeconds, 0.0, 1.0);
    // Fully off, the phases stand still and the gain is unity.
    if (m_depth == 0.0)
        return 1.0f;
    double sway = 0.0;
    for (std::size_t w = 0; w < kWaves; ++w) {
        m_phase[w] = std::fmod(m_phase[w] + m_step[w] * seconds, 2.0 * std::numbers::pi);
        sway += std::sin(m_phase[w]);
    }
    // The sines' mean lies in [-1, 1]: at full depth, 3 dB gives at most about 1.41.
    const double decibels = m_depth * kDepthDb * sway / double(kWaves);
    return float(std::pow(10.0, decibels / 20.0));
}

} // namespace tavrin
