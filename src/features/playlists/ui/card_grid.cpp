/*
 * Works out how many card columns fit a width and how wide each one then is; the QML singleton in
 * the header forwards to these functions.
 */
#include "features/playlists/ui/card_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cardGrid {

int columnCount(qreal width, qreal maxColumnWidth, qreal spacing) {
    if (!(width > 0) || !(maxColumnWidth > 0))
        return 1;
    // n columns fit when n * max + (n - 1) * spacing >= width.
    const qreal needed = std::ceil((width + spacing) / (maxColumnWidth + spacing) - 1e-9);
    // Width 1000, max 300, spacing 20: 1020 / 320 = 3.19, so 4 columns; the 1e-9 keeps an exact
    // 3.0 from becoming 4.
    return std::max(1, static_cast<int>(needed));
}

qreal columnWidth(qreal width, int columns, qreal spacing) {
    const int count = std::max(1, columns);
    return std::max<qreal>(0, (width - spacing * (count - 1)) / count);
}

} // namespace tavrin::cardGrid
