#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

// One cycle of a loop in memory as 16-bit interleaved stereo, each block with its own scale, so that a
// loud decoded peak above full scale keeps its shape and a 16-bit source comes back exactly.
class CycleStore {
public:
    static constexpr int kBlockFrames = 4096;

    // Adds decoded frames at the end.
    void append(const float* frames, int count);
    // Keeps exactly `length` frames.
    void finish(std::int64_t length);
    // Writes `count` frames from `position` as floats.
    void read(std::int64_t position, float* out, int count) const;

private:
    struct Block {
        float scale = 0.0f;
        std::unique_ptr<std::int16_t[]> samples;
    };

    void sealStaging();
    void seal(const float* samples, std::size_t count);

    std::vector<Block> m_blocks;
    std::vector<float> m_staging;
};

} // namespace tavrin
