#include "cycle_store.h"

#include "vector_clones.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavrin {

namespace {

// The loops below are written lane by lane so that they run as vector code.

TAVRIN_VECTOR_CLONES float peakMagnitude(const float* samples, std::size_t count) {
    // Finite magnitudes order as their bit patterns do, and integer maxima run as vector code.
    std::uint32_t peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, samples + i, sizeof bits);
        bits &= 0x7FFFFFFFu;
        peak = peak > bits ? peak : bits;
    }
    // Not a number counts as the largest finite magnitude.
    peak = std::min(peak, 0x7F7FFFFFu);
    float magnitude = 0.0f;
    std::memcpy(&magnitude, &peak, sizeof magnitude);
    return magnitude;
}

TAVRIN_VECTOR_CLONES void pack(const float* samples, std::size_t count, float inverseScale,
                               std::int16_t* out) {
    for (std::size_t i = 0; i < count; ++i) {
        // Rounded to nearest by the float adder: 1.5 * 2^23 leaves the integer in the low bits.
        const float biased = std::clamp(samples[i] * inverseScale, -32768.0f, 32767.0f) + 12582912.0f;
        std::int32_t bits = 0;
        std::memcpy(&bits, &biased, sizeof bits);
        out[i] = std::int16_t(bits - 0x4B400000);
    }
}

TAVRIN_VECTOR_CLONES void unpack(const std::int16_t* in, std::size_t count, float scale, float* out) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = float(in[i]) * scale;
}

} // namespace

std::unique_ptr<CycleStore> CycleStore::allocate(std::int64_t frames, std::shared_ptr<CycleBudget> budget) {
    const auto bytes = std::size_t(frames * kBytesPerFrame);
    if (frames <= 0 || (budget && !budget->take(bytes)))
        return nullptr;
    std::unique_ptr<CycleStore> store(new CycleStore(frames, std::move(budget), true));
    store->m_taken = store->m_budget ? bytes : 0;
    return store->m_pages.data() ? std::move(store) : nullptr;
}

std::unique_ptr<CycleStore> CycleStore::reserve(std::int64_t maxFrames, std::shared_ptr<CycleBudget> budget) {
    std::unique_ptr<CycleStore> store(new CycleStore(maxFrames, std::move(budget), false));
    return store->m_pages.data() ? std::move(store) : nullptr;
}

CycleStore::CycleStore(std::int64_t maxFrames, std::shared_ptr<CycleBudget> budget, bool exact)
    : m_maxFrames(maxFrames)
    // Whole blocks, so that a whole block is packed in place; an exact store's last one is cut short.
    , m_pages(std::size_t(exact ? maxFrames : (maxFrames + kBlockFrames - 1) / kBlockFrames * kBlockFrames) *
              kBytesPerFrame)
    , m_budget(std::move(budget))
    , m_exact(exact) {}

CycleStore::~CycleStore() {
    if (m_budget)
        m_budget->give(m_taken);
}

std::int16_t* CycleStore::block(std::size_t index) const {
    return static_cast<std::int16_t*>(m_pages.data()) + index * kBlockFrames * 2;
}

bool CycleStore::append(const float* frames, int count) {
    if (m_frames + count > m_maxFrames)
        return false;
    if (m_exact && m_frames == 0)
        m_pages.populate();
    m_frames += count;
    // A whole block at a block boundary (the usual case) is packed straight from the decoder's frames.
    if (count == kBlockFrames && m_staging.empty()) {
        seal(frames, std::size_t(count) * 2);
        return true;
    }
    while (count > 0) {
        const int take = std::min(count, kBlockFrames - int(m_staging.size() / 2));
        m_staging.insert(m_staging.end(), frames, frames + std::ptrdiff_t(take) * 2);
        frames += std::ptrdiff_t(take) * 2;
        count -= take;
        if (m_staging.size() == std::size_t(kBlockFrames) * 2)
            sealStaging();
    }
    return true;
}

bool CycleStore::finish(std::int64_t length) {
    if (!m_staging.empty())
        sealStaging();
    m_scales.resize(std::size_t((length + kBlockFrames - 1) / kBlockFrames));
    const auto bytes = std::size_t(length * kBytesPerFrame);
    m_pages.shrink(bytes);
    m_staging = {};
    if (!m_budget)
        return true;
    if (bytes <= m_taken) {
        m_budget->give(m_taken - bytes);
        m_taken = bytes;
        return true;
    }
    if (!m_budget->take(bytes - m_taken))
        return false;
    m_taken = bytes;
    return true;
}

void CycleStore::read(std::int64_t position, float* out, int count) const {
    while (count > 0) {
        const auto index = std::size_t(position / kBlockFrames);
        const int offset = int(position % kBlockFrames);
        const int take = std::min(count, kBlockFrames - offset);
        unpack(block(index) + std::ptrdiff_t(offset) * 2, std::size_t(take) * 2, m_scales[index], out);
        out += std::ptrdiff_t(take) * 2;
        position += take;
        count -= take;
    }
}

void CycleStore::sealStaging() {
    seal(m_staging.data(), m_staging.size());
    m_staging.clear();
}

void CycleStore::seal(const float* samples, std::size_t count) {
    const float peak = peakMagnitude(samples, count);
    const float scale = peak <= 1.0f ? 1.0f / 32768.0f : peak / 32767.0f;
    pack(samples, count, 1.0f / scale, block(m_scales.size()));
    m_scales.push_back(scale);
}

} // namespace tavrin
