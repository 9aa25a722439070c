#pragma once

#include "level_drift.h"
#include "presence.h"
#include "sample_ring.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace tavrin {

class AudioSource;

// One player's lane through the mixer. Three threads meet here:
// - the UI thread sets gain, balance and run state (atomics);
// - the decoder fills the ring from the source (source and end marks change under the mixer's decoder lock);
// - render() mixes from the ring, gliding its channel gains towards the targets.
class AudioVoice {
public:
    // Twice the device's largest pull (4096 frames at 48 kHz, more at a higher source rate) and then some:
    // a decoder held up by a busy machine still finds the next pull in the ring.
    static constexpr int kRingFrames = 16384;
    // The decoder leaves a ring alone until this much of it is free, then tops it up in large pieces.
    static constexpr int kMinFill = 2048;
    static constexpr int kFillFrames = 4096;

    AudioVoice();
    ~AudioVoice();

    // UI thread.
    void setGain(float gain) { m_gain.store(gain, std::memory_order_relaxed); }
    void setBalance(float balance) { m_balance.store(balance, std::memory_order_relaxed); }
    void setRunning(bool running) { m_running.store(running, std::memory_order_release); }
    // Lets the level wander around the gain (level_drift.h) and come and go (presence.h), along the
    // seed's own course.
    void setDrift(bool on, std::uint64_t seed) {
        m_levelSeed.store(seed, std::memory_order_relaxed);
        m_drifting.store(on, std::memory_order_relaxed);
    }
    void setPresence(const Presence& presence) {
        m_frequency.store(float(presence.frequency), std::memory_order_relaxed);
        m_sometimes.store(presence.sometimes, std::memory_order_relaxed);
    }
    bool isRunning() const { return m_running.load(std::memory_order_acquire); }
    // The rate of the frames in the ring: the mixer sums voices of one rate before converting.
    int sampleRate() const { return m_sampleRate.load(std::memory_order_acquire); }
    // A play-once source was decoded to its end and every frame of it has been mixed.
    bool hasCompleted() const;

    // Under the decoder lock.
    void replaceSource(std::unique_ptr<AudioSource>& source);
    void setLooping(bool looping);
    void setVariation(bool on, std::uint64_t seed);
    void rewind();
    // Decodes until the ring is full or the source ended; true when it wrote anything.
    bool fill();

    // Render thread. Adds this voice into `out` (frames at the voice's own rate).
    void mixInto(float* out, int frames);
    // Paused or stopped and faded out: mixInto() would add nothing.
    bool isSilent() const;
    // Drops frames decoded before the last rewind (also done by mixInto).
    void skipStale() { m_ring.skipTo(m_staleBefore.load(std::memory_order_acquire)); }

private:
    // What moves the layer's level by itself, on top of the gain it was set to (render thread).
    float modulation(int frames);

    SampleRing m_ring;
    std::unique_ptr<AudioSource> m_source;

    std::atomic<float> m_gain{1.0f};
    std::atomic<float> m_balance{0.0f};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_drifting{false};
    std::atomic<bool> m_sometimes{false};
    std::atomic<float> m_frequency{float(Presence::kDefaultFrequency)};
    std::atomic<std::uint64_t> m_levelSeed{0};
    std::atomic<int> m_sampleRate{48000};
    std::atomic<std::uint64_t> m_staleBefore{0};
    // Counts rewinds and new sources: render() cuts the old sound instead of gliding over the new one.
    std::atomic<unsigned> m_restarts{0};
    std::atomic<bool> m_sourceEnded{false};
    std::atomic<std::uint64_t> m_endPosition{0};

    // Owned by the render thread.
    float m_left = 0.0f;
    float m_right = 0.0f;
    float m_targetLeft = 0.0f;
    float m_targetRight = 0.0f;
    float m_stepLeft = 0.0f;
    float m_stepRight = 0.0f;
    int m_rampLeft = 0;
    // Gain and balance changes glide over 10 ms.
    int m_rampFrames = 480;
    unsigned m_seenRestarts = 0;
    LevelDrift m_drift{0};
    PresenceEnvelope m_presence{0};
    std::uint64_t m_seenLevelSeed = 0;
    float m_driftLevel = 1.0f;
    int m_driftFrames = 0;
    // What the UI thread asked for when the targets were last set: a change of the modulation alone
    // glides over the whole piece, so that fades come out as smooth lines rather than steps.
    float m_setGain = 0.0f;
    float m_setBalance = 0.0f;
};

} // namespace tavrin
