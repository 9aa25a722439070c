#pragma once

#include "splice_points.h"

#include <cstdint>
#include <limits>

namespace tavrin {

// Where a varying loop goes next: it starts at a random place of its cycle and, every few seconds (at
// random within kShortestWait..kLongestWait), leaves for another place that sounds alike. It leaves
// before the cycle's end too, where it can, rather than run through the recording's own seam. Plans only;
// the source reads and crossfades. Seeded, so that a render can be repeated.
class LoopVariation {
public:
    static constexpr double kShortestWait = 4.0;
    static constexpr double kLongestWait = 15.0;
    static constexpr std::int64_t kNoSplice = std::numeric_limits<std::int64_t>::max();

    LoopVariation(SplicePoints points, std::int64_t length, int sampleRate, std::uint64_t seed);

    const SplicePoints& points() const { return m_points; }
    // Starts the sequence of random choices afresh.
    void reseed(std::uint64_t seed);
    // A random place to start a fresh play from.
    std::int64_t startPosition();
    // Frames that play on from `position` before a splice is due there (kNoSplice: none before the
    // cycle's end); 0 means splice now.
    std::int64_t framesBeforeSplice(std::int64_t position) const;
    // The place a splice due at `position` goes to; the next one is then some seconds away.
    std::int64_t spliceTarget(std::int64_t position);
    void played(std::int64_t frames) { m_wait = std::max<std::int64_t>(0, m_wait - frames); }

private:
    std::uint64_t next();
    std::int64_t drawWait();

    SplicePoints m_points;
    std::int64_t m_length;
    int m_sampleRate;
    std::uint64_t m_state;
    std::int64_t m_wait;
    // The last place before the cycle's end that a splice can leave from; -1 when none.
    std::int64_t m_lastExit = -1;
};

} // namespace tavrin
