#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The thin volume slider of a sound tile. The whole strip takes the pointer; the thumb (11 across)
// travels over T = width − 11, so its centre never leaves the strip.
namespace volumeSlider {

inline constexpr qreal kThumbDiameter = 11;

// The value for a pointer at x on a strip of this width, or none when the strip has no travel.
std::optional<qreal> valueAt(qreal x, qreal width);
// Where the thumb's left edge sits for a value; 0 while the strip has no travel.
qreal thumbLeft(qreal value, qreal width);

} // namespace volumeSlider

class VolumeSliderGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static VolumeSliderGeometry* create(QQmlEngine*, QJSEngine*) { return new VolumeSliderGeometry; }

    // -1 when nothing is to be reported.
    Q_INVOKABLE qreal valueAt(qreal x, qreal width) const {
        return volumeSlider::valueAt(x, width).value_or(-1);
    }
    Q_INVOKABLE qreal thumbLeft(qreal value, qreal width) const {
        return volumeSlider::thumbLeft(value, width);
    }

private:
    VolumeSliderGeometry() = default;
};

} // namespace tavrin
