/*
 * Computes one frame of the aura from a pulse t in 0 to 1. A shared breath drives the glow's
 * radius and alphas, and each ring swells by its own sine, shifted 0.85 radians per ring. The
 * frame at the faintest and fullest breath also fixes the glow's gradient share.
 */
#include "core/widgets/aura.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {

AuraFrame auraFrame(qreal t, bool active) {
    const qreal a = 2 * std::numbers::pi * t;
    // b runs from 0 to 1: it is 1 at t = 0.25 and 0 at t = 0.75, so the active glow radius runs
    // from 135 to 151.
    const qreal b = active ? (std::sin(a) + 1) / 2 : 0;
    AuraFrame frame;
    frame.glowRadius = 135 + 16 * b;
    frame.centreAlpha = active ? 0.5 + 0.15 * b : 0.16;
    frame.middleAlpha = active ? 0.18 + 0.08 * b : 0.05;
    for (int i = 1; i <= 3; ++i) {
        const qreal s = (std::sin(0.85 * i + a) + 1) / 2;
        AuraRing& ring = frame.rings[i - 1];
        ring.radius = auraRingRestingRadius(i - 1) + (active ? 7 * s : 0);
        const qreal alpha = active ? (1 - i / 4.0) * 0.14 * (0.4 * s + 0.6) + 0.08 : 0.04 + 0.02 * s;
        ring.alpha = std::clamp(alpha, 0.02, 0.35);
    }
    return frame;
}

qreal auraRingRestingRadius(int i) {
    return 66 + 28 * i;
}

qreal auraGlowMiddleShare(bool active) {
    if (!active) {
        const AuraFrame frame = auraFrame(0, false);
        return frame.middleAlpha / frame.centreAlpha;
    }
    // The share with equal errors at the faintest and the fullest breath.
    const AuraFrame faintest = auraFrame(0.75, true);
    const AuraFrame fullest = auraFrame(0.25, true);
    // Centre alphas 0.5 and 0.65 and middle alphas 0.18 and 0.26 give 0.44 / 1.15, about 0.383;
    // inactive gives 0.05 / 0.16, or 0.3125.
    return (faintest.middleAlpha + fullest.middleAlpha) / (faintest.centreAlpha + fullest.centreAlpha);
}

} // namespace tavrin
