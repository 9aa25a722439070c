#include "core/widgets/shadow_item.h"

#include "core/widgets/shadow_image.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>

#include <algorithm>

namespace tavrin {
namespace {

// Any value outside the enumeration draws no shadow rather than a wrong one.
ShadowSet::Kind toKind(int value) {
    return QMetaEnum::fromType<ShadowSet::Kind>().valueToKey(value) ? ShadowSet::Kind(value)
                                                                    : ShadowSet::None;
}

} // namespace

ShadowItem::ShadowItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toReal();
        update();
    });
}

void ShadowItem::setShadow(int shadow) {
    const ShadowSet::Kind kind = toKind(shadow);
    if (kind == m_shadow)
        return;
    m_previous = m_shadow;
    m_shadow = kind;
    m_imagesDirty = true;
    // Before the first frame there is nothing to fade from.
    if (m_duration > 0 && isComponentComplete() && window()) {
        m_fade.stop();
        m_fade.setDuration(m_duration);
        m_progress = 0;
        m_fade.start();
    } else {
        m_progress = 1;
    }
    update();
    Q_EMIT shadowChanged();
}

void ShadowItem::setRadius(qreal radius) {
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    m_imagesDirty = true;
    update();
    Q_EMIT radiusChanged();
}

void ShadowItem::setDuration(int duration) {
    if (m_duration == duration)
        return;
    m_duration = duration;
    Q_EMIT durationChanged();
}

void ShadowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        m_imagesDirty = true;
        update();
    }
}

void ShadowItem::componentComplete() {
    QQuickItem::componentComplete();
    m_progress = 1;
}

// Node tree: a root holding two opacity layers (the current set and the one fading out), each with
// one image node while it has a shadow to show; new pictures get a new tree. Image nodes never exist
// without a texture: the software renderer cannot draw an empty one. The root is a transform node
// because that renderer places a node from the state it keeps of its parent, and it keeps none for a
// plain node: a layer whose opacity changed was drawn at the window's origin.
QSGNode* ShadowItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!window() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node || m_imagesDirty) {
        delete node;
        node = buildNode();
        m_imagesDirty = false;
    }
    const qreal opacities[2] = {m_progress, 1 - m_progress};
    for (int i = 0; i < 2; ++i)
        static_cast<QSGOpacityNode*>(node->childAtIndex(i))->setOpacity(opacities[i]);
    return node;
}

QSGNode* ShadowItem::buildNode() const {
    auto* root = new QSGTransformNode;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    for (const ShadowSet::Kind kind : {m_shadow, m_previous}) {
        auto* layer = new QSGOpacityNode;
        root->appendChildNode(layer);
        const QImage picture = shadowImage(kind, size(), m_radius, ratio);
        if (picture.isNull())
            continue;
        const qreal margin = shadowMargin(kind);
        QSGImageNode* image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
        image->setTexture(window()->createTextureFromImage(picture));
        image->setRect(QRectF(-margin, -margin, width() + 2 * margin, height() + 2 * margin));
        layer->appendChildNode(image);
    }
    return root;
}

} // namespace tavrin
