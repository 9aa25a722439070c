#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <utility>

namespace tavrin {

// Which icon face draws a code point: the outline face first, the filled face for the code points only
// it has (the filled heart), none when neither has it.
enum class GlyphFace { none, outline, filled };

GlyphFace chooseGlyphFace(bool outlineHas, bool filledHas);

// The two icon faces, loaded once per process from the compiled-in files. The filled face shares the
// outline face's family name, so it cannot be picked by family; glyphs are drawn from the raw faces.
// Used on the UI thread only.
class GlyphFonts {
public:
    static GlyphFonts& shared();

    GlyphFace faceFor(int codePoint) const;
    // The outline of a code point at a pixel size, placed in a size x size box (empty when no face has it).
    // Kept once made: a window shows the same few icons many times.
    QPainterPath path(int codePoint, qreal size);

private:
    GlyphFonts();
    QPainterPath makePath(int codePoint, qreal size) const;

    QRawFont m_outline;
    QRawFont m_filled;
    QHash<std::pair<int, qreal>, QPainterPath> m_paths;
};

} // namespace tavrin
