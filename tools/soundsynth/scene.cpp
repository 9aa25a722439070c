/*
 * Builds a stereo loop. Curve samples a random sum of whole-cycle sines every kStep frames and
 * reads it back by wrapped linear interpolation. Scene::onsets lets such a curve quicken or slow a
 * log-normal train of event times. place mixes a panned mono grain into both channels, wrapping
 * past the loop's end, and finish sets the RMS level and then limits peaks. All of these work in
 * place on the two channel buffers sized by the constructor, so finish levels only what was added
 * before it.
 */
#include "scene.h"

#include <algorithm>

namespace tavrin::synth {

Curve::Curve(const Scene& scene, double shortest, Rng& rng)
    : m_frames(scene.frames())
    , m_rate(scene.rate()) {
    // One point per kStep frames plus one beyond, so at() can always read p + 1: 1000 frames give
    // 4 + 1 = 5 points, and frame 999 reads points 3 and 4.
    const std::size_t points = std::size_t((m_frames + kStep - 1) / kStep) + 1;
    m_points.assign(points, 0.0f);
    const double loop = scene.seconds();
    // A 60 s loop with shortest 15 gives four harmonics, the top one with a 15 s period; a 20 s
    // loop gives int(1.33) = 1, which is raised to two.
    const int highest = std::max(2, int(loop / shortest));
    // Whole cycles per loop from 1 up; amplitudes falling with the cycle count, phases at random.
    std::vector<double> amplitude, phase;
    for (int k = 1; k <= highest; ++k) {
        amplitude.push_back(rng.uniform(0.3, 1.0) / std::sqrt(double(k)));
        phase.push_back(rng.uniform(0.0, kTwoPi));
    }
    double sumSquares = 0.0;
    for (std::size_t p = 0; p < points; ++p) {
        // Points past t = 1 repeat the loop's start, because every sine has whole cycles in the
        // loop.
        const double t = double(p * kStep) / double(m_frames);
        double value = 0.0;
        for (int k = 1; k <= highest; ++k)
            value += amplitude[std::size_t(k - 1)] * std::sin(kTwoPi * k * t + phase[std::size_t(k - 1)]);
        m_points[p] = float(value);
        sumSquares += value * value;
    }
    const auto spread = float(std::sqrt(sumSquares / double(points)));
    for (float& point : m_points)
        point /= spread;
}

float Curve::at(std::int64_t frame) const {
    frame = ((frame % m_frames) + m_frames) % m_frames;
    const auto p = std::size_t(frame / kStep);
    const float f = float(frame % kStep) / kStep;
    return m_points[p] + f * (m_points[p + 1] - m_points[p]);
}

float Curve::atSeconds(double seconds) const {
    return at(std::int64_t(seconds * m_rate));
}

float Curve::gain(std::int64_t frame, double depthDb) const {
    // With depthDb 6, a curve value of 1 gives about 1.995 and a value of -1 gives about 0.501.
    return std::pow(10.0f, float(depthDb) * at(frame) / 20.0f);
}

Scene::Scene(int rate, double seconds, std::uint64_t seed)
    : m_rate(rate)
    , m_rng(seed)
    , m_left(std::size_t(seconds * rate), 0.0f)
    , m_right(m_left.size(), 0.0f) {}

std::vector<double> Scene::onsets(const Timing& timing, Rng& rng) const {
    Rng curveRng = rng.fork();
    const Curve density(*this, timing.lullPeriod, curveRng);
    // These give a multiplier with mean 1 and variation cv: cv 0.6 gives sigma2 = ln 1.36 ≈ 0.308
    // and mu ≈ -0.154.
    const double sigma2 = std::log(1.0 + timing.cv * timing.cv);
    const double mu = -sigma2 / 2.0;
    std::vector<double> times;
    double t = rng.uniform(0.0, timing.meanGap);
    while (t < seconds()) {
        times.push_back(t);
        // A depth of 0.8 and a curve value of 1 divide the mean gap by about 2.23.
        const double rateFactor = std::exp(timing.lullDepth * density.atSeconds(t));
        t += timing.meanGap / rateFactor * std::exp(mu + std::sqrt(sigma2) * rng.gaussian());
    }
    return times;
}

void Scene::place(std::span<const float> grain, double at, double pan, float gain) {
    pan = std::clamp(pan, -1.0, 1.0);
    // Equal power: pan -1 gives angle 0, which is all left, and pan 0 gives each side the gain
    // times about 0.707.
    const auto angle = float((pan + 1.0) * std::numbers::pi / 4.0);
    const float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
    // Up to 0.6 ms later in the far ear, as a head hears a source to one side.
    const auto delay = std::int64_t(std::fabs(pan) * 0.0006 * m_rate);
    const std::int64_t n = frames();
    const std::int64_t start = ((frameOf(at) % n) + n) % n;
    // Only the far channel starts late: at 48000 Hz, pan 1 delays the left channel by 28 frames. A
    // start past n is wrapped by the modulo in add.
    const std::int64_t startL = start + (pan > 0 ? delay : 0), startR = start + (pan < 0 ? delay : 0);
    // In runs that stop at the loop's end and go on from its start.
    auto add = [&](std::vector<float>& channel, std::int64_t from, float gain) {
        std::size_t done = 0;
        while (done < grain.size()) {
            const std::int64_t at = (from + std::int64_t(done)) % n;
            // Starting from 990 with n 1000, a 30-frame grain goes in as a run of 10 at 990 and a
            // run of 20 at 0.
            const std::size_t run = std::min<std::size_t>(grain.size() - done, std::size_t(n - at));
            float* out = channel.data() + at;
            for (std::size_t i = 0; i < run; ++i)
                out[i] += gain * grain[done + i];
            done += run;
        }
    };
    add(m_left, startL, gl);
    add(m_right, startR, gr);
}

void Scene::finish(double meanDb) {
    double sum = 0.0;
    for (std::size_t i = 0; i < m_left.size(); ++i)
        sum += double(m_left[i]) * m_left[i] + double(m_right[i]) * m_right[i];
    const double mean = std::sqrt(sum / double(2 * m_left.size()));
    if (mean < 1e-9)
        return;
    const auto scale = float(std::pow(10.0, meanDb / 20.0) / mean);

    // Peak hold over ±5 ms, then a gain that falls at once and recovers over ~80 ms, both round the circle.
    constexpr float kLimit = 0.89f; // -1 dBFS
    const std::int64_t n = frames(), reach = m_rate / 200;
    std::vector<float> need(m_left.size());
    for (std::size_t i = 0; i < need.size(); ++i)
        need[i] = std::max(std::fabs(m_left[i]), std::fabs(m_right[i])) * scale;
    std::vector<float> held(need.size());
    // Running maximum by blocks of `reach`: the max over [i - reach, i + reach] from two block maxima.
    {
        std::vector<float> block(std::size_t(n / reach + 2), 0.0f);
        for (std::int64_t i = 0; i < n; ++i)
            block[std::size_t(i / reach)] = std::max(block[std::size_t(i / reach)], need[std::size_t(i)]);
        const auto blocks = std::int64_t(block.size());
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t b = i / reach;
            float m = 0.0f;
            for (std::int64_t d = -1; d <= 1; ++d)
                m = std::max(m, block[std::size_t(((b + d) % blocks + blocks) % blocks)]);
            held[std::size_t(i)] = m;
        }
    }
    const float release = 1.0f - std::exp(-1.0f / (0.08f * float(m_rate)));
    float gain = 1.0f;
    // The first pass only settles the gain, so the second pass starts from the gain the loop's end
    // leaves and the gain does not jump at the seam.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::int64_t i = 0; i < n; ++i) {
            const float target = held[std::size_t(i)] > kLimit ? kLimit / held[std::size_t(i)] : 1.0f;
            // The gain falls at once; otherwise it moves a fraction release of the way up. A held
            // peak of 1.78 targets 0.5.
            gain = target < gain ? target : gain + release * (target - gain);
            if (pass == 1) {
                m_left[std::size_t(i)] *= scale * gain;
                m_right[std::size_t(i)] *= scale * gain;
            }
        }
    }
}

} // namespace tavrin::synth
