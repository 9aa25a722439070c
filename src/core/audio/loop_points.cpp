#include "loop_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace tavrin {

namespace {

// Frames of sound before the padding zone that the level of the end is judged on.
constexpr int kContextFrames = 1024;
// Levels count as no lower than this share of the sound's energy (-30 dB): the encoder's residue in
// the padding and the exact silence after it then read as one level, well below the sound.
constexpr double kFloorRatio = 1e-3;
// The sound counts as ending where its level drops by at least this much.
constexpr double kDropDecibels = 9.0;
// Below this mean energy per frame (about -80 dBFS) an end counts as quiet.
constexpr double kQuietEnergy = 1e-8;
// How far a length on the grid may lie from the measured drop and still be taken.
constexpr int kSnapFrames = 64;
// The frames just before the seam that a continuation of the end must look like.
constexpr int kMatchFrames = 64;
// How far back in the end a continuation is looked for.
constexpr int kMaxLag = 1024;
// A seam whose bend is within this factor of the sound's own bends needs no crossfade.
constexpr float kSeamlessBend = 1.5f;
// Levels on either side of a seam this close (in dB) count as the same.
constexpr double kSeamlessLevelGap = 1.5;
// A continuation this alike to the end's last frames is a waveform that repeats: a short fade joins it.
constexpr double kPeriodicLikeness = 0.9;
// Crossfades of material without such a continuation: this long at the least, and longer by this much
// for every decibel the level differs across the seam.
constexpr double kUnrelatedFadeSeconds = 0.05;
constexpr double kFadeSecondsPerDecibel = 0.03;
constexpr double kLongestFadeSeconds = 0.5;
// The level on either side of a seam is measured over this much sound.
constexpr double kLevelSeconds = 0.05;

float frameEnergy(std::span<const float> samples, std::size_t frame) {
    const float l = samples[frame * 2];
    const float r = samples[frame * 2 + 1];
    return l * l + r * r;
}

// How many powers of ten times the grid step `length` is a whole multiple of (-1 when none).
int roundness(std::int64_t length, std::int64_t grid) {
    if (length <= 0 || length % grid != 0)
        return -1;
    int power = 0;
    for (std::int64_t step = grid * 10; length % step == 0 && power < 6; step *= 10)
        ++power;
    return power;
}

// Largest second difference (bend) of both channels over frames [from, to) of `samples`.
float largestBend(std::span<const float> samples, std::size_t from, std::size_t to) {
    float bend = 0.0f;
    for (std::size_t i = from + 1; i + 1 < to; ++i) {
        for (std::size_t c = 0; c < 2; ++c) {
            const float d = samples[(i + 1) * 2 + c] - 2.0f * samples[i * 2 + c] + samples[(i - 1) * 2 + c];
            bend = std::max(bend, std::fabs(d));
        }
    }
    return bend;
}

double correlation(const float* a, const float* b, std::size_t count) {
    double dot = 0.0, ea = 0.0, eb = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        dot += double(a[i]) * b[i];
        ea += double(a[i]) * a[i];
        eb += double(b[i]) * b[i];
    }
    const double norm = std::sqrt(ea * eb);
    return norm > 0.0 ? dot / norm : 0.0;
}

// The lag, from `shortest` frames back on, whose stretch of `end` leads in most like its last `match`
// frames, with its likeness (-1..1).
std::pair<std::size_t, double> bestContinuation(std::span<const float> end, std::size_t shortest,
                                                std::size_t match) {
    const auto endFrames = std::size_t(end.size() / 2);
    std::pair<std::size_t, double> best{shortest, -2.0};
    if (endFrames < match)
        return best;
    const std::size_t maxLag = std::min<std::size_t>(shortest + kMaxLag, endFrames - match);
    for (std::size_t candidate = shortest; candidate <= maxLag; ++candidate) {
        const double score = correlation(end.data() + (endFrames - candidate - match) * 2,
                                         end.data() + (endFrames - match) * 2, match * 2);
        if (score > best.second)
            best = {candidate, score};
    }
    return best;
}

double levelDecibels(const float* samples, std::size_t frames) {
    double energy = 0.0;
    for (std::size_t i = 0; i < frames * 2; ++i)
        energy += double(samples[i]) * samples[i];
    return 10.0 * std::log10(std::max(energy / double(std::max<std::size_t>(1, frames)), kQuietEnergy));
}

int shortestSeamFade(int sampleRate) {
    return std::max(16, sampleRate / 200); // 5 ms
}

} // namespace

int maxSeamFadeFrames(int sampleRate) {
    return std::max(shortestSeamFade(sampleRate), int(sampleRate * kLongestFadeSeconds));
}

int chooseSeamFade(std::span<const float> end, std::span<const float> head, int sampleRate) {
    const auto endFrames = std::size_t(end.size() / 2);
    const auto headFrames = std::size_t(head.size() / 2);
    const auto shortest = std::size_t(shortestSeamFade(sampleRate));
    const std::size_t longest =
        std::min({std::size_t(maxSeamFadeFrames(sampleRate)), headFrames, endFrames / 2});
    if (longest <= shortest)
        return int(longest);
    const std::size_t match = std::min<std::size_t>(kMatchFrames, endFrames - shortest);
    if (bestContinuation(end, shortest, match).second > kPeriodicLikeness)
        return int(shortest);
    const std::size_t window = std::min({std::size_t(sampleRate * kLevelSeconds), endFrames, headFrames});
    const double gap = std::fabs(levelDecibels(end.data() + (endFrames - window) * 2, window) -
                                 levelDecibels(head.data(), window));
    const auto fade = std::size_t(sampleRate * (kUnrelatedFadeSeconds + kFadeSecondsPerDecibel * gap));
    return int(std::clamp(fade, shortest, longest));
}

std::int64_t estimateSoundEnd(std::span<const float> tail, std::int64_t decodedFrames, int sampleRate,
                              int maxPadding) {
    const auto frames = std::int64_t(tail.size() / 2);
    const int padding = int(std::min<std::int64_t>({maxPadding, frames - 1, decodedFrames - 1}));
    if (padding <= 0 || sampleRate <= 0)
        return decodedFrames;

    // Levels in dB from the start of the context, summed so that any split costs two subtractions.
    // Levels are held above a floor far below the sound, where exact digital silence meets it.
    const std::int64_t first = std::max<std::int64_t>(0, frames - padding - kContextFrames);
    double energy = 0.0;
    for (std::int64_t i = first; i < frames - padding; ++i)
        energy += frameEnergy(tail, std::size_t(i));
    energy /= double(std::max<std::int64_t>(1, frames - padding - first));
    const double floor = std::max(kQuietEnergy * kFloorRatio, energy * kFloorRatio);
    const auto count = std::size_t(frames - first);
    std::vector<double> sums(count + 1, 0.0);
    std::vector<double> squares(count + 1, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double level =
            10.0 * std::log10(std::max(double(frameEnergy(tail, std::size_t(first) + i)), floor));
        sums[i + 1] = sums[i] + level;
        squares[i + 1] = squares[i] + level * level;
    }
    auto mean = [&](std::int64_t from, std::int64_t to) {
        return (sums[std::size_t(to - first)] - sums[std::size_t(from - first)]) / double(to - from);
    };
    auto spread = [&](std::int64_t from, std::int64_t to) {
        const double sum = sums[std::size_t(to - first)] - sums[std::size_t(from - first)];
        return squares[std::size_t(to - first)] - squares[std::size_t(from - first)] -
               sum * sum / double(to - from);
    };

    // The split into a sound level and a padding level that fits the levels best.
    int best = 0;
    double bestCost = spread(first, frames);
    for (int k = 1; k <= padding; ++k) {
        const std::int64_t split = frames - k;
        const double cost = spread(first, split) + spread(split, frames);
        if (cost < bestCost) {
            bestCost = cost;
            best = k;
        }
    }
    // Sound up to the last frame: the length was a whole number of codec frames.
    if (best == 0 && energy > kQuietEnergy)
        return decodedFrames;
    const bool dropShows = best > 0 && energy > kQuietEnergy &&
                           mean(first, frames - best) - mean(frames - best, frames) > kDropDecibels;

    const std::int64_t grid = sampleRate / std::gcd(sampleRate, 100);
    const std::int64_t lowest = decodedFrames - padding;
    const std::int64_t measured = decodedFrames - best;
    if (dropShows) {
        const std::int64_t nearest = (measured + grid / 2) / grid * grid;
        const bool inReach = nearest >= lowest && nearest <= decodedFrames;
        return inReach && std::llabs(nearest - measured) <= kSnapFrames ? nearest : measured;
    }
    // A quiet end: no level drop to go by.
    std::int64_t roundest = decodedFrames;
    int roundestPower = -1;
    for (std::int64_t length = decodedFrames / grid * grid; length >= lowest; length -= grid) {
        const int power = roundness(length, grid);
        if (power > roundestPower) {
            roundestPower = power;
            roundest = length;
        }
    }
    return roundest;
}

std::vector<float> makeSeamHead(std::span<const float> end, std::span<const float> head, int fadeFrames) {
    const auto endFrames = std::size_t(end.size() / 2);
    const auto headFrames = std::size_t(head.size() / 2);
    const std::size_t fade = std::min({std::size_t(std::max(fadeFrames, 0)), headFrames, endFrames / 2});
    if (fade < 8 || endFrames < 3 || headFrames < 2)
        return {};

    // Does the end already bend into the start like the sound bends anywhere near the seam?
    const std::size_t near = std::min<std::size_t>(kMatchFrames, std::min(endFrames, headFrames));
    const float ownBend = std::max(largestBend(end, endFrames - near, endFrames), largestBend(head, 0, near));
    float seamBend = 0.0f;
    for (std::size_t c = 0; c < 2; ++c) {
        const float a = end[(endFrames - 2) * 2 + c];
        const float b = end[(endFrames - 1) * 2 + c];
        const float h0 = head[c];
        const float h1 = head[2 + c];
        seamBend = std::max({seamBend, std::fabs(h0 - 2.0f * b + a), std::fabs(h1 - 2.0f * h0 + b)});
    }
    // A sound like noise bends as much anywhere: its end runs into its start only at the same level.
    const double levelGap = std::fabs(levelDecibels(end.data() + (endFrames - fade) * 2, fade) -
                                      levelDecibels(head.data(), fade));
    if (seamBend <= kSeamlessBend * ownBend && levelGap <= kSeamlessLevelGap)
        return {};

    // The end's continuation: the stretch of the end whose lead-in looks most like the frames just
    // before the seam, so that it follows the last frame as naturally as it followed its own lead-in.
    const std::size_t match = std::min<std::size_t>(kMatchFrames, endFrames - fade);
    const std::size_t lag = bestContinuation(end, fade, match).first;
    const float* continuation = end.data() + (endFrames - lag) * 2;

    // Waves in step keep their amplitude with a linear fade; unrelated ones keep their power.
    const bool inStep = correlation(continuation, head.data(), fade * 2) > 0.5;
    std::vector<float> seam(fade * 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const double w = (double(i) + 0.5) / double(fade);
        const double fadeOut = inStep ? 1.0 - w : std::cos(w * std::numbers::pi / 2);
        const double fadeIn = inStep ? w : std::sin(w * std::numbers::pi / 2);
        for (std::size_t c = 0; c < 2; ++c) {
            const std::size_t k = i * 2 + c;
            seam[k] = float(continuation[k] * fadeOut + head[k] * fadeIn);
        }
    }
    return seam;
}

} // namespace tavrin
