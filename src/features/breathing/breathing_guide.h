#pragma once

#include "features/breathing/breathing_pattern.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The breathing patterns' facts and the view's size rule, for the breathing view.
class BreathingGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static BreathingGuide* create(QQmlEngine*, QJSEngine*) { return new BreathingGuide; }

    Q_INVOKABLE QString shortCadenceLabel(tavrin::BreathingPattern::Value pattern) const {
        return breathing::shortCadenceLabel(pattern);
    }
    // The phases a cycle passes through (BreathingPhase values), for the phase chips.
    Q_INVOKABLE QVariantList phases(tavrin::BreathingPattern::Value pattern) const;
    Q_INVOKABLE int phaseLength(tavrin::BreathingPattern::Value pattern,
                                tavrin::BreathingPhase::Value phase) const {
        return breathing::phaseLength(pattern, phase);
    }
    Q_INVOKABLE bool isCompact(qreal width, qreal height) const {
        return breathing::isCompact({width, height});
    }

private:
    BreathingGuide() = default;
};

} // namespace tavrin
