#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace tavrin {

// Everything the volume waveform's drawing depends on.
struct WaveformInput {
    qreal width = 0;
    qreal height = 0;
    qreal barWidth = 3.2;
    qreal barSpacing = 2.6;
    int seed = 0;
    qreal value = 0;
    qreal pulse = 0;
    bool isAnimating = false;
    bool isHovering = false;
    std::optional<qreal> hoverValue;

    bool operator==(const WaveformInput&) const = default;
};

struct WaveformBar {
    enum Kind { idle, lit, preview };
    QRectF rect;
    Kind kind = idle;
};

// The bar count that fits, never fewer than three.
int waveformBarCount(qreal width, qreal barWidth, qreal barSpacing);
// The bars to draw, left to right; empty when the area is empty.
QList<WaveformBar> waveformBars(const WaveformInput& input);
// A sound's own bar pattern: the same label always gives the same seed.
int waveformSeed(const QString& label);
// The value under a pointer at x on a control of the given width, or none when the width is empty.
std::optional<qreal> waveformValueAt(qreal x, qreal width);

} // namespace tavrin
