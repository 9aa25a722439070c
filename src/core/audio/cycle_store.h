#pragma once

#include "reserved_pages.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

// One cycle of a loop in memory as 16-bit interleaved stereo, each block with its own scale, so that a
// loud decoded peak above full scale keeps its shape and a 16-bit source comes back exactly. The room
// for the longest cycle kept is set aside at once and used front to back.
class CycleStore {
public:
    static constexpr int kBlockFrames = 4096;

    // Room for up to `maxFrames` frames; null when that much address space cannot be had.
    static std::unique_ptr<CycleStore> reserve(std::int64_t maxFrames);

    // Adds decoded frames at the end; false, with nothing added, when they would not fit.
    bool append(const float* frames, int count);
    // Keeps exactly `length` frames and gives back the room past them.
    void finish(std::int64_t length);
    // Writes `count` frames from `position` as floats.
    void read(std::int64_t position, float* out, int count) const;

private:
    explicit CycleStore(std::int64_t maxFrames);
    std::int16_t* block(std::size_t index) const;
    void sealStaging();
    void seal(const float* samples, std::size_t count);

    std::int64_t m_maxFrames;
    ReservedPages m_pages;
    std::int64_t m_frames = 0;
    // One scale per sealed block.
    std::vector<float> m_scales;
    std::vector<float> m_staging;
};

} // namespace tavrin
