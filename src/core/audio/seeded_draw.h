#pragma once

#include <cstdint>

namespace tavrin {

// A small linear congruential sequence: plenty for a few periods, phases and durations, and the same
// course again from the same seed. Cheap enough for the render thread.
class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed)
        : m_state(seed) {}

    // Uniform in [0, 1).
    double next() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return double(m_state >> 11) / double(1ull << 53);
    }
    // Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t m_state;
};

} // namespace tavrin
