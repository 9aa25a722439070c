/*
 * Builds the bar layout of the volume waveform as plain rectangles, so painting only has to fill
 * them. waveformBars sizes the row with waveformBarCount and gives each bar a resting height from
 * restingFactor, seeded by waveformSeed. It then marks bars as lit, preview or idle against the
 * value and hover value, and raises or pulses their heights.
 */
#include "core/widgets/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {
namespace {

// C++ % keeps the sign of the left operand, so a negative remainder is moved up by one modulus.
// For example, -7 with 100 gives -7 + 100 = 93, which keeps negative seeds in 0..99.
int positiveModulo(long long value, int modulus) {
    const long long rest = value % modulus;
    return int(rest < 0 ? rest + modulus : rest);
}

// The resting height factor of bar i: a few waves shifted by the seed, plus a seeded jitter.
qreal restingFactor(int i, int count, int seed) {
    // phi runs from 0 at the first bar to pi at the last. count is at least three here, so the
    // divisor is never zero.
    const qreal phi = qreal(i) / (count - 1) * std::numbers::pi;
    const int m = positiveModulo(seed, 100);
    // The jitter lies in -0.5..0.49 and depends on both the seed and the bar index.
    const qreal jitter = positiveModulo(23LL * seed + 47LL * i, 100) / 100.0 - 0.5;
    const qreal t = 0.6 + 0.26 * std::sin(2.8 * phi + 0.08 * m) + 0.16 * std::cos(5.2 * phi + 0.15 * m) +
                    0.09 * std::sin(9 * phi + 0.25 * m) + 0.12 * jitter;
    // Keeps every bar between 28% and 100% of the full height.
    return std::clamp(t, 0.28, 1.0);
}

} // namespace

int waveformBarCount(qreal width, qreal barWidth, qreal barSpacing) {
    const qreal pitch = barWidth + barSpacing;
    if (pitch <= 0)
        return 3;
    // Example: width 100 with pitch 3.2 + 2.6 = 5.8 gives floor(17.24) = 17 bars.
    return std::max(3, int(std::floor(width / pitch)));
}

QList<WaveformBar> waveformBars(const WaveformInput& input) {
    const qreal W = input.width;
    const qreal H = input.height;
    if (W <= 0 || H <= 0)
        return {};
    const int n = waveformBarCount(W, input.barWidth, input.barSpacing);
    // Spreads the spare width over the n - 1 gaps, so the last bar's right edge lands on W.
    // Example: W 100, 17 bars of 3.2 gives step 45.6 / 16 + 3.2 = 6.05, and the last x is 96.8 =
    // 100 - 3.2.
    const qreal step = (W - n * input.barWidth) / (n - 1) + input.barWidth;
    // A floor of 5.5 pixels keeps short bars visible on a low strip.
    const qreal minHeight = std::max(0.28 * H, 5.5);

    QList<WaveformBar> bars;
    bars.reserve(n);
    for (int i = 0; i < n; ++i) {
        const qreal x = i * step;
        if (x > W)
            break;
        const qreal phi = qreal(i) / (n - 1) * std::numbers::pi;
        qreal t = restingFactor(i, n, input.seed);
        const qreal centre = x + input.barWidth / 2;
        // A bar counts as lit by its centre, not by its left edge.
        const bool lit = centre <= input.value * W;
        const bool preview = !lit && input.hoverValue && centre <= *input.hoverValue * W;
        if (input.isHovering && (lit || preview))
            t = std::clamp(t * 1.06, 0.28, 1.0);
        // The pulse factor swings between 0.63 and 1.07, and its wave shifts along the row as
        // pulse goes from 0 to 1.
        if (input.isAnimating && lit)
            t = std::clamp(t * (0.85 + 0.22 * std::sin(4 * phi + 2 * std::numbers::pi * input.pulse)), 0.25,
                           1.0);
        const qreal b = std::max(t * H, minHeight);
        // Each bar is centred vertically.
        bars.append({QRectF(x, (H - b) / 2, input.barWidth, b),
                     lit ? WaveformBar::lit : (preview ? WaveformBar::preview : WaveformBar::idle)});
    }
    return bars;
}

std::optional<qreal> waveformValueAt(qreal x, qreal width) {
    if (width <= 0)
        return std::nullopt;
    return std::clamp(x / width, 0.0, 1.0);
}

int waveformSeed(const QString& label) {
    // FNV-1a over the UTF-16 units: stable across runs and builds, unlike qHash.
    quint32 hash = 2166136261u;
    for (const QChar unit : label) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    // The top bit is masked off, so the seed is never negative.
    return int(hash & 0x7fffffff);
}

} // namespace tavrin
