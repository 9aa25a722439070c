#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

// A layer's level wandering slowly around where it was set, as the sounds of a real place never hold
// one level: the sum of a few slow sines of unrelated periods (tens of seconds), at most kDepthDb away.
// Turned on or off, it eases in or out over a few seconds. Advanced once per mixed piece on the render
// thread: a handful of operations a block, none a sample.
class LevelDrift {
public:
    static constexpr double kDepthDb = 3.0;
    static constexpr double kShortestPeriod = 20.0;
    static constexpr double kLongestPeriod = 70.0;
    static constexpr double kEaseSeconds = 3.0;

    explicit LevelDrift(std::uint64_t seed);

    // The gain for the next `seconds`; time moves on by them.
    float advance(double seconds, bool on);

private:
    static constexpr std::size_t kWaves = 3;

    std::array<double, kWaves> m_phase{};
    std::array<double, kWaves> m_step{};
    double m_depth = 0.0;
};

} // namespace tavrin
