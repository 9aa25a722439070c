/*
 * Maps between normalised orbit positions and stage pixels, sizes the square stage from the
 * available width, and formats the inspector's pan and distance texts. OrbitGeometry stores only
 * the available width; side and radius are recomputed from it on every call, and one
 * geometryChanged covers all three. A drag subtracts the grab offset from the pointer and converts
 * that centre back through positionAt, which pulls points beyond the ring onto it; arrow keys get
 * the same ring limit through nudged.
 */
#include "orbit_geometry.h"

#include "core/widgets/waveform.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace orbitStage {

namespace {
constexpr qreal kMinSide = 240;
constexpr qreal kMaxSide = 380;
constexpr qreal kNarrowMaxSide = 320;
constexpr qreal kSideMargin = 32;
// Room around the outer ring for the nodes' name tags and the L/R/F/B labels.
constexpr qreal kWideRingInset = 36;
constexpr qreal kNarrowRingInset = 28;
constexpr double kCentreBand = 0.05;

// A vector from the listener, shortened onto the outer ring when it reaches beyond it.
QPointF keptInOrbit(QPointF v, qreal radius) {
    const qreal d = std::hypot(v.x(), v.y());
    // The d > 0 test keeps a zero vector from dividing by zero. (6, 8) with radius 5 has d = 10
    // and becomes (3, 4).
    if (d > radius && d > 0)
        v *= radius / d;
    return v;
}
} // namespace

bool isWide(qreal availableWidth) {
    return availableWidth >= kWideMinWidth;
}

qreal stageSide(qreal availableWidth) {
    // Width 600 is wide: min(568, 380) = 380. Width 400: min(368, 320) = 320. Width 200 gives 168,
    // raised to 240.
    const qreal side =
        std::min(availableWidth - kSideMargin, isWide(availableWidth) ? kMaxSide : kNarrowMaxSide);
    return std::clamp(side, kMinSide, kMaxSide);
}

qreal orbitRadius(qreal availableWidth) {
    // Width 600 gives 190 - 36 = 154; width 400 gives 160 - 28 = 132.
    return stageSide(availableWidth) / 2 - (isWide(availableWidth) ? kWideRingInset : kNarrowRingInset);
}

QPointF nodeCentre(QPointF position, qreal side, qreal radius) {
    return QPointF(side / 2, side / 2) + position * radius;
}

QPointF positionAt(QPointF centre, qreal side, qreal radius) {
    // A zero or negative radius yields the listener's position rather than a division by zero.
    if (radius <= 0)
        return {};
    const QPointF v = keptInOrbit(centre - QPointF(side / 2, side / 2), radius);
    // The clamp catches rounding that leaves a coordinate a hair past ±1.
    return {std::clamp(v.x() / radius, -1.0, 1.0), std::clamp(v.y() / radius, -1.0, 1.0)};
}

QPointF nudged(QPointF position, qreal dx, qreal dy) {
    const QPointF v = keptInOrbit(position + QPointF(dx, dy), 1.0);
    return {std::clamp(v.x(), -1.0, 1.0), std::clamp(v.y(), -1.0, 1.0)};
}

QString panText(double pan, const QString& centreText) {
    if (pan < -kCentreBand)
        return u"L "_qs + QString::number(qRound(-100 * pan)) + u'%';
    if (pan > kCentreBand)
        return u"R "_qs + QString::number(qRound(100 * pan)) + u'%';
    return centreText;
}

int distancePercent(double distance) {
    return qRound(distance * 100);
}

} // namespace orbitStage

void OrbitGeometry::setAvailableWidth(qreal width) {
    if (m_availableWidth == width)
        return;
    m_availableWidth = width;
    Q_EMIT geometryChanged();
}

QPointF OrbitGeometry::nodeCentre(qreal x, qreal y) const {
    return orbitStage::nodeCentre({x, y}, side(), radius());
}

QPointF OrbitGeometry::grabOffset(QPointF pointer, qreal x, qreal y) const {
    return pointer - nodeCentre(x, y);
}

QPointF OrbitGeometry::positionAt(QPointF pointer, QPointF grabOffset) const {
    return orbitStage::positionAt(pointer - grabOffset, side(), radius());
}

QPointF OrbitGeometry::stepped(qreal x, qreal y, int dx, int dy) const {
    // Each axis is limited to one step, so a diagonal press moves about 0.0707 before the ring
    // limit.
    return orbitStage::nudged({x, y}, std::clamp(dx, -1, 1) * orbitStage::kKeyStep,
                              std::clamp(dy, -1, 1) * orbitStage::kKeyStep);
}

int OrbitGeometry::scrubberSeed(const QString& label) const {
    return waveformSeed(label);
}

} // namespace tavrin
