#pragma once

#include <QString>

namespace tavrin {

// The text typeface compiled into the app (Plus Jakarta Sans), registered once before the first view is
// made. The icon fonts are not registered: glyphs are drawn straight from their files (GlyphFonts).
struct FontLibrary {
    QString textFamily;

    static FontLibrary load();
};

} // namespace tavrin
