/*
 * Paints five concentric circle outlines clipped to the card's rounded rectangle. Each setter
 * ignores an unchanged value, compared fuzzily for the lengths, then calls update and emits its
 * signal. paint reads the item's current width and the properties, and places the circles through
 * centre.
 */
#include "features/home/ui/preset_watermark.h"

#include <QPainter>
#include <QPainterPath>

namespace tavrin {
namespace {

// Radii in item units, innermost first.
constexpr qreal kRadii[] = {14, 26, 38, 50, 62};
constexpr qreal kStroke = 1.2;

} // namespace

PresetWatermark::PresetWatermark(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PresetWatermark::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void PresetWatermark::setBoxSize(qreal size) {
    if (qFuzzyCompare(m_boxSize, size))
        return;
    m_boxSize = size;
    update();
    Q_EMIT boxSizeChanged();
}

void PresetWatermark::setOverhang(qreal overhang) {
    if (qFuzzyCompare(m_overhang, overhang))
        return;
    m_overhang = overhang;
    update();
    Q_EMIT overhangChanged();
}

void PresetWatermark::setCornerRadius(qreal radius) {
    if (qFuzzyCompare(m_cornerRadius, radius))
        return;
    m_cornerRadius = radius;
    update();
    Q_EMIT cornerRadiusChanged();
}

QPointF PresetWatermark::centre(qreal cardWidth, qreal boxSize, qreal overhang) {
    // With a card width of 300, boxSize 80 and overhang 12, the box's top left is (232, -12) and
    // the centre is (300, 0). So the defaults put the centre exactly on the card's top right
    // corner.
    const QPointF boxTopLeft(cardWidth + overhang - boxSize, -overhang);
    return boxTopLeft + QPointF(0.85 * boxSize, 0.15 * boxSize);
}

void PresetWatermark::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, width(), height()), m_cornerRadius, m_cornerRadius);
    // The clip cuts each circle where it crosses the card's rounded outline, so only arcs inside
    // the card show.
    painter->setClipPath(card);
    painter->setPen(QPen(m_color, kStroke));
    painter->setBrush(Qt::NoBrush);
    const QPointF c = centre(width(), m_boxSize, m_overhang);
    for (qreal radius : kRadii)
        painter->drawEllipse(c, radius, radius);
}

} // namespace tavrin
