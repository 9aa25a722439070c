#pragma once

// What every looping sound must pass at its seam, whoever made it: no click (no step between samples
// bigger than the sound's own) and no dip (no few milliseconds quieter than the sound ever is); and,
// for a loop that varies, how much it still repeats itself.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tavrin::testing {

// The largest jump between neighbouring samples in [from, to).
inline float maxStep(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float step = 0.0f;
    for (std::size_t i = from + 1; i < std::min(to, samples.size()); ++i)
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

inline double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

// The level of the quietest `window` samples in [from, to), looked at every half window.
inline double quietest(const std::vector<float>& samples, std::size_t from, std::size_t to,
                       std::size_t window) {
    double low = HUGE_VAL;
    for (std::size_t at = from; at + window <= std::min(to, samples.size());
         at += std::max<std::size_t>(1, window / 2))
        low = std::min(low, rms(samples, at, window));
    return low;
}

// The level of the loudest `window` samples in [from, to), looked at every half window.
inline double loudest(const std::vector<float>& samples, std::size_t from, std::size_t to,
                      std::size_t window) {
    double high = 0.0;
    for (std::size_t at = from; at + window <= std::min(to, samples.size());
         at += std::max<std::size_t>(1, window / 2))
        high = std::max(high, rms(samples, at, window));
    return high;
}

// Normalised correlation of the samples with themselves `lag` samples later: 1 for a sound that repeats
// exactly with that period, near 0 for one that never does.
inline double correlationAtLag(const std::vector<float>& samples, std::size_t lag) {
    double dot = 0.0, early = 0.0, late = 0.0;
    for (std::size_t i = 0; i + lag < samples.size(); ++i) {
        dot += double(samples[i]) * samples[i + lag];
        early += double(samples[i]) * samples[i];
        late += double(samples[i + lag]) * samples[i + lag];
    }
    return early > 0.0 && late > 0.0 ? dot / std::sqrt(early * late) : 0.0;
}

} // namespace tavrin::testing
