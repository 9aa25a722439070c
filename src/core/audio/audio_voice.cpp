#include "audio_voice.h"

#include "audio_source.h"
#include "vector_clones.h"

#include <algorithm>

namespace tavrin {

AudioVoice::AudioVoice()
    : m_ring(kRingFrames) {}

AudioVoice::~AudioVoice() = default;

bool AudioVoice::hasCompleted() const {
    return m_sourceEnded.load(std::memory_order_acquire) &&
           m_ring.readPosition() >= m_endPosition.load(std::memory_order_relaxed);
}

void AudioVoice::replaceSource(std::unique_ptr<AudioSource>& source) {
    m_source.swap(source);
    m_sampleRate.store(m_source->sampleRate(), std::memory_order_relaxed);
    m_sourceEnded.store(false, std::memory_order_relaxed);
    m_staleBefore.store(m_ring.writePosition(), std::memory_order_release);
    m_restarts.fetch_add(1, std::memory_order_release);
}

void AudioVoice::setLooping(bool looping) {
    if (m_source)
        m_source->setLooping(looping);
}

void AudioVoice::setVariation(bool on, std::uint64_t seed) {
    if (m_source)
        m_source->setVariation(on, seed);
}

void AudioVoice::rewind() {
    if (m_source)
        m_source->rewind();
    m_sourceEnded.store(false, std::memory_order_relaxed);
    m_staleBefore.store(m_ring.writePosition(), std::memory_order_release);
    m_restarts.fetch_add(1, std::memory_order_release);
}

bool AudioVoice::fill() {
    if (!m_source || m_sourceEnded.load(std::memory_order_relaxed))
        return false;
    bool wrote = false;
    for (;;) {
        // Frames from before a rewind count as occupied until render() skips them. Small top-ups are
        // not worth a pass through the decoder.
        if (m_ring.writable() < kMinFill)
            return wrote;
        // Decoded straight into the ring: no scratch buffer, no second copy. Modest pieces, so that
        // render() gets the first frames of a new sound soon.
        int contiguous = 0;
        float* span = m_ring.writeSpan(kFillFrames, &contiguous);
        const int count = m_source->read(span, contiguous);
        if (count == 0) {
            m_endPosition.store(m_ring.writePosition(), std::memory_order_relaxed);
            m_sourceEnded.store(true, std::memory_order_release);
            return wrote;
        }
        m_ring.commit(count);
        wrote = true;
    }
}

bool AudioVoice::isSilent() const {
    return m_rampLeft == 0 && m_left == 0.0f && m_right == 0.0f && !isRunning();
}

float AudioVoice::modulation(int frames) {
    const std::uint64_t seed = m_levelSeed.load(std::memory_order_relaxed);
    if (seed != m_seenLevelSeed) {
        m_seenLevelSeed = seed;
        m_drift = LevelDrift(seed);
        m_presence = PresenceEnvelope(~seed);
    }
    // A new level every tenth of a second, glided to like any gain change: the glide then runs a tenth
    // of the time rather than in every piece, and a tenth of a second is a few thousandths of a dB.
    m_driftFrames += frames;
    const int rate = m_sampleRate.load(std::memory_order_relaxed);
    if (m_driftFrames >= rate / 10) {
        m_driftLevel =
            m_drift.advance(double(m_driftFrames) / rate, m_drifting.load(std::memory_order_relaxed));
        m_driftFrames = 0;
    }
    // Fades of a coming-and-going layer last seconds: followed piece by piece.
    const Presence presence{.sometimes = m_sometimes.load(std::memory_order_relaxed),
                            .frequency = m_frequency.load(std::memory_order_relaxed)};
    return m_driftLevel * m_presence.advance(double(frames) / rate, presence);
}

TAVRIN_VECTOR_CLONES void AudioVoice::mixInto(float* out, int frames) {
    skipStale();
    const unsigned restarts = m_restarts.load(std::memory_order_acquire);
    if (restarts != m_seenRestarts) {
        m_seenRestarts = restarts;
        m_left = m_right = m_targetLeft = m_targetRight = m_setGain = 0.0f;
        m_rampLeft = 0;
        m_rampFrames = std::max(1, m_sampleRate.load(std::memory_order_relaxed) / 100);
    }
    const bool running = m_running.load(std::memory_order_acquire);
    const float setGain = running ? m_gain.load(std::memory_order_relaxed) : 0.0f;
    const float gain = running ? setGain * modulation(frames) : 0.0f;
    const float balance = m_balance.load(std::memory_order_relaxed);
    const float left = gain * (balance > 0.0f ? 1.0f - balance : 1.0f);
    const float right = gain * (balance < 0.0f ? 1.0f + balance : 1.0f);
    if (left != m_targetLeft || right != m_targetRight) {
        const bool modulationOnly = setGain == m_setGain && balance == m_setBalance;
        m_setGain = setGain;
        m_setBalance = balance;
        m_targetLeft = left;
        m_targetRight = right;
        m_rampLeft = modulationOnly ? std::max(m_rampFrames, frames) : m_rampFrames;
        m_stepLeft = (left - m_left) / float(m_rampLeft);
        m_stepRight = (right - m_right) / float(m_rampLeft);
    }
    // Paused and faded out: hold the position.
    if (m_rampLeft == 0 && m_left == 0.0f && m_right == 0.0f && !running)
        return;

    int done = 0;
    while (done < frames) {
        int contiguous = 0;
        const int count = std::min(frames - done, m_ring.readable());
        if (count == 0)
            break;
        const float* in = m_ring.peek(count, &contiguous);
        float* target = out + done * 2;
        // Each frame's gain from the glide's start rather than from the frame before: no chain from
        // frame to frame, so the compiler turns the glide into vector code like the steady part.
        const int ramp = std::min(contiguous, m_rampLeft);
        const float startLeft = m_left;
        const float startRight = m_right;
        for (int j = 0; j < ramp; ++j) {
            const auto steps = float(j + 1);
            target[j * 2] += in[j * 2] * (startLeft + m_stepLeft * steps);
            target[j * 2 + 1] += in[j * 2 + 1] * (startRight + m_stepRight * steps);
        }
        m_left = startLeft + m_stepLeft * float(ramp);
        m_right = startRight + m_stepRight * float(ramp);
        m_rampLeft -= ramp;
        int i = ramp;
        if (m_rampLeft == 0) {
            m_left = m_targetLeft;
            m_right = m_targetRight;
        }
        const float l = m_left;
        const float r = m_right;
        for (; i < contiguous; ++i) {
            target[i * 2] += in[i * 2] * l;
            target[i * 2 + 1] += in[i * 2 + 1] * r;
        }
        m_ring.consume(contiguous);
        done += contiguous;
    }
    // An underrun still lets the glide finish, so the next frames start at the right gain.
    if (done < frames && m_rampLeft > 0) {
        const int rest = std::min(m_rampLeft, frames - done);
        m_left += m_stepLeft * rest;
        m_right += m_stepRight * rest;
        m_rampLeft -= rest;
        if (m_rampLeft == 0) {
            m_left = m_targetLeft;
            m_right = m_targetRight;
        }
    }
}

} // namespace tavrin
