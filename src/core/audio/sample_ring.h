#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

namespace tavrin {

// Single-producer, single-consumer ring of interleaved stereo frames. Positions count frames since the
// start and never wrap, so "everything before position p is stale" is one comparison. The two positions
// sit on cache lines of their own, so the producer and the consumer never write to the same line.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
class SampleRing {
public:
    static constexpr int kChannels = 2;

    // capacity must be a power of two.
    explicit SampleRing(int capacityFrames)
        : m_capacity(capacityFrames)
        , m_mask(capacityFrames - 1)
        , m_samples(std::make_unique<float[]>(std::size_t(capacityFrames) * kChannels)) {}

    int capacity() const { return m_capacity; }

    // Producer side.
    std::uint64_t writePosition() const { return m_write.load(std::memory_order_relaxed); }
    int writable() const {
        return m_capacity -
               int(m_write.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire));
    }
    // Up to `count` writable frames from the write position (fewer at the wrap), for the producer
    // to decode into in place; commit() then publishes what it wrote.
    float* writeSpan(int count, int* contiguous) {
        const int offset = int(m_write.load(std::memory_order_relaxed) & m_mask);
        *contiguous = std::min({count, writable(), m_capacity - offset});
        return &m_samples[std::size_t(offset) * kChannels];
    }
    void commit(int count) { m_write.fetch_add(std::uint64_t(count), std::memory_order_release); }

    // Consumer side.
    std::uint64_t readPosition() const { return m_read.load(std::memory_order_acquire); }
    int readable() const {
        return int(m_write.load(std::memory_order_acquire) - m_read.load(std::memory_order_relaxed));
    }
    // Up to `count` contiguous frames from the read position (fewer at the wrap).
    const float* peek(int count, int* contiguous) const {
        const std::uint64_t r = m_read.load(std::memory_order_relaxed);
        const int offset = int(r & m_mask);
        *contiguous = count < m_capacity - offset ? count : m_capacity - offset;
        return &m_samples[std::size_t(offset) * kChannels];
    }
    void consume(int count) { m_read.fetch_add(std::uint64_t(count), std::memory_order_release); }
    // Drops whatever lies before `position` (written before a rewind).
    void skipTo(std::uint64_t position) {
        if (m_read.load(std::memory_order_relaxed) < position)
            m_read.store(position, std::memory_order_release);
    }

private:
    const int m_capacity;
    const std::uint64_t m_mask;
    std::unique_ptr<float[]> m_samples;
    alignas(64) std::atomic<std::uint64_t> m_write{0};
    alignas(64) std::atomic<std::uint64_t> m_read{0};
};

} // namespace tavrin
