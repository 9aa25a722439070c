/*
 * Builds the text style for each role of the type scale from a fixed table, and makes modified
 * copies of styles for QML.
 */
#include "core/theme/app_typography.h"

namespace tavrin {
namespace {

// The same values as AppTheme's ink and muted ink.
constexpr QRgb kInk = 0xFF1E1E1E;
constexpr QRgb kMutedInk = 0xFF7C7B76;

TextStyle make(qreal size, int weight, qreal letterSpacing, qreal lineHeight, QRgb color) {
    TextStyle style;
    style.font.setFamily(kTextFamily);
    // Pixel sizes are whole numbers, so a fractional size is rounded: 13.5 becomes 14.
    style.font.setPixelSize(qRound(size));
    // Weights 400, 500 and 600 are QFont's Normal, Medium and DemiBold.
    style.font.setWeight(QFont::Weight(weight));
    style.font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    style.lineHeight = lineHeight;
    style.color = QColor::fromRgba(color);
    return style;
}

} // namespace

TextStyle textStyle(TextRole role) {
    switch (role) {
    case TextRole::displayLarge:
        return make(32, 600, -0.8, 1.2, kInk);
    case TextRole::displayMedium:
    case TextRole::headlineMedium:
        return make(26, 600, -0.6, 1.25, kInk);
    case TextRole::titleLarge:
        return make(20, 600, -0.4, 1.3, kInk);
    case TextRole::titleMedium:
        return make(16, 600, -0.2, 1.35, kInk);
    case TextRole::bodyLarge:
        return make(16, 400, 0, 1.5, kInk);
    case TextRole::bodyMedium:
        return make(14, 400, 0, 1.45, kInk);
    case TextRole::bodySmall:
        return make(12, 400, 0, 1.4, kMutedInk);
    case TextRole::caption:
        return make(11, 400, 0.2, 0, kMutedInk);
    case TextRole::actionLarge:
        return make(15, 500, -0.1, 0, kInk);
    case TextRole::actionMedium:
    case TextRole::labelMedium:
        return make(14, 500, 0, 0, kInk);
    case TextRole::actionSmall:
        return make(12, 500, 0.1, 0, kInk);
    }
    // Reached only for a value outside the enumerators; it gives bodyMedium's style.
    return make(14, 400, 0, 1.45, kInk);
}

TextStyle AppTypography::adjusted(const TextStyle& style, qreal pixelSize, int weight) const {
    TextStyle copy = style;
    // A zero or negative argument keeps the style's own value, so adjusted(bodyMedium, 0, 600)
    // keeps 14 px and changes only the weight to 600.
    if (pixelSize > 0)
        copy.font.setPixelSize(qRound(pixelSize));
    if (weight > 0)
        copy.font.setWeight(QFont::Weight(weight));
    return copy;
}

TextStyle AppTypography::spaced(const TextStyle& style, qreal letterSpacing) const {
    TextStyle copy = style;
    // Replaces the spacing rather than adding to it: spaced(caption, 1) gives 1, not 1.2.
    copy.font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return copy;
}

} // namespace tavrin
