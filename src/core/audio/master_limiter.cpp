#include "master_limiter.h"

#include "kaiser_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tavrin {

namespace {

// After a peak the gain holds for the period of the lowest tone worth keeping clean (50 Hz), then
// recovers towards unity with a time constant slow enough not to pump on a steady bed.
constexpr double kHoldSeconds = 0.02;
constexpr double kReleaseSeconds = 0.25;
// Shape of the window of the 4x interpolation filter.
constexpr double kInterpolationBeta = 6.0;

} // namespace

MasterLimiter::MasterLimiter(int sampleRate)
    : m_release(float(std::exp(-1.0 / (kReleaseSeconds * sampleRate))))
    , m_holdFrames(int(kHoldSeconds * sampleRate))
    , m_scratch(std::size_t(kLookahead + kMaxFrames) * 2, 0.0f) {
    // Interpolation at a quarter, a half and three quarters of the way between two frames.
    constexpr double half = kInterpolationTaps / 2.0;
    float worstSum = 1.0f;
    for (int p = 0; p < 3; ++p) {
        const double offset = (p + 1) / 4.0;
        float sum = 0.0f;
        for (int j = 0; j < kInterpolationTaps; ++j) {
            const double d = offset + half - 1.0 - j;
            const double sinc = std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
            const double u = d / half;
            const double window = kaiserWindow(u, kInterpolationBeta);
            m_interpolation[std::size_t(p)][std::size_t(j)] = float(sinc * window);
            sum += std::fabs(m_interpolation[std::size_t(p)][std::size_t(j)]);
        }
        worstSum = std::max(worstSum, sum);
    }
    // Samples no larger than this cannot make an inter-sample peak above the threshold.
    m_quietBound = kThreshold / worstSum;
    m_envelopes.fill(1.0f);
}

void MasterLimiter::process(float* interleaved, int frames) {
    float* fresh = m_scratch.data() + std::size_t(kLookahead) * 2;
    std::memcpy(fresh, interleaved, sizeof(float) * std::size_t(frames) * 2);

    // Quiet and nothing left to recover from: the frames only pass through the delay.
    const bool idle = m_reduced == 0 && m_envelope == 1.0f &&
                      (m_minCount == 0 || m_minValues[std::size_t(m_minHead)] == 1.0f);
    float loudest = 0.0f;
    for (int i = (kLookahead - kInterpolationTaps) * 2; i < (kLookahead + frames) * 2; ++i)
        loudest = std::max(loudest, std::fabs(m_scratch[std::size_t(i)]));
    if (idle && loudest <= m_quietBound) {
        std::memcpy(interleaved, m_scratch.data(), sizeof(float) * std::size_t(frames) * 2);
        m_index += frames;
        m_previousPeak = 0.0f;
        m_gain = 1.0f;
    } else {
        limit(frames);
        std::memcpy(interleaved, m_scratch.data(), sizeof(float) * std::size_t(frames) * 2);
    }
    std::memmove(m_scratch.data(), m_scratch.data() + std::size_t(frames) * 2,
                 sizeof(float) * std::size_t(kLookahead) * 2);
}

float MasterLimiter::interSamplePeak(int at) const {
    const float* x = m_scratch.data() + std::size_t(at - kInterpolationTaps / 2 + 1) * 2;
    float peak = 0.0f;
    for (const auto& taps : m_interpolation) {
        float left = 0.0f;
        float right = 0.0f;
        for (int j = 0; j < kInterpolationTaps; ++j) {
            left += taps[std::size_t(j)] * x[j * 2];
            right += taps[std::size_t(j)] * x[j * 2 + 1];
        }
        peak = std::max({peak, std::fabs(left), std::fabs(right)});
    }
    return peak;
}

void MasterLimiter::limit(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The frame whose neighbourhood is now complete: its own peak and those on both sides of it.
        const int at = kLookahead + i - kDetectorDelay;
        const float* frame = m_scratch.data() + std::size_t(at) * 2;
        const float next = interSamplePeak(at);
        const float peak = std::max({std::fabs(frame[0]), std::fabs(frame[1]), m_previousPeak, next});
        m_previousPeak = next;
        const float wanted = peak > kThreshold ? kThreshold / peak : 1.0f;

        // The lowest gain wanted within the look-ahead.
        const std::int64_t index = m_index++;
        constexpr int capacity = kWindow + 1;
        while (m_minCount > 0 && m_minValues[std::size_t((m_minHead + m_minCount - 1) % capacity)] >= wanted)
            --m_minCount;
        m_minValues[std::size_t((m_minHead + m_minCount) % capacity)] = wanted;
        m_minIndices[std::size_t((m_minHead + m_minCount) % capacity)] = index;
        ++m_minCount;
        if (m_minIndices[std::size_t(m_minHead)] <= index - kWindow) {
            m_minHead = (m_minHead + 1) % capacity;
            --m_minCount;
        }
        const float lowest = m_minValues[std::size_t(m_minHead)];

        // Falls at once to what is wanted, holds a while (so that the peaks of a low tone do not make
        // the gain ripple with it), then recovers slowly. A peak as loud as the one held (within
        // 0.01 dB) renews the hold. The reduction below unity is what decays, so that it keeps its
        // precision all the way back to exactly 1.
        if (lowest < 1.0f && lowest < m_envelope * 1.001f) {
            m_envelope = std::min(m_envelope, lowest);
            m_reduction = 1.0f - m_envelope;
            m_holdLeft = m_holdFrames;
        } else if (m_holdLeft > 0) {
            --m_holdLeft;
        } else {
            m_reduction *= m_release;
            if (m_reduction < 1e-6f)
                m_reduction = 0.0f;
            if (lowest < 1.0f - m_reduction)
                m_reduction = 1.0f - lowest;
            m_envelope = 1.0f - m_reduction;
        }

        // Averaged over the look-ahead, the fall becomes a smooth ramp that is complete at the peak.
        float& slot = m_envelopes[std::size_t(m_envelopeAt)];
        m_reduced += (m_envelope < 1.0f) - (slot < 1.0f);
        m_envelopeSum += double(m_envelope) - slot;
        slot = m_envelope;
        m_envelopeAt = (m_envelopeAt + 1) % kWindow;
        if (m_reduced == 0)
            m_envelopeSum = kWindow;
        m_gain = m_reduced == 0 ? 1.0f : float(m_envelopeSum / kWindow);

        float* out = m_scratch.data() + std::size_t(i) * 2;
        out[0] *= m_gain;
        out[1] *= m_gain;
    }
}

} // namespace tavrin
