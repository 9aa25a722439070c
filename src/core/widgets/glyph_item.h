#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// Draws one Tabler Icons code point, centred in a square of `size`, in one colour. The outline is
// built when the code point or size changes, and the item repaints only when an input changed.
class GlyphItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TavrinGlyph)
    Q_PROPERTY(int glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool filled READ filled NOTIFY glyphChanged)

public:
    explicit GlyphItem(QQuickItem* parent = nullptr);

    int glyph() const { return m_glyph; }
    void setGlyph(int glyph);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // True when the code point is drawn from the filled face.
    bool filled() const;

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

Q_SIGNALS:
    void glyphChanged();
    void sizeChanged();
    void colorChanged();

private:
    void rebuild();

    int m_glyph = 0;
    qreal m_size = 22;
    QColor m_color = QColor::fromRgba(0xFF1E1E1E);
    QPainterPath m_path;
};

} // namespace tavrin
