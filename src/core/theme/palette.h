#pragma once

#include <QRgb>

// The palette's colours, for the C++ that paints (AppTheme gives the same to QML).
namespace tavrin::palette {

inline constexpr QRgb kAccent = 0xFFDE6B48;
inline constexpr QRgb kAccentTint = 0xFFFBE8DE;

// The colour with its alpha replaced, as in a shadow or a faded stroke of the accent.
constexpr QRgb withAlpha(QRgb colour, int alpha) {
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha);
}

} // namespace tavrin::palette
