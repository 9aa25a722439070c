/*
 * Derives the header's whole look from one scroll offset. heroCollapse::at is a pure function from
 * the offset to a State. HeroCollapse stores the offset and the last State, recomputes on each new
 * offset and emits each property's own signal only when its value differs.
 */
#include "features/home/ui/hero_collapse.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

const QEasingCurve& easeInOutCubic() {
    // The curve is built once, on first use, from a single cubic Bezier segment.
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment(QPointF(0.645, 0.045), QPointF(0.355, 1.0), QPointF(1, 1));
        return bezier;
    }();
    return curve;
}

// Offsets such as 97.2 are meant to land exactly on a threshold; binary fractions miss it by a hair.
qreal snapped(qreal value) {
    // Rounds to nine decimals. Example: 97.2 / 162 becomes exactly 0.6, so the cross-fade reaches
    // exactly 1.
    return std::round(value * 1e9) / 1e9;
}

qreal lerp(qreal from, qreal to, qreal t) {
    return from + (to - from) * t;
}

} // namespace

heroCollapse::State heroCollapse::at(qreal shrinkOffset) {
    State state;
    state.progress = std::clamp(snapped(shrinkOffset / kRange), qreal(0), qreal(1));
    state.eased = easeInOutCubic().valueForProgress(state.progress);
    // The cross-fade follows the plain progress, not the eased one.
    state.crossFade = std::clamp(snapped((state.progress - 0.2) / 0.4), qreal(0), qreal(1));
    // The extent shrinks linearly with the offset, not along the eased curve.
    state.extent = std::clamp(kMaxExtent - shrinkOffset, kMinExtent, kMaxExtent);
    state.topInset = lerp(18, 6, state.eased);
    // Over the eased range the radius goes from 24 down to 14.4 and never drops below 14.
    state.cornerRadius = std::max(qreal(14), 24 * (1 - 0.4 * state.eased));
    state.accentBorder = state.eased > 0.6;
    state.raisedShadow = state.eased > 0.4;
    const qreal q = state.crossFade;
    state.expandedOpacity = 1 - q;
    state.expandedShift = 10 * q;
    // The full card stays in the scene until q reaches 1.
    state.expandedShown = 1 - q > 0;
    // Takes input while q is 0.6 or less, so for q between 0.4 and 0.6 both layers take input.
    state.expandedTakesInput = state.expandedShown && state.expandedOpacity >= kInputOpacity;
    state.collapsedOpacity = q;
    state.collapsedShift = 8 * (1 - q);
    state.collapsedShown = q > 0;
    // Takes input once q is 0.4 or more.
    state.collapsedTakesInput = state.collapsedShown && q >= kInputOpacity;
    return state;
}

void HeroCollapse::setShrinkOffset(qreal offset) {
    if (qFuzzyCompare(m_shrinkOffset, offset))
        return;
    m_shrinkOffset = offset;
    // This is emitted before m_state is replaced, so a handler that reads other properties here
    // still gets the old state.
    Q_EMIT shrinkOffsetChanged();
    const heroCollapse::State previous = m_state;
    const heroCollapse::State next = heroCollapse::at(offset);
    m_state = next;
    // Each value is compared with the previous state, so only properties that really changed
    // notify.
    if (next.extent != previous.extent)
        Q_EMIT extentChanged();
    if (next.topInset != previous.topInset)
        Q_EMIT topInsetChanged();
    if (next.cornerRadius != previous.cornerRadius)
        Q_EMIT cornerRadiusChanged();
    if (next.accentBorder != previous.accentBorder)
        Q_EMIT accentBorderChanged();
    if (next.raisedShadow != previous.raisedShadow)
        Q_EMIT raisedShadowChanged();
    if (next.expandedOpacity != previous.expandedOpacity)
        Q_EMIT expandedOpacityChanged();
    if (next.expandedShift != previous.expandedShift)
        Q_EMIT expandedShiftChanged();
    if (next.expandedShown != previous.expandedShown)
        Q_EMIT expandedShownChanged();
    if (next.expandedTakesInput != previous.expandedTakesInput)
        Q_EMIT expandedTakesInputChanged();
    if (next.collapsedOpacity != previous.collapsedOpacity)
        Q_EMIT collapsedOpacityChanged();
    if (next.collapsedShift != previous.collapsedShift)
        Q_EMIT collapsedShiftChanged();
    if (next.collapsedShown != previous.collapsedShown)
        Q_EMIT collapsedShownChanged();
    if (next.collapsedTakesInput != previous.collapsedTakesInput)
        Q_EMIT collapsedTakesInputChanged();
}

} // namespace tavrin
