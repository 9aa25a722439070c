/*
 * Computes the tile grid. metrics is a pure function, and SoundGridMetrics caches its result,
 * recomputing after each changed input and announcing columns and tileWidth only when they move.
 */
#include "features/home/ui/sound_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

soundGrid::Metrics soundGrid::metrics(qreal width, qreal maxTileWidth, qreal spacing) {
    const qreal available = std::max(width, qreal(0));
    const qreal pitch = maxTileWidth + spacing;
    // With width 600, a maximum tile width of 260 and spacing 16, the pitch is 276 and
    // ceil(600/276) gives 3 columns. The tiles are then (600 - 32) / 3 ≈ 189.3 wide. A pitch of 0
    // or less falls back to one column.
    const int columns = pitch > 0 ? std::max(1, int(std::ceil(available / pitch))) : 1;
    const qreal tileWidth = std::max(qreal(0), (available - spacing * (columns - 1)) / columns);
    return {columns, tileWidth};
}

void SoundGridMetrics::setWidth(qreal width) {
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    Q_EMIT widthChanged();
    recompute();
}

void SoundGridMetrics::setMaxTileWidth(qreal maxTileWidth) {
    if (qFuzzyCompare(m_maxTileWidth, maxTileWidth))
        return;
    m_maxTileWidth = maxTileWidth;
    Q_EMIT maxTileWidthChanged();
    recompute();
}

void SoundGridMetrics::setSpacing(qreal spacing) {
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    recompute();
}

void SoundGridMetrics::recompute() {
    const soundGrid::Metrics next = soundGrid::metrics(m_width, m_maxTileWidth, m_spacing);
    const soundGrid::Metrics previous = m_metrics;
    m_metrics = next;
    if (next.columns != previous.columns)
        Q_EMIT columnsChanged();
    // The comparison is exact, so any change in tile width is announced.
    if (next.tileWidth != previous.tileWidth)
        Q_EMIT tileWidthChanged();
}

} // namespace tavrin
