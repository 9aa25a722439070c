/*
 * Paints the still radar under the orbit stage: two axes through the item's centre, two inner
 * rings and an outer ring at the orbit radius, and four letter labels just outside that ring.
 * Every shape is sized from m_radius and the item's centre, so a change of radius only needs a
 * repaint.
 */
#include "radar_background.h"

#include "core/theme/app_typography.h"

#include <QPainter>

namespace tavrin {
namespace {

const QColor kHairline = QColor::fromRgba(0xFFE0DFDA);
const QColor kMutedInk = QColor::fromRgba(0xFF7C7B76);
// The axes reach a little past the outer ring.
constexpr qreal kAxisOverhang = 10;

// Takes the colour by value, so the shared constants keep their full opacity.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

RadarBackground::RadarBackground(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

// The equality check skips a repaint and a signal when QML sets the same radius again.
void RadarBackground::setRadius(qreal radius) {
    if (m_radius == radius)
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void RadarBackground::paint(QPainter* painter) {
    // Nothing is drawn until a positive radius is set. With r = 100 in a 300 by 300 item, the
    // horizontal axis runs from x = 40 to x = 260 and the L label's left edge sits at x = 32.
    if (m_radius <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QPointF c(width() / 2, height() / 2);
    const qreal r = m_radius;

    painter->setPen(QPen(withAlpha(kHairline, 0.4), 1.0));
    painter->drawLine(QPointF(c.x() - r - kAxisOverhang, c.y()), QPointF(c.x() + r + kAxisOverhang, c.y()));
    painter->drawLine(QPointF(c.x(), c.y() - r - kAxisOverhang), QPointF(c.x(), c.y() + r + kAxisOverhang));

    painter->setPen(QPen(withAlpha(kHairline, 0.28), 0.8));
    for (const qreal ring : {0.33, 0.66})
        painter->drawEllipse(c, ring * r, ring * r);
    painter->setPen(QPen(withAlpha(kHairline, 0.55), 1.0));
    painter->drawEllipse(c, r, r);

    // Each label by its top-left corner: left, right, front (top) and back (bottom).
    QFont font(kTextFamily);
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    painter->setPen(kMutedInk);
    const QFontMetricsF metrics(font);
    // drawText places text by its baseline, so adding the ascent makes the given point the label's
    // top-left corner.
    const auto label = [&](const QString& text, QPointF topLeft) {
        painter->drawText(topLeft + QPointF(0, metrics.ascent()), text);
    };
    label(u"L"_qs, {c.x() - r - 18, c.y() - 6});
    label(u"R"_qs, {c.x() + r + 8, c.y() - 6});
    label(u"F"_qs, {c.x() - 4, c.y() - r - 18});
    label(u"B"_qs, {c.x() - 4, c.y() + r + 8});
}

} // namespace tavrin
