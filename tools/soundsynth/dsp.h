#pragma once

// The building blocks every sound model is made of: a seeded random source, noise colours, one-pole and
// biquad filters, and a slow circular wander. All of them are plain values, cheap to copy per voice.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavrin::synth {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xoshiro-style generator: fast, and the same numbers on every machine for a given seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) {
        for (auto& word : m_state) {
            seed += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    std::uint64_t next() {
        const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }
    // [0, 1)
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    float white() { return float(uniform() * 2.0 - 1.0); }
    bool chance(double p) { return uniform() < p; }
    double exponential(double mean) { return -mean * std::log(1.0 - uniform()); }
    double gaussian() {
        const double u = std::max(uniform(), 1e-12);
        return std::sqrt(-2.0 * std::log(u)) * std::cos(kTwoPi * uniform());
    }
    // A value around `centre`, spread by `spread` as a fraction (log-normal, so never negative).
    double vary(double centre, double spread) { return centre * std::exp(spread * gaussian()); }
    // A child generator for one voice, so that voices do not share a sequence.
    Rng fork() { return Rng(next()); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_state[4]{};
};

enum class Colour { white, pink, brown };

// Colours white noise: pink by Kellet's refined filter (-3 dB/octave within 0.05 dB from 10 Hz up),
// brown as a leaky integral (-6 dB/octave above about 5 Hz).
class Colouring {
public:
    explicit Colouring(Colour colour)
        : m_colour(colour) {}
    float operator()(float w) {
        switch (m_colour) {
        case Colour::white:
            return w;
        case Colour::pink: {
            b[0] = 0.99886f * b[0] + w * 0.0555179f;
            b[1] = 0.99332f * b[1] + w * 0.0750759f;
            b[2] = 0.96900f * b[2] + w * 0.1538520f;
            b[3] = 0.86650f * b[3] + w * 0.3104856f;
            b[4] = 0.55000f * b[4] + w * 0.5329522f;
            b[5] = -0.7616f * b[5] - w * 0.0168980f;
            const float out = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362f;
            b[6] = w * 0.115926f;
            return out * 0.11f;
        }
        case Colour::brown:
            b[0] = 0.9993f * b[0] + w * 0.02f;
            return b[0] * 1.2f;
        }
        return w;
    }

private:
    Colour m_colour;
    float b[7]{};
};

// A sine by table, for the many oscillators of hums and voices (error below -90 dB).
inline float fastSin(double phase) {
    constexpr int kSize = 4096;
    static const auto table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i)
            t[std::size_t(i)] = float(std::sin(kTwoPi * i / kSize));
        return t;
    }();
    double x = phase / kTwoPi;
    x -= std::floor(x);
    const double position = x * kSize;
    const auto i = std::size_t(position);
    const auto f = float(position - double(i));
    return table[i] + f * (table[i + 1] - table[i]);
}

// First-order low-pass (and the high-pass left over from it).
class OnePole {
public:
    OnePole() = default;
    OnePole(double cutoff, double rate) { setCutoff(cutoff, rate); }
    void setCutoff(double cutoff, double rate) { m_a = float(1.0 - std::exp(-kTwoPi * cutoff / rate)); }
    float lowpass(float x) { return m_y += m_a * (x - m_y); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float m_a = 1.0f;
    float m_y = 0.0f;
};

// Second-order sections by the audio-EQ cookbook.
class Biquad {
public:
    enum class Kind { lowpass, highpass, bandpass, peak };
    Biquad() = default;
    Biquad(Kind kind, double frequency, double q, double rate, double gainDb = 0.0) {
        set(kind, frequency, q, rate, gainDb);
    }
    void set(Kind kind, double frequency, double q, double rate, double gainDb = 0.0) {
        frequency = std::clamp(frequency, 10.0, rate * 0.45);
        const double w = kTwoPi * frequency / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double b0 = 0, b1 = 0, b2 = 0, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        switch (kind) {
        case Kind::lowpass:
            b0 = b2 = (1 - cw) / 2, b1 = 1 - cw;
            break;
        case Kind::highpass:
            b0 = b2 = (1 + cw) / 2, b1 = -(1 + cw);
            break;
        case Kind::bandpass: // unit gain at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
        case Kind::peak: {
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
            a0 = 1 + alpha / a, a2 = 1 - alpha / a;
            break;
        }
        }
        m_b0 = float(b0 / a0), m_b1 = float(b1 / a0), m_b2 = float(b2 / a0);
        m_a1 = float(a1 / a0), m_a2 = float(a2 / a0);
    }
    float process(float x) {
        const float y = m_b0 * x + m_s1;
        m_s1 = m_b1 * x - m_a1 * y + m_s2;
        m_s2 = m_b2 * x - m_a2 * y;
        return y;
    }

private:
    float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_s1 = 0, m_s2 = 0;
};

// A damped sine, the impulse response of one mode of a struck body (a recursive oscillator: two
// multiplies a sample).
class Mode {
public:
    Mode(double frequency, double decaySeconds, double amplitude, double rate, double phase = 0.0) {
        const double r = std::exp(-1.0 / (decaySeconds * rate));
        const double w = kTwoPi * frequency / rate;
        m_c = 2.0 * r * std::cos(w);
        m_r2 = r * r;
        m_y1 = amplitude * std::sin(phase);
        m_y2 = amplitude * r * std::sin(phase - w);
    }
    float next() {
        const double y = m_c * m_y1 - m_r2 * m_y2;
        m_y2 = m_y1;
        m_y1 = y;
        return float(m_y2);
    }

private:
    double m_c, m_r2, m_y1, m_y2;
};

} // namespace tavrin::synth
