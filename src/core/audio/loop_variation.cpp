/*
 * Plans where a looping sound jumps next. A splitmix64 stream, seeded at construction or by
 * reseed(), picks the start place, each wait and each jump target. framesBeforeSplice() counts
 * down the wait, capped at the last exit before the cycle's end. Once played() has used the wait
 * up, it finds the next grid point that has targets, and spliceTarget() picks one and draws a
 * fresh wait.
 */
#include "loop_variation.h"

#include <algorithm>

namespace tavrin {

LoopVariation::LoopVariation(SplicePoints points, std::int64_t length, int sampleRate, std::uint64_t seed)
    : m_points(std::move(points))
    , m_length(length)
    , m_sampleRate(sampleRate)
    , m_state(seed)
    , m_wait(drawWait()) {
    // Scans the grid points from the last one down and stops at the first that has targets.
    for (std::size_t point = m_points.gridPoints(); point-- > 0 && m_lastExit < 0;) {
        if (!m_points.targetsOf(point).empty())
            m_lastExit = std::int64_t(point) * m_points.hopFrames;
    }
}

void LoopVariation::reseed(std::uint64_t seed) {
    m_state = seed;
    m_wait = drawWait();
}

std::uint64_t LoopVariation::next() {
    // splitmix64: one add and a few multiplies a draw, and any seed is a good one.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t LoopVariation::drawWait() {
    // The top 53 bits over 2^53 give a value in [0, 1). For example, 0.5 at 48000 Hz waits (4 +
    // 0.5 * 11) * 48000 = 456000 frames.
    const double unit = double(next() >> 11) / double(1ull << 53);
    return std::int64_t((kShortestWait + unit * (kLongestWait - kShortestWait)) * m_sampleRate);
}

std::int64_t LoopVariation::startPosition() {
    return m_length > 0 ? std::int64_t(next() % std::uint64_t(m_length)) : 0;
}

std::int64_t LoopVariation::framesBeforeSplice(std::int64_t position) const {
    if (m_wait > 0)
        return position <= m_lastExit ? std::min(m_wait, m_lastExit - position) : m_wait;
    const int hop = m_points.hopFrames;
    // Rounds up to the next grid point. With position 1000 and hop 512 it starts at point 2, frame
    // 1024, so the splice is 24 frames away.
    for (auto point = std::size_t((position + hop - 1) / hop); point < m_points.gridPoints(); ++point) {
        if (!m_points.targetsOf(point).empty())
            return std::int64_t(point) * hop - position;
    }
    return kNoSplice;
}

std::int64_t LoopVariation::spliceTarget(std::int64_t position) {
    const auto targets = m_points.targetsOf(std::size_t(position / m_points.hopFrames));
    // The wait is drawn before the target, so a given seed always yields the same sequence of
    // both.
    m_wait = drawWait();
    return targets[std::size_t(next() % targets.size())];
}

} // namespace tavrin
