#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tavrin {

// Where a looping cycle can leave one place for another without a jump: for every splice point, the
// places whose short-term level and spectrum match its own, so that an equal-power crossfade between
// the two sounds like the sound going on. Splices start on a grid of `hopFrames`; a crossfade lasts
// `fadeFrames` and neither its start nor its target runs past the cycle's end.
struct SplicePoints {
    int hopFrames = 0;
    int fadeFrames = 0;
    // The incoming side's gains over a crossfade; the outgoing side's are the same read backwards.
    std::vector<float> fadeIn;
    // Targets of the splice at grid point w: targets[offsets[w] .. offsets[w + 1]).
    std::vector<std::uint32_t> offsets;
    std::vector<std::int64_t> targets;

    std::size_t gridPoints() const { return offsets.empty() ? 0 : offsets.size() - 1; }
    std::span<const std::int64_t> targetsOf(std::size_t point) const {
        return std::span<const std::int64_t>(targets).subspan(offsets[point],
                                                              offsets[point + 1] - offsets[point]);
    }
};

// Reads `count` interleaved stereo frames of the cycle from `position`.
using CycleReader = std::function<void(std::int64_t position, float* out, int count)>;

// Measures the cycle once, front to back, and pairs the places that match. Empty (no targets) when the
// cycle is too short to wander in.
SplicePoints findSplicePoints(const CycleReader& read, std::int64_t length, int sampleRate);

} // namespace tavrin
