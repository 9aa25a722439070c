/*
 * Holds the timer modal's rules as free functions and builds the two preset lists; TimerChoices
 * only forwards to them so QML can call them. Timer kinds are matched by comparing against
 * timerTypeName, so a kind string equal to none of the three names checked falls to the predefined
 * tab.
 */
#include "features/home/ui/timer_choices.h"

#include "mix/timer_mode.h"

#include <QStringList>

namespace tavrin {
namespace {

// Takes a preset array of any length. Each preset becomes { label, seconds }, with its duration
// converted to whole seconds and narrowed to int.
template <std::size_t N>
QVariantList presetList(const std::array<TimerPreset, N>& presets) {
    QVariantList list;
    for (const TimerPreset& preset : presets) {
        list.append(QVariantMap{{u"label"_qs, QString::fromLatin1(preset.label)},
                                {u"seconds"_qs, int(seconds(preset.duration).count())}});
    }
    return list;
}

} // namespace

namespace timerChoices {

Tab tabForKind(const QString& kind) {
    if (kind == timerTypeName(TavrinTimerType::customCountdown))
        return customTab;
    if (kind == timerTypeName(TavrinTimerType::sleepTimer))
        return sleepTab;
    if (kind == timerTypeName(TavrinTimerType::pomodoro))
        return pomodoroTab;
    return predefinedTab;
}

// No range check or normalising: hours 1, minutes 90, seconds 5 gives 3600 + 5400 + 5 = 8405.
int customTotalSeconds(int hours, int minutes, int seconds) {
    return hours * 3600 + minutes * 60 + seconds;
}

QString customDurationLabel(int hours, int minutes, int seconds, const QString& hourUnit,
                            const QString& minuteUnit, const QString& secondUnit) {
    QStringList parts;
    if (hours != 0)
        parts.append(QString::number(hours) + hourUnit);
    if (minutes != 0)
        parts.append(QString::number(minutes) + minuteUnit);
    if (seconds != 0)
        parts.append(QString::number(seconds) + secondUnit);
    // Units are appended with no space of their own, so any gap between number and unit must be
    // part of the unit string. Parts are joined with a single space.
    return parts.isEmpty() ? u"0"_qs + secondUnit : parts.join(u' ');
}

bool isPresetRunning(const QString& runningKind, int remainingSeconds, int totalSeconds,
                     const QString& presetKind, int presetSeconds) {
    return runningKind == presetKind && remainingSeconds > 0 && totalSeconds == presetSeconds;
}

QString phaseLabel(const QString& phase) {
    for (PomodoroPhase value : {PomodoroPhase::focus, PomodoroPhase::shortBreak, PomodoroPhase::longBreak}) {
        if (pomodoroPhaseName(value) == phase)
            return pomodoroPhaseLabel(value);
    }
    return {};
}

} // namespace timerChoices

QVariantList TimerChoices::predefinedPresets() const {
    return presetList(kPredefinedTimerPresets);
}

QVariantList TimerChoices::sleepPresets() const {
    return presetList(kSleepTimerPresets);
}

} // namespace tavrin
