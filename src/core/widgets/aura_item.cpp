#include "core/widgets/aura_item.h"

#include "core/theme/palette.h"
#include "core/widgets/aura.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>

namespace tavrin {
namespace {

const QColor kAccent = QColor::fromRgba(palette::kAccent);
const QColor kAccentTint = QColor::fromRgba(palette::kAccentTint);

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

AuraItem::AuraItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void AuraItem::setPulse(qreal pulse) {
    if (qFuzzyCompare(m_pulse, pulse))
        return;
    m_pulse = pulse;
    repaintIfShown();
    Q_EMIT pulseChanged();
}

void AuraItem::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    repaintIfShown();
    Q_EMIT activeChanged();
}

void AuraItem::repaintIfShown() {
    m_dirty = true;
    // A hidden aura is painted once it shows again (itemChange), with whatever the values are then.
    if (isVisible())
        update();
}

void AuraItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && m_dirty)
        update();
}

QImage AuraItem::render(qreal pulse, bool active, qreal devicePixelRatio) {
    const int side = qCeil(2 * kAuraReach * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kAuraReach, kAuraReach);
    const AuraFrame frame = auraFrame(pulse, active);

    QRadialGradient glow(centre, frame.glowRadius);
    glow.setColorAt(0, withAlpha(kAccentTint, frame.centreAlpha));
    glow.setColorAt(0.6, withAlpha(kAccentTint, frame.middleAlpha));
    glow.setColorAt(1, withAlpha(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, frame.glowRadius, frame.glowRadius);

    painter.setBrush(Qt::NoBrush);
    for (const AuraRing& ring : frame.rings) {
        painter.setPen(QPen(withAlpha(kAccent, ring.alpha), 1.0));
        painter.drawEllipse(centre, ring.radius, ring.radius);
    }
    return image;
}

QSGNode* AuraItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!window()) {
        delete node;
        return nullptr;
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
        m_dirty = true;
    }
    if (m_dirty) {
        const QImage picture = render(m_pulse, m_active, window()->effectiveDevicePixelRatio());
        image->setTexture(window()->createTextureFromImage(picture));
        m_dirty = false;
        ++m_paintCount;
    }
    const QPointF centre(width() / 2, height() / 2);
    image->setRect(QRectF(centre.x() - kAuraReach, centre.y() - kAuraReach, 2 * kAuraReach, 2 * kAuraReach));
    return image;
}

} // namespace tavrin
