#pragma once

#include "core/theme/shadow_sets.h"

#include <QImage>
#include <QSizeF>

namespace tavrin {

// The pre-blurred shadow of a rounded box, rendered once per shadow set, box size, radius and pixel
// ratio and kept in a small process-wide cache. The image is larger than the box by `shadowMargin`
// on every side.
qreal shadowMargin(ShadowSet::Kind kind);
QImage shadowImage(ShadowSet::Kind kind, const QSizeF& box, qreal radius, qreal devicePixelRatio);

// The length from which a box's shadow is made from that of a shorter box: the middle rows (or columns) of
// such a shadow all look alike, far enough from the corners and their blur, so the shorter box's picture
// is widened by repeating its middle. A window full of cards then blurs a handful of small images, not
// one per card size.
qreal stretchableShadowSide(ShadowSet::Kind kind, qreal radius);

// The picture of shadowImage rendered whole, each time: no cache, no stretching.
QImage renderShadowImage(ShadowSet::Kind kind, const QSizeF& box, qreal radius, qreal devicePixelRatio);

// A gaussian-like blur of an alpha mask (three box passes each way), in place.
void blurAlpha(QImage& mask, qreal sigma);

} // namespace tavrin
