/*
 * Each timer type and pomodoro phase has a table of its internal name and English title, indexed
 * by the enum's value. at() throws std::out_of_range for a value past the table.
 */
#include "mix/timer_mode.h"

#include <QCoreApplication>

namespace tavrin {
namespace {

struct Texts {
    QStringView name;
    QStringView title;
};

// In the order of the enumerations.
constexpr std::array<Texts, 4> kTimerTypeTexts = {{
    {u"customCountdown", u"Custom Countdown"},
    {u"predefinedCountdown", u"Predefined Countdown"},
    {u"sleepTimer", u"Sleep Timer"},
    {u"pomodoro", u"Pomodoro"},
}};
constexpr std::array<Texts, 3> kPomodoroPhaseTexts = {{
    {u"focus", u"Focus"},
    {u"shortBreak", u"Short Break"},
    {u"longBreak", u"Long Break"},
}};

} // namespace

QString timerTypeTitle(TavrinTimerType type) {
    return kTimerTypeTexts.at(std::size_t(type)).title.toString();
}

QString pomodoroPhaseLabel(PomodoroPhase phase) {
    return kPomodoroPhaseTexts.at(std::size_t(phase)).title.toString();
}

// The English text is the lookup key in the TimerMode context; when there is no translation, Qt
// returns the English text unchanged.
QString localizedTimerText(const QString& englishText) {
    return QCoreApplication::translate("TimerMode", englishText.toUtf8().constData());
}

QString timerTypeName(TavrinTimerType type) {
    return kTimerTypeTexts.at(std::size_t(type)).name.toString();
}

QString pomodoroPhaseName(PomodoroPhase phase) {
    return kPomodoroPhaseTexts.at(std::size_t(phase)).name.toString();
}

} // namespace tavrin
