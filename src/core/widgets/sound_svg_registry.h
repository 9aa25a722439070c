#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

// Hand-drawn line icons for the sounds that have one, as SVG text. Every drawing uses a 24 x 24 view
// box with round 2-pixel strokes in currentColor and no fill, so each can be tinted like a glyph.
class SoundSvgRegistry {
public:
    // The drawing of a sound, or none for a sound that is shown by its glyph.
    static std::optional<QString> getSvg(const QString& id);
    // The ids that have a drawing, in table order.
    static QStringList ids();
};

} // namespace tavrin
