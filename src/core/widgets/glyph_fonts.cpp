/*
 * Loads the two icon faces as raw fonts at a size of 100 and turns a code point into a painter
 * path scaled to any pixel size. The outline face is preferred, and the filled face is used only
 * for the code points the outline face lacks. Paths are cached per code point and size in the
 * shared instance.
 */
#include "core/widgets/glyph_fonts.h"

#include <QDebug>
#include <QFile>
#include <QTransform>

namespace tavrin {
namespace {

// Raw faces are loaded at one size and their outlines scaled, so every size shares one face.
constexpr qreal kBaseSize = 100;

QRawFont loadFace(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << u"[GlyphFonts] Could not open "_qs + path;
        // An unreadable file yields an invalid font, and faceFor then treats that face as lacking
        // every code point.
        return {};
    }
    QRawFont font(file.readAll(), kBaseSize);
    if (!font.isValid())
        qDebug().noquote() << u"[GlyphFonts] Could not load "_qs + path;
    return font;
}

} // namespace

GlyphFace chooseGlyphFace(bool outlineHas, bool filledHas) {
    // The outline face wins whenever both have the code point.
    if (outlineHas)
        return GlyphFace::outline;
    return filledHas ? GlyphFace::filled : GlyphFace::none;
}

GlyphFonts& GlyphFonts::shared() {
    static GlyphFonts fonts;
    return fonts;
}

GlyphFonts::GlyphFonts()
    : m_outline(loadFace(u":/fonts/icons/tabler-icons.ttf"_qs))
    , m_filled(loadFace(u":/fonts/icons/tabler-icons-filled.ttf"_qs)) {}

GlyphFace GlyphFonts::faceFor(int codePoint) const {
    // Zero or negative code points draw nothing without consulting the fonts.
    if (codePoint <= 0)
        return GlyphFace::none;
    const auto has = [codePoint](const QRawFont& font) {
        return font.isValid() && font.supportsCharacter(uint(codePoint));
    };
    return chooseGlyphFace(has(m_outline), has(m_filled));
}

QPainterPath GlyphFonts::path(int codePoint, qreal size) {
    // Keyed on the exact size, so 22 and 22.0001 are two entries.
    const std::pair key(codePoint, size);
    if (const auto known = m_paths.constFind(key); known != m_paths.constEnd())
        return *known;
    // Failed lookups are cached too, as empty paths.
    return *m_paths.insert(key, makePath(codePoint, size));
}

QPainterPath GlyphFonts::makePath(int codePoint, qreal size) const {
    const GlyphFace face = faceFor(codePoint);
    if (face == GlyphFace::none || size <= 0)
        return {};
    const QRawFont& font = face == GlyphFace::outline ? m_outline : m_filled;
    const auto character = char32_t(codePoint);
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (indexes.isEmpty())
        return {};
    // Tabler glyphs sit on the baseline and fill the em square; centre the em box in the item.
    QPainterPath glyph = font.pathForGlyph(indexes.constFirst());
    // The glyph is moved in font units and then scaled, since the translate applies before the
    // scale. With ascent 80 and descent 20, the baseline moves down 80, the em box spans 0 to 100,
    // and size 22 shrinks it to 0 to 22.
    const qreal scale = size / kBaseSize;
    const qreal emTop = -font.ascent();
    const qreal emHeight = font.ascent() + font.descent();
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(0, -emTop + (kBaseSize - emHeight) / 2);
    return transform.map(glyph);
}

} // namespace tavrin
