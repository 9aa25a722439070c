/*
 * Paints one icon code point as a filled path from the shared glyph fonts, centred in the item.
 * The path is rebuilt when the code point or size changes, and only after the component is
 * complete; a colour change just repaints.
 */
#include "core/widgets/glyph_item.h"

#include "core/widgets/glyph_fonts.h"

#include <QPainter>

namespace tavrin {

GlyphItem::GlyphItem(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The implicit size follows the glyph size, so an unsized item is exactly the glyph's box.
    setImplicitSize(m_size, m_size);
}

void GlyphItem::setGlyph(int glyph) {
    if (m_glyph == glyph)
        return;
    m_glyph = glyph;
    rebuild();
    Q_EMIT glyphChanged();
}

void GlyphItem::setSize(qreal size) {
    if (qFuzzyCompare(m_size, size))
        return;
    m_size = size;
    setImplicitSize(size, size);
    rebuild();
    Q_EMIT sizeChanged();
}

void GlyphItem::setColor(const QColor& color) {
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

bool GlyphItem::filled() const {
    return GlyphFonts::shared().faceFor(m_glyph) == GlyphFace::filled;
}

void GlyphItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // The first outline is built here, once every property has its initial value.
    rebuild();
}

// A new item gets its outline once all its properties are set, not once per property.
void GlyphItem::rebuild() {
    // Before completion the setters only store values.
    if (!isComponentComplete())
        return;
    m_path = GlyphFonts::shared().path(m_glyph, m_size);
    update();
}

void GlyphItem::paint(QPainter* painter) {
    if (m_path.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Centres the size × size box in the item: width 30 with size 22 shifts it by 4.
    painter->translate((width() - m_size) / 2, (height() - m_size) / 2);
    painter->fillPath(m_path, m_color);
}

} // namespace tavrin
