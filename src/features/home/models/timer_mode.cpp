/*
 * Maps the timer types and pomodoro phases to their display titles.
 */
#include "features/home/models/timer_mode.h"

namespace tavrin {

QString timerTypeTitle(TavrinTimerType type) {
    switch (type) {
    case TavrinTimerType::customCountdown:
        return u"Custom Countdown"_qs;
    case TavrinTimerType::predefinedCountdown:
        return u"Predefined Countdown"_qs;
    case TavrinTimerType::sleepTimer:
        return u"Sleep Timer"_qs;
    case TavrinTimerType::pomodoro:
        return u"Pomodoro"_qs;
    }
    // A value outside the enum gets an empty string.
    return {};
}

QString pomodoroPhaseLabel(PomodoroPhase phase) {
    switch (phase) {
    case PomodoroPhase::focus:
        return u"Focus"_qs;
    case PomodoroPhase::shortBreak:
        return u"Short Break"_qs;
    case PomodoroPhase::longBreak:
        return u"Long Break"_qs;
    }
    return {};
}

} // namespace tavrin
