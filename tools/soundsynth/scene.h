#pragma once

// The canvas a sound model paints on: a stereo loop of fixed length whose end runs into its start. Events
// that cross the end continue at the start, beds are filtered round the circle, and slow curves have a
// whole number of cycles in the loop, so the loop is exactly its length and has no seam.

#include "dsp.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tavrin::synth {

class Scene;

// A slow random curve round the loop (zero mean, unit spread), a sum of sines of whole cycles: its
// shortest period is about `shortest` seconds and nothing in it repeats within the loop.
class Curve {
public:
    Curve(const Scene& scene, double shortest, Rng& rng);
    float at(std::int64_t frame) const;
    float atSeconds(double seconds) const;
    // The curve as a gain of `depthDb` either side of unity.
    float gain(std::int64_t frame, double depthDb) const;

private:
    static constexpr int kStep = 256; // frames between points: the curves are slow
    std::vector<float> m_points;
    std::int64_t m_frames;
    int m_rate;
};

// How events follow each other: a renewal process with log-normal gaps of mean `meanGap` seconds and
// coefficient of variation `cv`, thinned or thickened by a slow curve (bursts and lulls).
struct Timing {
    double meanGap = 1.0;
    double cv = 0.6;
    double lullDepth = 0.8; // natural-log units of rate the density curve moves either way
    double lullPeriod = 15.0;
};

class Scene {
public:
    Scene(int rate, double seconds, std::uint64_t seed);

    int rate() const { return m_rate; }
    std::int64_t frames() const { return std::int64_t(m_left.size()); }
    double seconds() const { return double(frames()) / m_rate; }
    Rng& rng() { return m_rng; }
    std::int64_t frameOf(double seconds) const { return std::int64_t(seconds * m_rate); }

    // Event times round the loop.
    std::vector<double> onsets(const Timing& timing, Rng& rng) const;

    // Adds a mono grain at `at` seconds (wrapping round the end), placed at `pan` (-1 left .. 1 right)
    // with a level and a small delay to the far ear.
    void place(std::span<const float> grain, double at, double pan, float gain);
    // Adds to each channel: `left(i)`, then `right(i)`, for every frame in order, circularly; the callables
    // are called for `warm` seconds before the loop's start too (their filters settle into the state the
    // loop's end leaves them in), those calls' results dropped.
    template <class Left, class Right>
    void paint(double warm, Left&& left, Right&& right) {
        const std::int64_t n = frames(), w = std::min<std::int64_t>(frameOf(warm), n);
        for (std::int64_t i = n - w; i < n; ++i)
            left(i), right(i);
        for (std::int64_t i = 0; i < n; ++i) {
            m_left[std::size_t(i)] += left(i);
            m_right[std::size_t(i)] += right(i);
        }
    }

    // Brings the loop to a mean level (dB re full scale, as ffmpeg's volumedetect measures it) and holds
    // its peaks under -1 dBFS with a gain that glides round the circle.
    void finish(double meanDb);

    const std::vector<float>& left() const { return m_left; }
    const std::vector<float>& right() const { return m_right; }

private:
    int m_rate;
    Rng m_rng;
    std::vector<float> m_left, m_right;
};

// White noise addressed by frame: the same value for the same frame, so a circular pass can read the
// loop's end before its start.
class IndexedNoise {
public:
    explicit IndexedNoise(std::uint64_t seed)
        : m_seed(seed) {}
    float at(std::int64_t frame) const {
        std::uint64_t z = m_seed + std::uint64_t(frame) * 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return float(double(z >> 11) * 0x1.0p-52 - 1.0);
    }

private:
    std::uint64_t m_seed;
};

} // namespace tavrin::synth
