#pragma once

#include "mix/property_notifier.h"
#include "mix/timer_mode.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tavrin {

class AppNotificationService;
class SoundAlertService;
class TickSource;

// The one running timer: a sleep timer, a countdown or a pomodoro cycle. A one-second tick counts it
// down; at the end the alarm rings, a desktop notification is shown and the timer's end action runs.
// A new start replaces the running timer without its end action. A sleep timer instead lowers the mix to
// silence over its last kSleepFadeSeconds (all of it, when shorter) and ends without the alarm.
class TimerViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isTimerActive READ isTimerActive NOTIFY isTimerActiveChanged)
    Q_PROPERTY(QString activeTimerKind READ activeTimerKind NOTIFY activeTimerKindChanged)
    Q_PROPERTY(int timerRemainingSeconds READ timerRemainingSeconds NOTIFY timerRemainingSecondsChanged)
    Q_PROPERTY(int timerTotalSeconds READ timerTotalSeconds NOTIFY timerTotalSecondsChanged)
    Q_PROPERTY(QString pomodoroPhase READ pomodoroPhaseName NOTIFY pomodoroPhaseChanged)
    Q_PROPERTY(int pomodoroCurrentRound READ pomodoroCurrentRound NOTIFY pomodoroCurrentRoundChanged)
    Q_PROPERTY(int pomodoroTotalRounds READ pomodoroTotalRounds NOTIFY pomodoroTotalRoundsChanged)
    Q_PROPERTY(double timerProgress READ timerProgress NOTIFY timerProgressChanged)
    Q_PROPERTY(QString timerFormatted READ timerFormatted NOTIFY timerFormattedChanged)
    Q_PROPERTY(QString sleepTimerFormatted READ sleepTimerFormatted NOTIFY sleepTimerFormattedChanged)
    Q_PROPERTY(QString activeTimerTitle READ activeTimerTitle NOTIFY activeTimerTitleChanged)
    Q_PROPERTY(QString activeTimerSubtitle READ activeTimerSubtitle NOTIFY activeTimerSubtitleChanged)

public:
    static constexpr int kSleepFadeSeconds = 60;

    // alert, notifications: none leaves the end silent. tick: made here when none is given.
    TimerViewModel(SoundAlertService* alert, AppNotificationService* notifications,
                   TickSource* tick = nullptr, QObject* parent = nullptr);
    ~TimerViewModel() override;

    std::optional<TavrinTimerType> activeTimerType() const { return m_activeTimerType; }
    bool isTimerActive() const { return m_activeTimerType.has_value(); }
    // The kind's name ("sleepTimer", "pomodoro", ...); empty when no timer runs.
    QString activeTimerKind() const;
    int timerRemainingSeconds() const { return m_timerRemainingSeconds; }
    int timerTotalSeconds() const { return m_timerTotalSeconds; }
    PomodoroPhase pomodoroPhase() const { return m_pomodoroPhase; }
    // "focus", "shortBreak" or "longBreak"; kept after the cycle ends or is cleared.
    QString pomodoroPhaseName() const { return tavrin::pomodoroPhaseName(m_pomodoroPhase); }
    int pomodoroCurrentRound() const { return m_pomodoroCurrentRound; }
    int pomodoroTotalRounds() const { return m_pomodoroTotalRounds; }
    double timerProgress() const;
    QString timerFormatted() const;
    QString sleepTimerFormatted() const;
    // In the language in force: the screens show them, and the notifications have texts of their own.
    QString activeTimerTitle() const;
    QString activeTimerSubtitle() const;

    Q_INVOKABLE void startSleepTimer(int seconds);
    Q_INVOKABLE void startPredefinedCountdown(int seconds);
    Q_INVOKABLE void startCustomCountdown(int seconds);
    Q_INVOKABLE void startPomodoro(int focusSeconds, int shortBreakSeconds, int longBreakSeconds, int rounds);
    Q_INVOKABLE void clearTimer(bool stopAlarm = true);

    // Cancels the tick and silences the alarm; no end action runs after it.
    void dispose();
    // The language changed: the running timer's title and subtitle read differently now.
    void retranslate();

Q_SIGNALS:
    // The sleep timer ran out: the mix is to pause.
    void sleepTimerEnded();
    // The mix is to sink to silence over `seconds`, in time for the sleep timer's end.
    void sleepFadeStarted(int seconds);
    // The fade is over (the timer ended, was cleared or replaced): the mix's level is to come back.
    void sleepFadeEnded();

    void isTimerActiveChanged();
    void activeTimerKindChanged();
    void timerRemainingSecondsChanged();
    void timerTotalSecondsChanged();
    void pomodoroPhaseChanged();
    void pomodoroCurrentRoundChanged();
    void pomodoroTotalRoundsChanged();
    void timerProgressChanged();
    void timerFormattedChanged();
    void sleepTimerFormattedChanged();
    void activeTimerTitleChanged();
    void activeTimerSubtitleChanged();

private:
    // A start made by the user silences a ringing alarm; the automatic start of the next pomodoro
    // phase lets the alarm of the phase that just ended ring on.
    void startTimer(int seconds, TavrinTimerType type, std::function<void()> endAction,
                    bool silenceAlarm = true);
    void onTick();
    void startPomodoroPhase(bool silenceAlarm);
    void advancePomodoroPhase();
    void showTimerNotification(const QString& title, const QString& body);
    void stopAlarm();
    // Starts the sleep timer's fade once its last stretch begins.
    void fadeIfDue();
    void endFade();

    SoundAlertService* m_alert;
    AppNotificationService* m_notifications;
    TickSource* m_tick;
    PropertyNotifier m_notifier{this};

    std::optional<TavrinTimerType> m_activeTimerType;
    int m_timerRemainingSeconds = 0;
    int m_timerTotalSeconds = 0;
    std::function<void()> m_timerEndAction;
    PomodoroPhase m_pomodoroPhase = PomodoroPhase::focus;
    int m_pomodoroCurrentRound = 1;
    int m_pomodoroTotalRounds = 4;
    int m_focusSeconds = 25 * 60;
    int m_shortBreakSeconds = 5 * 60;
    int m_longBreakSeconds = 15 * 60;
    bool m_disposed = false;
    bool m_fading = false;
};

} // namespace tavrin
