/*
 * Converts between a pointer's x and a slider value from 0 to 1, over the track width minus one
 * thumb diameter.
 */
#include "core/widgets/volume_slider.h"

#include <algorithm>

namespace tavrin::volumeSlider {

std::optional<qreal> valueAt(qreal x, qreal width) {
    const qreal travel = width - kThumbDiameter;
    if (width <= 0 || travel <= 0)
        return std::nullopt;
    // The thumb's centre follows the pointer: x at half a diameter gives 0, and x at width minus
    // half a diameter gives 1.
    const qreal p = std::clamp(x - kThumbDiameter / 2, qreal(0), travel);
    return std::clamp(p / travel, qreal(0), qreal(1));
}

qreal thumbLeft(qreal value, qreal width) {
    const qreal travel = width - kThumbDiameter;
    if (travel <= 0)
        return 0;
    return std::clamp(value * travel, qreal(0), travel);
}

} // namespace tavrin::volumeSlider
