#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tavrin {

// The master bus's guard: a look-ahead peak limiter on interleaved stereo. Below its threshold (-1 dB
// true peak, found by 4x oversampling) the mix passes bit for bit, only kLookahead frames later. Above
// it the gain of both channels falls smoothly before the peak arrives and recovers slowly after, so no
// sample leaves full scale and nothing clicks or pumps. Allocation-free after construction.
class MasterLimiter {
public:
    static constexpr int kLookahead = 96; // 2 ms at 48 kHz
    static constexpr int kMaxFrames = 1024;
    static constexpr float kThreshold = 0.89125094f; // -1 dBFS

    explicit MasterLimiter(int sampleRate);

    // Limits `frames` (at most kMaxFrames) frames in place, delayed by kLookahead frames.
    void process(float* interleaved, int frames);

    // The gain applied to the last frame written, 1 when idle.
    float gain() const { return m_gain; }

private:
    static constexpr int kInterpolationTaps = 12;
    // Samples a true-peak value trails the newest input by.
    static constexpr int kDetectorDelay = kInterpolationTaps / 2;
    // Frames a gain reduction is ramped in over, and held for, ahead of its peak.
    static constexpr int kAhead = kLookahead - kDetectorDelay;
    static constexpr int kWindow = kAhead + 1;

    // The largest magnitude between frames `at` and `at + 1` of the scratch, both channels.
    float interSamplePeak(int at) const;
    void limit(int frames);

    float m_release;
    int m_holdFrames;
    float m_quietBound;
    std::array<std::array<float, kInterpolationTaps>, 3> m_interpolation{};

    // The delayed frames followed by the new ones.
    std::vector<float> m_scratch;

    // Sliding minimum of the wanted gains over the last kWindow frames (a monotonic queue).
    std::array<float, kWindow + 1> m_minValues{};
    std::array<std::int64_t, kWindow + 1> m_minIndices{};
    int m_minHead = 0;
    int m_minCount = 0;
    // The released envelope, averaged over kWindow frames.
    std::array<float, kWindow> m_envelopes{};
    int m_envelopeAt = 0;
    double m_envelopeSum = kWindow;
    int m_reduced = 0;
    float m_envelope = 1.0f;
    float m_reduction = 0.0f;
    int m_holdLeft = 0;
    float m_previousPeak = 0.0f;
    float m_gain = 1.0f;
    std::int64_t m_index = 0;
};

} // namespace tavrin
