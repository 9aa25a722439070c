#pragma once

#include <QString>

namespace tavrin {

// The typefaces compiled into the app, registered once before the first view is made: Plus Jakarta
// Sans for text and the outline Tabler Icons. The filled icon font carries the same family name, so it
// is not registered; glyphs that only it has are drawn straight from its file.
struct FontLibrary {
    QString textFamily;
    QString iconFamily;

    static FontLibrary load();
};

} // namespace tavrin
