/*
 * Paints a sound's cached drawing centred in the item. Each property setter, and each change of
 * window or pixel ratio, re-renders it through rebuild, which also signals when `ready` turns on
 * or off.
 */
#include "core/widgets/sound_drawing_item.h"

#include "core/widgets/sound_drawing.h"

#include <QPainter>
#include <QQuickWindow>

namespace tavrin {

SoundDrawingItem::SoundDrawingItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setImplicitSize(m_size, m_size);
}

void SoundDrawingItem::setSoundId(const QString& id) {
    if (m_soundId == id)
        return;
    m_soundId = id;
    rebuild();
    Q_EMIT soundIdChanged();
}

void SoundDrawingItem::setSize(qreal size) {
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    setImplicitSize(size, size);
    rebuild();
    Q_EMIT sizeChanged();
}

void SoundDrawingItem::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    rebuild();
    Q_EMIT colorChanged();
}

void SoundDrawingItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    // Only on entering a window, because that is when the real pixel ratio becomes known; leaving
    // a window keeps the current image.
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        rebuild();
}

void SoundDrawingItem::rebuild() {
    const bool wasReady = ready();
    // With no window yet the drawing is made at ratio 1 and made again once the item enters a
    // scene.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_image = renderSoundDrawing(m_soundId, m_size, m_color, ratio);
    update();
    if (wasReady != ready())
        Q_EMIT readyChanged();
}

void SoundDrawingItem::paint(QPainter* painter) {
    if (m_image.isNull())
        return;
    // Centred in the item: a 24-wide item with size 16 draws from x 4 to x 20.
    const QRectF target((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    painter->drawImage(target, m_image);
}

} // namespace tavrin
