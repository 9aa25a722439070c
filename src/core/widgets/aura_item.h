#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The aura behind a play button. The item is the button's box and only fixes the centre; the drawing
// spills far beyond it and is not clipped. The glow and the rings are pictures made once (the glow again
// when the active flag changes); the pulse only scales them and sets their opacity. The drawing changes
// only when the pulse or the flag does, and not at all while the item is not visible. It takes no input.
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
    // Changes of the drawing so far, and pictures made for it: what tests read to see that nothing is
    // redrawn for nothing. Counted on the render thread while the GUI thread waits, so they are read,
    // not signalled.
    Q_INVOKABLE int paintCount() const { return m_paintCount; }
    Q_INVOKABLE int pictureCount() const { return m_pictureCount; }

    // The glow at full strength, centred in a square of side 2 × glowPictureRadius: its centre opaque,
    // the rest in the proportions of the flag's glow. Drawn at the frame's radius and centre alpha.
    static QImage glowPicture(bool active, qreal devicePixelRatio);
    // Ring i (0 to 2) at its resting radius and full alpha, centred in a square of side
    // 2 × ringPictureReach(i). Drawn scaled to the frame's radius, at its alpha.
    static QImage ringPicture(int i, qreal devicePixelRatio);
    static constexpr qreal glowPictureRadius = 151;
    static qreal ringPictureReach(int i);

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
    int m_pictureCount = 0;
};

} // namespace tavrin
