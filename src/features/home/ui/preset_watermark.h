#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The faint concentric arcs in a preset card's top right corner: five circle outlines centred near
// the corner of a square box that reaches past the card's corner, cut by the card's rounded edge.
// The item covers the card; it repaints only when one of its inputs changes.
class PresetWatermark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal boxSize READ boxSize WRITE setBoxSize NOTIFY boxSizeChanged)
    // How far the box's top right corner lies beyond the card's, in both directions.
    Q_PROPERTY(qreal overhang READ overhang WRITE setOverhang NOTIFY overhangChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)

public:
    explicit PresetWatermark(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal boxSize() const { return m_boxSize; }
    void setBoxSize(qreal size);
    qreal overhang() const { return m_overhang; }
    void setOverhang(qreal overhang);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);

    // The circles' centre, in the card's coordinates, for a card of the given width.
    static QPointF centre(qreal cardWidth, qreal boxSize, qreal overhang);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();
    void boxSizeChanged();
    void overhangChanged();
    void cornerRadiusChanged();

private:
    QColor m_color;
    qreal m_boxSize = 80;
    qreal m_overhang = 12;
    qreal m_cornerRadius = 24;
};

} // namespace tavrin
