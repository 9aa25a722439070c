/*
 * Derives all the timing of a breathing pattern from phaseLength. phaseStartMs adds up the lengths
 * before a phase, and cycleMs is the start of HoldOut plus its length. phaseAt and orbScale then
 * map a point in the cycle to what the view shows. isCompact is a separate size rule for the view.
 */
#include "features/breathing/breathing_pattern.h"

#include <QtMath>

#include <algorithm>

namespace tavrin::breathing {
namespace {

constexpr qint64 kMsPerSecond = 1000;
constexpr qreal kCompactMaxWidth = 400;
constexpr qreal kCompactMaxHeight = 680;

// Maps 0, 0.5 and 1 to 0, 0.5 and 1, easing in at both ends.
qreal easeInOutSine(qreal t) {
    return (1 - qCos(M_PI * t)) / 2;
}

} // namespace

PhaseSeconds phaseSeconds(BreathingPattern::Value pattern) {
    switch (pattern) {
    case BreathingPattern::Relax478:
        return {4, 7, 8, 0};
    case BreathingPattern::BoxBreathing:
        return {4, 4, 4, 4};
    case BreathingPattern::Calm46:
        return {4, 0, 6, 0};
    }
    // Reached only for a value outside the enum.
    return {4, 0, 6, 0};
}

QString shortCadenceLabel(BreathingPattern::Value pattern) {
    const PhaseSeconds s = phaseSeconds(pattern);
    const QString dash = u"\u2013"_qs;
    // This gives "Box 4s" for BoxBreathing, "4–7–8" for Relax478 and "4–6" for Calm46.
    if (s.holdIn > 0 && s.holdOut > 0)
        return u"Box "_qs + QString::number(s.inhale) + u's';
    if (s.holdIn == 0)
        return QString::number(s.inhale) + dash + QString::number(s.exhale);
    return QString::number(s.inhale) + dash + QString::number(s.holdIn) + dash + QString::number(s.exhale);
}

int phaseLength(BreathingPattern::Value pattern, BreathingPhase::Value phase) {
    const PhaseSeconds s = phaseSeconds(pattern);
    switch (phase) {
    case BreathingPhase::Inhale:
        // The inhale uses the shared constant, not the pattern's inhale value.
        return kInhaleSeconds;
    case BreathingPhase::HoldIn:
        return s.holdIn;
    case BreathingPhase::Exhale:
        return s.exhale;
    case BreathingPhase::HoldOut:
        return s.holdOut;
    }
    return 0;
}

QList<BreathingPhase::Value> phases(BreathingPattern::Value pattern) {
    QList<BreathingPhase::Value> entered;
    for (BreathingPhase::Value phase :
         {BreathingPhase::Inhale, BreathingPhase::HoldIn, BreathingPhase::Exhale, BreathingPhase::HoldOut}) {
        // Phases of zero length are left out, so Calm46 gives Inhale, Exhale.
        if (phaseLength(pattern, phase) > 0)
            entered.append(phase);
    }
    return entered;
}

qint64 cycleMs(BreathingPattern::Value pattern) {
    // Example: Relax478 has HoldOut starting at (4 + 7 + 8) s with no length, so 19000 ms; Box
    // gives 16000 ms and Calm46 10000 ms.
    return phaseStartMs(pattern, BreathingPhase::HoldOut) +
           phaseLength(pattern, BreathingPhase::HoldOut) * kMsPerSecond;
}

qint64 phaseStartMs(BreathingPattern::Value pattern, BreathingPhase::Value phase) {
    qint64 start = 0;
    // Relies on the enum's numbering following the phase order.
    for (int before = BreathingPhase::Inhale; before < phase; ++before)
        start += phaseLength(pattern, BreathingPhase::Value(before)) * kMsPerSecond;
    return start;
}

PhasePoint phaseAt(BreathingPattern::Value pattern, qint64 elapsedMs) {
    // Elapsed time is clamped into the cycle, so out-of-range times show its first or last point.
    elapsedMs = std::clamp(elapsedMs, qint64(0), cycleMs(pattern));
    // The last phase the cycle has reached; a phase of no length is never entered, so at the very end
    // of a cycle without a final hold the exhale is still on.
    BreathingPhase::Value phase = BreathingPhase::Inhale;
    for (BreathingPhase::Value next : phases(pattern)) {
        if (elapsedMs >= phaseStartMs(pattern, next))
            phase = next;
    }
    const int length = phaseLength(pattern, phase);
    const qint64 remainingMs = phaseStartMs(pattern, phase) + length * kMsPerSecond - elapsedMs;
    // The whole seconds are rounded up. Example: Relax478 at 5500 ms is in HoldIn (4000..11000)
    // with 5500 ms left, so the countdown is 6.
    const qint64 wholeSeconds = (remainingMs + kMsPerSecond - 1) / kMsPerSecond;
    // At a phase's very end 0 ms remain, and the countdown is raised to 1.
    return {phase, int(std::clamp(wholeSeconds, qint64(1), qint64(length)))};
}

qreal orbScale(BreathingPattern::Value pattern, qint64 elapsedMs) {
    const PhasePoint point = phaseAt(pattern, elapsedMs);
    const qreal into =
        qreal(std::clamp(elapsedMs, qint64(0), cycleMs(pattern)) - phaseStartMs(pattern, point.phase)) /
        (phaseLength(pattern, point.phase) * kMsPerSecond);
    const qreal range = kOrbFullScale - kOrbRestScale;
    switch (point.phase) {
    case BreathingPhase::Inhale:
        // Example: halfway through the inhale the ease gives 0.5, so the scale is 0.52 + 0.53 *
        // 0.5 = 0.785.
        return kOrbRestScale + range * easeInOutSine(into);
    case BreathingPhase::HoldIn:
        return kOrbFullScale;
    case BreathingPhase::Exhale:
        return kOrbFullScale - range * easeInOutSine(into);
    case BreathingPhase::HoldOut:
        return kOrbRestScale;
    }
    return kOrbRestScale;
}

bool isCompact(const QSizeF& space) {
    // Compact when either dimension is below its bound, under 680 high or under 400 wide.
    return space.height() < kCompactMaxHeight || space.width() < kCompactMaxWidth;
}

} // namespace tavrin::breathing
