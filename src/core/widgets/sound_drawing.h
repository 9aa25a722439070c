#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tavrin {

// A sound's line drawing rendered into a square of `size` logical pixels, scaled to fit and centred,
// every drawn pixel painted in `color` with its coverage kept. Null when the sound has no drawing or
// the drawing does not parse. Results are cached per sound, size, colour and pixel ratio (UI thread).
QImage renderSoundDrawing(const QString& soundId, qreal size, const QColor& color, qreal devicePixelRatio);

} // namespace tavrin
