#pragma once

#include "core/widgets/waveform.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// Paints the volume waveform. Every input is a property; the item repaints only when one changes.
// The pointer and the breathing pulse are handled by the QML control around it.
class WaveformItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WaveformBars)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY inputsChanged)
    Q_PROPERTY(qreal pulse READ pulse WRITE setPulse NOTIFY inputsChanged)
    Q_PROPERTY(bool isAnimating READ isAnimating WRITE setIsAnimating NOTIFY inputsChanged)
    Q_PROPERTY(bool isHovering READ isHovering WRITE setIsHovering NOTIFY inputsChanged)
    // Negative means no hover value.
    Q_PROPERTY(qreal hoverValue READ hoverValue WRITE setHoverValue NOTIFY inputsChanged)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal barSpacing READ barSpacing WRITE setBarSpacing NOTIFY inputsChanged)
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY inputsChanged)

public:
    explicit WaveformItem(QQuickItem* parent = nullptr);

    qreal value() const { return m_input.value; }
    void setValue(qreal value);
    qreal pulse() const { return m_input.pulse; }
    void setPulse(qreal pulse);
    bool isAnimating() const { return m_input.isAnimating; }
    void setIsAnimating(bool value);
    bool isHovering() const { return m_input.isHovering; }
    void setIsHovering(bool value);
    qreal hoverValue() const { return m_input.hoverValue.value_or(-1); }
    void setHoverValue(qreal value);
    qreal barWidth() const { return m_input.barWidth; }
    void setBarWidth(qreal value);
    qreal barSpacing() const { return m_input.barSpacing; }
    void setBarSpacing(qreal value);
    int seed() const { return m_input.seed; }
    void setSeed(int value);

    // The value under a pointer at x, or -1 while the item has no width.
    Q_INVOKABLE qreal valueAt(qreal x) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void inputsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void apply(const WaveformInput& input);

    WaveformInput m_input;
};

} // namespace tavrin
