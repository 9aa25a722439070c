#include "level_drift.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {

LevelDrift::LevelDrift(std::uint64_t seed) {
    // A small linear congruential sequence is plenty for three periods and three phases.
    auto draw = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return double(seed >> 11) / double(1ull << 53);
    };
    for (std::size_t w = 0; w < kWaves; ++w) {
        const double period = kShortestPeriod + draw() * (kLongestPeriod - kShortestPeriod);
        m_step[w] = 2.0 * std::numbers::pi / period;
        m_phase[w] = 2.0 * std::numbers::pi * draw();
    }
}

float LevelDrift::advance(double seconds, bool on) {
    m_depth = std::clamp(m_depth + (on ? seconds : -seconds) / kEaseSeconds, 0.0, 1.0);
    if (m_depth == 0.0)
        return 1.0f;
    double sway = 0.0;
    for (std::size_t w = 0; w < kWaves; ++w) {
        m_phase[w] = std::fmod(m_phase[w] + m_step[w] * seconds, 2.0 * std::numbers::pi);
        sway += std::sin(m_phase[w]);
    }
    const double decibels = m_depth * kDepthDb * sway / double(kWaves);
    return float(std::pow(10.0, decibels / 20.0));
}

} // namespace tavrin
