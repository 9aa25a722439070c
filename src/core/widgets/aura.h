#pragma once

#include <QtGlobal>

#include <array>

namespace tavrin {

// The breathing aura around a play button: a soft glow and three thin rings, all centred on the
// button. When active the glow breathes once per pulse cycle and the rings swell out of phase; when
// inactive the glow is faint and still and only the rings' alpha flickers a little.
struct AuraRing {
    qreal radius = 0;
    qreal alpha = 0; // of the accent colour
};

struct AuraFrame {
    qreal glowRadius = 0;
    // The glow's radial gradient: accent tint at these alphas at the centre and at 0.6 of the radius,
    // then transparent white at the rim.
    qreal centreAlpha = 0;
    qreal middleAlpha = 0;
    std::array<AuraRing, 3> rings;
};

// t: the pulse, 0 to 1 per cycle.
AuraFrame auraFrame(qreal t, bool active);
// Ring i's radius (0 to 2) while inactive, about which it swells while active.
qreal auraRingRestingRadius(int i);
// The glow's middle alpha as a share of its centre alpha: exact while inactive, and while active the
// share that keeps it within about 0.01 of alpha of the true glow all through the cycle.
qreal auraGlowMiddleShare(bool active);

// How far the drawing reaches from the centre at most, whatever the pulse: the aura spills far beyond
// the button it surrounds.
inline constexpr qreal kAuraReach = 152;

} // namespace tavrin
