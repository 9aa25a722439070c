#pragma once

#include <QString>

#include <array>
#include <chrono>

namespace tavrin {

using std::chrono::minutes;
using std::chrono::seconds;

// The kind of the running timer.
enum class TavrinTimerType { customCountdown, predefinedCountdown, sleepTimer, pomodoro };
enum class PomodoroPhase { focus, shortBreak, longBreak };

// In English, as the notifications say them.
QString timerTypeTitle(TavrinTimerType type);
QString pomodoroPhaseLabel(PomodoroPhase phase);
// A title or label above in the language in force, for the screens; "Pomodoro" and the countdowns' titles
// have one form.
QString localizedTimerText(const QString& englishText);
// The values' own names, as QML compares them: "sleepTimer", "shortBreak", ...
QString timerTypeName(TavrinTimerType type);
QString pomodoroPhaseName(PomodoroPhase phase);

struct TimerPreset {
    const char* label;
    minutes duration;
};

// Quick countdowns and sleep timers, in the order the timer modal offers them.
inline constexpr std::array<TimerPreset, 8> kPredefinedTimerPresets = {{
    {"5m", minutes(5)},
    {"10m", minutes(10)},
    {"15m", minutes(15)},
    {"20m", minutes(20)},
    {"25m", minutes(25)},
    {"30m", minutes(30)},
    {"45m", minutes(45)},
    {"60m", minutes(60)},
}};
inline constexpr std::array<TimerPreset, 6> kSleepTimerPresets = {{
    {"15m", minutes(15)},
    {"30m", minutes(30)},
    {"45m", minutes(45)},
    {"60m", minutes(60)},
    {"90m", minutes(90)},
    {"120m", minutes(120)},
}};

} // namespace tavrin
