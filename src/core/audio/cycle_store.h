#pragma once

#include "cycle_budget.h"
#include "reserved_pages.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

// One cycle of a loop in memory as 16-bit interleaved stereo, each block with its own scale, so that a
// loud decoded peak above full scale keeps its shape and a 16-bit source comes back exactly. The room
// for the longest cycle kept is set aside at once and used front to back. What it holds counts against
// a budget shared with the other loops of the mix, given back when the store goes.
class CycleStore {
public:
    static constexpr int kBlockFrames = 4096;
    static constexpr std::int64_t kBytesPerFrame = 2 * sizeof(std::int16_t);

    // Room for exactly `frames` frames, taken from `budget` now and backed by memory in one go at the
    // first append; null when the budget or the system refuses it.
    static std::unique_ptr<CycleStore> allocate(std::int64_t frames, std::shared_ptr<CycleBudget> budget);
    // Room for up to `maxFrames` frames of a cycle whose length is not known yet, backed page by page as
    // it is written; it asks `budget` (if any) for its share when it finishes. Null when that much
    // address space cannot be had.
    static std::unique_ptr<CycleStore> reserve(std::int64_t maxFrames,
                                               std::shared_ptr<CycleBudget> budget = nullptr);
    ~CycleStore();
    CycleStore(const CycleStore&) = delete;
    CycleStore& operator=(const CycleStore&) = delete;

    // Adds decoded frames at the end; false, with nothing added, when they would not fit.
    bool append(const float* frames, int count);
    // Keeps exactly `length` frames and gives back the room, and the budget, past them; false when the
    // budget cannot hold them (the store is then of no use).
    bool finish(std::int64_t length);
    // Frames appended so far.
    std::int64_t frames() const { return m_frames; }
    // Writes `count` frames from `position` as floats.
    void read(std::int64_t position, float* out, int count) const;

private:
    CycleStore(std::int64_t maxFrames, std::shared_ptr<CycleBudget> budget, bool exact);
    std::int16_t* block(std::size_t index) const;
    void sealStaging();
    void seal(const float* samples, std::size_t count);

    std::int64_t m_maxFrames;
    ReservedPages m_pages;
    std::shared_ptr<CycleBudget> m_budget;
    // Bytes taken from the budget.
    std::size_t m_taken = 0;
    // Sized exactly: the pages are faulted in at once rather than one by one.
    bool m_exact;
    std::int64_t m_frames = 0;
    // One scale per sealed block.
    std::vector<float> m_scales;
    std::vector<float> m_staging;
};

} // namespace tavrin
