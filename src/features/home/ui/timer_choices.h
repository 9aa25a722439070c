#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The timer modal's rules. Timer kinds and pomodoro phases go by their names ("sleepTimer", "focus").
namespace timerChoices {

enum Tab { predefinedTab, customTab, sleepTab, pomodoroTab };

// The tab that shows a running timer of that kind; the quick countdowns without one.
Tab tabForKind(const QString& kind);
int customTotalSeconds(int hours, int minutes, int seconds);
// The non-zero parts, each with its unit ("1 hr 5 sec"); "0 sec" when all are zero.
QString customDurationLabel(int hours, int minutes, int seconds, const QString& hourUnit,
                            const QString& minuteUnit, const QString& secondUnit);
// A preset button is lit while a timer of its kind and of exactly its length has time left.
bool isPresetRunning(const QString& runningKind, int remainingSeconds, int totalSeconds,
                     const QString& presetKind, int presetSeconds);
// "Focus", "Short Break", "Long Break"; empty for an unknown name.
QString phaseLabel(const QString& phase);

} // namespace timerChoices

class TimerChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each entry: { label, seconds }, in the order the modal offers them.
    Q_PROPERTY(QVariantList predefinedPresets READ predefinedPresets CONSTANT)
    Q_PROPERTY(QVariantList sleepPresets READ sleepPresets CONSTANT)

public:
    static TimerChoices* create(QQmlEngine*, QJSEngine*) { return new TimerChoices; }

    QVariantList predefinedPresets() const;
    QVariantList sleepPresets() const;

    Q_INVOKABLE int tabForKind(const QString& kind) const { return timerChoices::tabForKind(kind); }
    Q_INVOKABLE int customTotalSeconds(int hours, int minutes, int seconds) const {
        return timerChoices::customTotalSeconds(hours, minutes, seconds);
    }
    Q_INVOKABLE QString customDurationLabel(int hours, int minutes, int seconds, const QString& hourUnit,
                                            const QString& minuteUnit, const QString& secondUnit) const {
        return timerChoices::customDurationLabel(hours, minutes, seconds, hourUnit, minuteUnit, secondUnit);
    }
    Q_INVOKABLE bool isPresetRunning(const QString& runningKind, int remainingSeconds, int totalSeconds,
                                     const QString& presetKind, int presetSeconds) const {
        return timerChoices::isPresetRunning(runningKind, remainingSeconds, totalSeconds, presetKind,
                                             presetSeconds);
    }
    Q_INVOKABLE QString phaseLabel(const QString& phase) const { return timerChoices::phaseLabel(phase); }

private:
    TimerChoices() = default;
};

} // namespace tavrin
