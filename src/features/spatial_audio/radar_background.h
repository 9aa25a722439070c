#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The stage's still radar: the two axes, the three rings and the L/R/F/B labels around the listener at
// the centre of the item. It repaints only when the orbit radius or its size changes; the growing
// pulse ring is drawn over it separately, so the pulse costs no repaint of this.
class RadarBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RadarBackground(QQuickItem* parent = nullptr);

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void radiusChanged();

private:
    qreal m_radius = 0;
};

} // namespace tavrin
