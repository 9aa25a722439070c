#include "core/widgets/shadow_item.h"

#include "core/widgets/shadow_image.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

// Any value outside the enumeration draws no shadow rather than a wrong one.
ShadowSet::Kind toKind(int value) {
    return QMetaEnum::fromType<ShadowSet::Kind>().valueToKey(value) ? ShadowSet::Kind(value)
                                                                    : ShadowSet::None;
}

// A stretch of one axis of a shadow on screen (logical units) and the pixels of the picture drawn there.
struct Span {
    qreal from, to;
    qreal sourceFrom, sourceTo;
};

// One span for the whole axis, or three when the picture stands in for a longer box: cut on whole pixels
// so that the pieces meet exactly, and wide enough in the middle for smooth filtering.
QList<Span> spans(qreal from, qreal to, int pixels, bool stretched, qreal ratio) {
    if (!stretched)
        return {{from, to, 0, qreal(pixels)}};
    const int cut = pixels / 2 - int(std::ceil(ratio));
    const qreal end = cut / ratio;
    return {{from, from + end, 0, qreal(cut)},
            {from + end, to - end, qreal(cut), qreal(pixels - cut)},
            {to - end, to, qreal(pixels - cut), qreal(pixels)}};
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
    for (const ShadowSet::Kind kind : {m_shadow, m_previous}) {
        auto* layer = new QSGOpacityNode;
        root->appendChildNode(layer);
        if (kind != ShadowSet::None)
            appendPicture(layer, kind);
    }
    return root;
}

// One image node, or up to nine cut from the shadow of a box no longer than stretchableShadowSide each
// way: on a long axis the picture is cut a few pixels either side of its middle, the ends drawn as they
// are and the middle stretched. The nodes share one texture, which the first one owns.
void ShadowItem::appendPicture(QSGNode* layer, ShadowSet::Kind kind) const {
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const qreal side = stretchableShadowSide(kind, m_radius);
    const QSizeF pictured(std::min(width(), side), std::min(height(), side));
    const QImage picture = shadowImage(kind, pictured, m_radius, ratio);
    if (picture.isNull())
        return;
    QSGTexture* texture = window()->createTextureFromImage(picture);
    const qreal margin = shadowMargin(kind);
    const QList<Span> columns = spans(-margin, width() + margin, picture.width(), width() > side, ratio);
    const QList<Span> rows = spans(-margin, height() + margin, picture.height(), height() > side, ratio);
    for (const Span& row : rows)
        for (const Span& column : columns) {
            QSGImageNode* image = window()->createImageNode();
            image->setOwnsTexture(layer->childCount() == 0);
            image->setFiltering(QSGTexture::Linear);
            image->setTexture(texture);
            image->setRect(QRectF(QPointF(column.from, row.from), QPointF(column.to, row.to)));
            image->setSourceRect(
                QRectF(QPointF(column.sourceFrom, row.sourceFrom), QPointF(column.sourceTo, row.sourceTo)));
            layer->appendChildNode(image);
        }
}

} // namespace tavrin
