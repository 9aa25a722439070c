/*
 * Converts a pattern's phase list to ints for QML; the other calls forward to the breathing
 * functions.
 */
#include "features/breathing/breathing_guide.h"

namespace tavrin {

QVariantList BreathingGuide::phases(BreathingPattern::Value pattern) const {
    QVariantList values;
    for (BreathingPhase::Value phase : breathing::phases(pattern))
        values.append(int(phase));
    return values;
}

} // namespace tavrin
