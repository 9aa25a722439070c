/*
 * Draws the aura as a scene-graph tree of four layers: the glow, then the three rings, each an
 * image node under an opacity node. The pictures are rendered once per device pixel ratio with
 * QPainter; the glow is rendered again only when the active flag flips. Each frame only moves and
 * scales the image rects and sets the opacities from auraFrame. Property setters mark the item
 * dirty and ask for an update only while it is visible. A hidden item is updated when it shows
 * again. Counters record repaints and pictures made.
 */
#include "core/widgets/aura_item.h"

#include "core/theme/palette.h"
#include "core/widgets/aura.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGNode>

#include <array>
#include <memory>

namespace tavrin {
namespace {

const QColor kAccent = QColor::fromRgba(palette::kAccent);
const QColor kAccentTint = QColor::fromRgba(palette::kAccentTint);

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// A transparent square of side 2 × half, in device pixels.
QImage clearSquare(qreal half, qreal devicePixelRatio) {
    // Rounded up so a fractional device pixel ratio never cuts the picture's edge off; for
    // example, half 151 at ratio 1.5 gives 453 pixels.
    const int side = qCeil(2 * half * devicePixelRatio);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

AuraItem::AuraItem(QQuickItem* parent)
    : QQuickItem(parent) {
    // Without this flag updatePaintNode is never called.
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
    // Only a change made while hidden needs this update; a shown item already asked for one in
    // repaintIfShown.
    if (change == ItemVisibleHasChanged && data.boolValue && m_dirty)
        update();
}

qreal AuraItem::ringPictureReach(int i) {
    // Room for the line's antialiased edge.
    return auraRingRestingRadius(i) + 2;
}

QImage AuraItem::glowPicture(bool active, qreal devicePixelRatio) {
    // The picture's centre is opaque: the node's opacity, set to the frame's centre alpha, scales
    // the whole glow down per frame.
    QImage image = clearSquare(glowPictureRadius, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(glowPictureRadius, glowPictureRadius);
    QRadialGradient glow(centre, glowPictureRadius);
    glow.setColorAt(0, kAccentTint);
    // The middle stop is a share of full alpha, so after the node's opacity it comes out near the
    // frame's middle alpha. For example, active at the fullest breath gives 0.65 × 0.383 ≈ 0.249
    // against the true 0.26.
    glow.setColorAt(0.6, withAlpha(kAccentTint, auraGlowMiddleShare(active)));
    glow.setColorAt(1, withAlpha(Qt::white, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, glowPictureRadius, glowPictureRadius);
    return image;
}

QImage AuraItem::ringPicture(int i, qreal devicePixelRatio) {
    const qreal reach = ringPictureReach(i);
    QImage image = clearSquare(reach, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kAccent, 1.0));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = auraRingRestingRadius(i);
    // The ring is drawn at its resting radius with full alpha; the node's rect scale and opacity
    // later give the frame's radius and alpha.
    painter.drawEllipse(QPointF(reach, reach), radius, radius);
    return image;
}

namespace {

// The glow and the three rings, each a picture under an opacity.
// A transform node (always the identity) because the software renderer keeps the state of these, not of
// plain nodes, when it updates the children on their own.
class AuraNode : public QSGTransformNode {
public:
    // The pictures go after the nodes that show them.
    ~AuraNode() override {
        // Emptying the tree here deletes the image nodes while their textures in pictures still
        // exist. The members are destroyed after this body and before the base destructor, which
        // would otherwise delete the children.
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    // One glow plus one layer per ring: four.
    static constexpr int kLayers = 1 + std::tuple_size_v<decltype(AuraFrame::rings)>;
    std::array<std::unique_ptr<QSGTexture>, kLayers> pictures;
    // Raw pointers into the node's own children, which the tree deletes; they are filled when the
    // node is built.
    std::array<QSGOpacityNode*, kLayers> opacities{};
    std::array<QSGImageNode*, kLayers> images{};
    bool glowActive = false;
    qreal ratio = 0;
};

} // namespace

QSGNode* AuraItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // Without a window there is no renderer to make textures, so the old tree is dropped.
    if (!window()) {
        delete node;
        return nullptr;
    }
    auto* aura = static_cast<AuraNode*>(node);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // The pictures are sized in device pixels, so a new ratio rebuilds the whole tree and every
    // picture.
    if (!aura || aura->ratio != ratio) {
        delete aura;
        aura = new AuraNode;
        aura->ratio = ratio;
        for (int layer = 0; layer < AuraNode::kLayers; ++layer) {
            aura->opacities[layer] = new QSGOpacityNode;
            aura->images[layer] = window()->createImageNode();
            aura->images[layer]->setFiltering(QSGTexture::Linear);
            aura->opacities[layer]->appendChildNode(aura->images[layer]);
            aura->appendChildNode(aura->opacities[layer]);
        }
        // Ring pictures are never remade while the node lives; only the glow depends on the active
        // flag.
        for (int ring = 0; ring + 1 < AuraNode::kLayers; ++ring) {
            aura->pictures[ring + 1].reset(window()->createTextureFromImage(ringPicture(ring, ratio)));
            aura->images[ring + 1]->setTexture(aura->pictures[ring + 1].get());
            ++m_pictureCount;
        }
        // A rebuilt tree counts as a change of the drawing even if no property changed.
        m_dirty = true;
    }
    // Covers both a new node, which has no glow yet, and a flip of the active flag.
    if (!aura->pictures[0] || aura->glowActive != m_active) {
        aura->pictures[0].reset(window()->createTextureFromImage(glowPicture(m_active, ratio)));
        aura->images[0]->setTexture(aura->pictures[0].get());
        aura->glowActive = m_active;
        ++m_pictureCount;
    }
    // Set every time: the item's box may have moved the centre; unchanged values change nothing.
    const QPointF centre(width() / 2, height() / 2);
    const auto square = [&centre](qreal half) {
        return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
    };
    const AuraFrame frame = auraFrame(m_pulse, m_active);
    aura->opacities[0]->setOpacity(frame.centreAlpha);
    // The glow picture's radius is 151, the frame's largest glow radius, so the fullest breath
    // shows it at one to one.
    aura->images[0]->setRect(square(frame.glowRadius));
    for (int ring = 0; ring + 1 < AuraNode::kLayers; ++ring) {
        aura->opacities[ring + 1]->setOpacity(frame.rings[ring].alpha);
        // The rect is scaled by radius / resting radius so the ring line lands on the frame's
        // radius. For example, ring 0 swelled to 73 gets half-side 68 × 73 / 66 ≈ 75.2.
        aura->images[ring + 1]->setRect(
            square(ringPictureReach(ring) * frame.rings[ring].radius / auraRingRestingRadius(ring)));
    }
    // Counts a paint only when an input changed or the tree was rebuilt, not for updates asked by
    // the scene graph alone.
    if (m_dirty) {
        m_dirty = false;
        ++m_paintCount;
    }
    return aura;
}

} // namespace tavrin
