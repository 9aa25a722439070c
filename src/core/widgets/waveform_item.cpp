/*
 * Wraps the waveform geometry in a QML item that keeps all its inputs in one WaveformInput. Each
 * setter copies the stored input, changes one field and hands the copy to apply. Size changes
 * arrive through geometryChange in the same way. paint rebuilds the bars from the stored input on
 * every call and fills them in three colours.
 */
#include "core/widgets/waveform_item.h"

#include "core/theme/palette.h"

#include <QPainter>

namespace tavrin {
namespace {

const QColor kLit = QColor::fromRgba(palette::kAccent);
// The preview colour is the accent at 42% alpha, qRound(107.1) = 107.
const QColor kPreview = QColor::fromRgba(palette::withAlpha(palette::kAccent, qRound(0.42 * 255)));
const QColor kIdle = QColor::fromRgba(0xFFE0DFDA);

} // namespace

WaveformItem::WaveformItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void WaveformItem::apply(const WaveformInput& input) {
    // The defaulted == compares every field, so a setter given the current value neither repaints
    // nor signals.
    if (input == m_input)
        return;
    m_input = input;
    update();
    // All properties share this one signal, so any change re-notifies bindings to every property.
    Q_EMIT inputsChanged();
}

void WaveformItem::setValue(qreal value) {
    WaveformInput next = m_input;
    next.value = value;
    apply(next);
}

void WaveformItem::setPulse(qreal pulse) {
    WaveformInput next = m_input;
    next.pulse = pulse;
    apply(next);
}

void WaveformItem::setIsAnimating(bool value) {
    WaveformInput next = m_input;
    next.isAnimating = value;
    apply(next);
}

void WaveformItem::setIsHovering(bool value) {
    WaveformInput next = m_input;
    next.isHovering = value;
    apply(next);
}

void WaveformItem::setHoverValue(qreal value) {
    WaveformInput next = m_input;
    // A negative value clears the hover value, matching the getter, which reports none as -1.
    next.hoverValue = value < 0 ? std::nullopt : std::optional<qreal>(value);
    apply(next);
}

void WaveformItem::setBarWidth(qreal value) {
    WaveformInput next = m_input;
    next.barWidth = value;
    apply(next);
}

void WaveformItem::setBarSpacing(qreal value) {
    WaveformInput next = m_input;
    next.barSpacing = value;
    apply(next);
}

void WaveformItem::setSeed(int value) {
    WaveformInput next = m_input;
    next.seed = value;
    apply(next);
}

void WaveformItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    WaveformInput next = m_input;
    // The new size goes through apply like any other input, so a resize repaints only when width
    // or height really differ.
    next.width = newGeometry.width();
    next.height = newGeometry.height();
    apply(next);
}

qreal WaveformItem::valueAt(qreal x) const {
    // Returns -1 while the width is zero or negative.
    return waveformValueAt(x, width()).value_or(-1);
}

void WaveformItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A radius of half the bar width gives each bar fully rounded ends.
    const qreal radius = m_input.barWidth / 2;
    for (const WaveformBar& bar : waveformBars(m_input)) {
        painter->setBrush(
            bar.kind == WaveformBar::lit ? kLit : (bar.kind == WaveformBar::preview ? kPreview : kIdle));
        painter->drawRoundedRect(bar.rect, radius, radius);
    }
}

} // namespace tavrin
