#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The aura behind a play button, painted in C++. The item is the button's box and only fixes the
// centre; the drawing spills far beyond it and is not clipped. It repaints only when the pulse or the
// active flag changes, and not at all while it is not visible. It takes no input.
class AuraItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AcousticHarmonicAura)
    Q_PROPERTY(qreal pulse READ pulse WRITE setPulse NOTIFY pulseChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit AuraItem(QQuickItem* parent = nullptr);

    qreal pulse() const { return m_pulse; }
    void setPulse(qreal pulse);
    bool active() const { return m_active; }
    void setActive(bool active);
    // Paintings made so far: what tests read to see that nothing is redrawn for nothing. Counted on the
    // render thread while the GUI thread waits, so it is read, not signalled.
    Q_INVOKABLE int paintCount() const { return m_paintCount; }

    // The drawing for a pulse and flag, centred in a square image of side 2 × kAuraReach.
    static QImage render(qreal pulse, bool active, qreal devicePixelRatio);

Q_SIGNALS:
    void pulseChanged();
    void activeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void repaintIfShown();

    qreal m_pulse = 0;
    bool m_active = false;
    bool m_dirty = true;
    int m_paintCount = 0;
};

} // namespace tavrin
