#include "core/widgets/waveform_item.h"

#include "core/theme/palette.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <array>
#include <memory>

namespace tavrin {
namespace {

const std::array<QColor, 3> kColors = {
    QColor::fromRgba(0xFFE0DFDA),                                               // idle
    QColor::fromRgba(palette::kAccent),                                         // lit
    QColor::fromRgba(palette::withAlpha(palette::kAccent, qRound(0.42 * 255))), // preview
};

int capCell(qreal barWidth, qreal devicePixelRatio) {
    // Even, so that the two halves of a cap split on a texel edge.
    return 2 * std::max(1, qCeil(barWidth * devicePixelRatio / 2));
}

// The bars' nodes and what they show: per bar a top cap, a body and a bottom cap, in that order.
// A transform node (always the identity) because the software renderer keeps the state of these, not of
// plain nodes, when it updates the children on their own.
class BarsNode : public QSGTransformNode {
public:
    // The caps go before the texture they show.
    ~BarsNode() override {
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    std::unique_ptr<QSGTexture> caps;
    qreal capBarWidth = -1;
    qreal capRatio = -1;
    QList<WaveformBar> shown;
};

QSGImageNode* capNode(QSGNode* node) {
    return static_cast<QSGImageNode*>(node);
}

void place(QSGNode* top, const WaveformBar& bar, int cell) {
    const QRectF& r = bar.rect;
    const qreal cap = std::min(r.width(), r.height()) / 2;
    const qreal left = int(bar.kind) * cell;
    capNode(top)->setRect(QRectF(r.x(), r.y(), r.width(), cap));
    capNode(top)->setSourceRect(QRectF(left, 0, cell, cell / 2.0));
    // The body stretches the cell's middle row, so that its sides blend like the caps'.
    QSGImageNode* body = capNode(top->nextSibling());
    body->setRect(QRectF(r.x(), r.y() + cap, r.width(), r.height() - 2 * cap));
    body->setSourceRect(QRectF(left, cell / 2.0 - 0.5, cell, 1));
    QSGImageNode* bottom = capNode(body->nextSibling());
    bottom->setRect(QRectF(r.x(), r.bottom() - cap, r.width(), cap));
    bottom->setSourceRect(QRectF(left, cell / 2.0, cell, cell / 2.0));
}

} // namespace

WaveformItem::WaveformItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}
void WaveformItem::apply(const WaveformInput& input) {
    if (input == m_input)
        return;
    m_input = input;
    update();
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
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    WaveformInput next = m_input;
    next.width = newGeometry.width();
    next.height = newGeometry.height();
    apply(next);
}

qreal WaveformItem::valueAt(qreal x) const {
    return waveformValueAt(x, width()).value_or(-1);
}

QImage WaveformItem::capImage(qreal barWidth, qreal devicePixelRatio) {
    const int cell = capCell(barWidth, devicePixelRatio);
    QImage image(int(kColors.size()) * cell, cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (size_t kind = 0; kind < kColors.size(); ++kind) {
        painter.setBrush(kColors[kind]);
        painter.drawEllipse(QRectF(qreal(kind) * cell, 0, cell, cell));
    }
    return image;
}

QSGNode* WaveformItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!window()) {
        delete node;
        return nullptr;
    }
    auto* bars = static_cast<BarsNode*>(node);
    if (!bars)
        bars = new BarsNode;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const int cell = capCell(m_input.barWidth, ratio);
    if (!bars->caps || bars->capBarWidth != m_input.barWidth || bars->capRatio != ratio) {
        bars->caps.reset(window()->createTextureFromImage(capImage(m_input.barWidth, ratio)));
        bars->capBarWidth = m_input.barWidth;
        bars->capRatio = ratio;
        for (QSGNode* child = bars->firstChild(); child; child = child->nextSibling())
            capNode(child)->setTexture(bars->caps.get());
        bars->shown.clear();
    }

    const QList<WaveformBar> next = waveformBars(m_input);
    while (bars->childCount() > 3 * next.size()) {
        QSGNode* last = bars->lastChild();
        bars->removeChildNode(last);
        delete last;
    }
    while (bars->childCount() < 3 * next.size()) {
        QSGImageNode* part = window()->createImageNode();
        part->setTexture(bars->caps.get());
        part->setFiltering(QSGTexture::Linear);
        bars->appendChildNode(part);
    }
    QSGNode* top = bars->firstChild();
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (i >= bars->shown.size() || bars->shown[i] != next[i])
            place(top, next[i], cell);
        top = top->nextSibling()->nextSibling()->nextSibling();
    }
    bars->shown = next;
    return bars;
}

} // namespace tavrin
