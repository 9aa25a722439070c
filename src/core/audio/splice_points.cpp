#include "splice_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tavrin {

namespace {

// Grid points are 50 ms apart, or further in a long cycle, so that pairing them stays quick.
constexpr int kHopsPerSecond = 20;
constexpr std::int64_t kMaxGridPoints = 2048;
// Long enough that two unrelated stretches of noise blend rather than cut.
constexpr double kFadeSeconds = 0.2;
// A splice never lands this close to where it leaves: it would sound like a stutter.
constexpr double kMinDistanceSeconds = 1.0;
// The best few matches of each point are kept.
constexpr std::size_t kTargetsPerPoint = 8;
// A match differs by at most this much in level, and in any band's share of the level.
constexpr double kLevelToleranceDb = 1.0;
constexpr double kShapeToleranceDb = 2.0;
// Band shares and levels count as no lower than this: below it, differences are inaudible.
constexpr double kFloorDb = -60.0;
// Band edges of the spectrum's rough shape.
constexpr std::array<double, 3> kBandEdgesHz = {150.0, 800.0, 4000.0};
constexpr std::size_t kBands = kBandEdgesHz.size() + 1;

using BandEnergies = std::array<double, kBands>;

struct Profile {
    double level = 0.0;
    std::array<double, kBands> shape{};
};

double decibels(double ratio) {
    return std::max(kFloorDb, 10.0 * std::log10(std::max(ratio, 1e-30)));
}

// Energy per band of every grid step, from a cascade of one-pole low-passes over the mid channel. Every
// other frame is enough to tell stretches apart: both sides of a splice are measured alike.
std::vector<BandEnergies> measureSteps(const CycleReader& read, std::int64_t length, int sampleRate,
                                       int hop) {
    constexpr int kStride = 2;
    std::array<float, kBandEdgesHz.size()> coefficients{};
    for (std::size_t b = 0; b < kBandEdgesHz.size(); ++b)
        coefficients[b] =
            float(1.0 - std::exp(-2.0 * std::numbers::pi * kBandEdgesHz[b] * kStride / sampleRate));
    std::array<float, kBandEdgesHz.size()> lows{};
    std::vector<BandEnergies> steps(std::size_t(length / hop));
    std::vector<float> frames(std::size_t(hop) * 2);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        read(std::int64_t(step) * hop, frames.data(), hop);
        std::array<float, kBands> energy{};
        for (int i = 0; i < hop; i += kStride) {
            const float mid = 0.5f * (frames[std::size_t(i) * 2] + frames[std::size_t(i) * 2 + 1]);
            for (std::size_t b = 0; b < lows.size(); ++b)
                lows[b] += coefficients[b] * (mid - lows[b]);
            // The highest band is what the highest low-pass leaves; each lower one is a difference.
            energy[kBands - 1] += (mid - lows.back()) * (mid - lows.back());
            energy[0] += lows[0] * lows[0];
            for (std::size_t b = 1; b < lows.size(); ++b)
                energy[b] += (lows[b] - lows[b - 1]) * (lows[b] - lows[b - 1]);
        }
        for (std::size_t b = 0; b < kBands; ++b)
            steps[step][b] = double(energy[b]) * kStride;
    }
    return steps;
}

// The level and spectral shape of the stretch a crossfade from each grid point covers.
std::vector<Profile> profiles(const std::vector<BandEnergies>& steps, int span, int hop) {
    std::vector<Profile> out(steps.size() - std::size_t(span) + 1);
    for (std::size_t p = 0; p < out.size(); ++p) {
        BandEnergies sum{};
        for (std::size_t s = p; s < p + std::size_t(span); ++s) {
            for (std::size_t b = 0; b < kBands; ++b)
                sum[b] += steps[s][b];
        }
        double total = 0.0;
        for (double band : sum)
            total += band;
        out[p].level = decibels(total / (double(span) * hop));
        for (std::size_t b = 0; b < kBands; ++b)
            out[p].shape[b] = total > 0.0 ? decibels(sum[b] / total) : kFloorDb;
    }
    return out;
}

// How far apart two profiles sound; negative when too far to splice between.
double mismatch(const Profile& a, const Profile& b) {
    const double level = std::fabs(a.level - b.level);
    if (level > kLevelToleranceDb)
        return -1.0;
    double sum = level * level;
    for (std::size_t k = 0; k < kBands; ++k) {
        const double shape = std::fabs(a.shape[k] - b.shape[k]);
        if (shape > kShapeToleranceDb)
            return -1.0;
        sum += 0.25 * shape * shape;
    }
    return sum;
}

} // namespace

SplicePoints findSplicePoints(const CycleReader& read, std::int64_t length, int sampleRate) {
    SplicePoints points;
    points.hopFrames = int(std::max<std::int64_t>(sampleRate / kHopsPerSecond, length / kMaxGridPoints));
    points.fadeFrames = std::max(1, int(kFadeSeconds * sampleRate));
    const int hop = points.hopFrames;
    const int fade = points.fadeFrames;
    const auto minDistance = std::int64_t(kMinDistanceSeconds * sampleRate);
    // A crossfade reads `fade` frames from its start and from its target, both inside the cycle.
    if (hop <= 0 || length < 2 * minDistance + fade)
        return points;

    points.fadeIn.resize(std::size_t(fade));
    for (int i = 0; i < fade; ++i)
        points.fadeIn[std::size_t(i)] = float(std::sin((i + 0.5) / fade * std::numbers::pi / 2));

    const int span = (fade + hop - 1) / hop;
    const auto steps = measureSteps(read, length, sampleRate, hop);
    if (steps.size() < std::size_t(span) + 1)
        return points;
    const auto profile = profiles(steps, span, hop);
    // Grid points whose crossfade fits in the cycle; the first is the cycle's start, left to the seam.
    const auto usable = [&](std::size_t p) { return p > 0 && std::int64_t(p) * hop + fade <= length; };

    points.offsets.assign(profile.size() + 1, 0);
    std::vector<std::pair<double, std::int64_t>> best;
    for (std::size_t from = 0; from < profile.size(); ++from) {
        best.clear();
        if (usable(from)) {
            for (std::size_t to = 1; to < profile.size(); ++to) {
                const std::int64_t distance = std::llabs(std::int64_t(to) - std::int64_t(from)) * hop;
                const double score = mismatch(profile[from], profile[to]);
                if (!usable(to) || distance < minDistance || score < 0.0)
                    continue;
                if (best.size() == kTargetsPerPoint && score >= best.back().first)
                    continue;
                if (best.size() == kTargetsPerPoint)
                    best.pop_back();
                best.insert(std::upper_bound(best.begin(), best.end(),
                                             std::pair(score, std::int64_t(to) * hop),
                                             [](const auto& a, const auto& b) { return a.first < b.first; }),
                            {score, std::int64_t(to) * hop});
            }
        }
        for (const auto& [score, target] : best)
            points.targets.push_back(target);
        points.offsets[from + 1] = std::uint32_t(points.targets.size());
    }
    return points;
}

} // namespace tavrin
