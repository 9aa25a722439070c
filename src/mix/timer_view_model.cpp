/*
 * Runs one timer at a time, driven by TickSource ticks. Every start stops the tick, records the
 * type, the remaining and total seconds and an end action, then starts ticking. Each tick removes
 * one second; the tick after zero stops the timer, rings the alarm unless a sleep fade is running,
 * and runs the end action. That action either clears the timer or, for pomodoro, starts the next
 * phase. Sleep timers emit sleepFadeStarted once they are within kSleepFadeSeconds of the end.
 * Each state change is followed by m_notifier.notify().
 */
#include "mix/timer_view_model.h"

#include "core/services/app_notification_service.h"
#include "core/services/sound_alert_service.h"
#include "mix/tick_source.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrin {
namespace {

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

// When no tick is passed, a one-second TickSource parented to this object is made.
TimerViewModel::TimerViewModel(SoundAlertService* alert, AppNotificationService* notifications,
                               TickSource* tick, QObject* parent)
    : QObject(parent)
    , m_alert(alert)
    , m_notifications(notifications)
    , m_tick(tick ? tick : new TickSource(std::chrono::seconds(1), this)) {
    connect(m_tick, &TickSource::ticked, this, &TimerViewModel::onTick);
    // Notified once at construction.
    m_notifier.notify();
}

TimerViewModel::~TimerViewModel() {
    dispose();
}

// ---- Reading the state ----------------------------------------------------------------------------

QString TimerViewModel::activeTimerKind() const {
    return m_activeTimerType ? timerTypeName(*m_activeTimerType) : QString();
}

double TimerViewModel::timerProgress() const {
    // Guards against dividing by zero when no timer is set. For example, 90 seconds left of 120
    // gives 0.75.
    if (m_timerTotalSeconds < 1)
        return 0.0;
    return std::clamp(double(m_timerRemainingSeconds) / m_timerTotalSeconds, 0.0, 1.0);
}

QString TimerViewModel::timerFormatted() const {
    const int remaining = m_timerRemainingSeconds;
    if (remaining < 1)
        return u"00:00"_qs;
    // For example, 3725 seconds gives 1 hour and 125 seconds, so "01:02:05"; 59 seconds gives
    // "00:59", with the hours left out.
    const int hours = remaining / 3600;
    const QString minutesAndSeconds = twoDigits(remaining % 3600 / 60) + u':' + twoDigits(remaining % 60);
    return hours == 0 ? minutesAndSeconds : twoDigits(hours) + u':' + minutesAndSeconds;
}

QString TimerViewModel::sleepTimerFormatted() const {
    return !m_activeTimerType || m_timerRemainingSeconds < 1 ? u"Timer"_qs : timerFormatted();
}

QString TimerViewModel::activeTimerTitle() const {
    // With no timer running, the title falls back to the sleep timer's title.
    return localizedTimerText(!m_activeTimerType || m_timerRemainingSeconds < 1
                                  ? timerTypeTitle(TavrinTimerType::sleepTimer)
                                  : timerTypeTitle(*m_activeTimerType));
}

QString TimerViewModel::activeTimerSubtitle() const {
    if (!m_activeTimerType || m_timerRemainingSeconds < 1)
        return QCoreApplication::translate("TimerViewModel", "Off (Tap to set)");
    if (*m_activeTimerType == TavrinTimerType::pomodoro) {
        return QCoreApplication::translate("TimerViewModel", "%1 (Round %2/%3) • %4 remaining")
            .arg(localizedTimerText(pomodoroPhaseLabel(m_pomodoroPhase)))
            .arg(m_pomodoroCurrentRound)
            .arg(m_pomodoroTotalRounds)
            .arg(timerFormatted());
    }
    return QCoreApplication::translate("TimerViewModel", "%1 remaining").arg(timerFormatted());
}

// Title and subtitle are built from translated text, so a change of language has to signal both.
void TimerViewModel::retranslate() {
    Q_EMIT activeTimerTitleChanged();
    Q_EMIT activeTimerSubtitleChanged();
}

// ---- Starting and ending --------------------------------------------------------------------------

void TimerViewModel::startSleepTimer(int seconds) {
    startTimer(seconds, TavrinTimerType::sleepTimer, [this] {
        showTimerNotification(u"Sleep Timer Finished"_qs, u"Ambient playback has been paused."_qs);
        Q_EMIT sleepTimerEnded();
        // Passing false leaves a ringing alarm alone; for sleep timers it is suppressed anyway
        // while a fade is running.
        clearTimer(false);
    });
}

void TimerViewModel::startPredefinedCountdown(int seconds) {
    startTimer(seconds, TavrinTimerType::predefinedCountdown, [this] {
        showTimerNotification(u"Countdown Finished"_qs, u"Your countdown timer has completed."_qs);
        clearTimer(false);
    });
}

void TimerViewModel::startCustomCountdown(int seconds) {
    startTimer(seconds, TavrinTimerType::customCountdown, [this] {
        showTimerNotification(u"Countdown Finished"_qs, u"Your custom countdown timer has completed."_qs);
        clearTimer(false);
    });
}

void TimerViewModel::startPomodoro(int focusSeconds, int shortBreakSeconds, int longBreakSeconds,
                                   int rounds) {
    m_focusSeconds = focusSeconds;
    m_shortBreakSeconds = shortBreakSeconds;
    m_longBreakSeconds = longBreakSeconds;
    m_pomodoroTotalRounds = rounds;
    m_pomodoroCurrentRound = 1;
    m_pomodoroPhase = PomodoroPhase::focus;
    // True silences an alarm still ringing from an earlier timer when a fresh pomodoro starts.
    startPomodoroPhase(true);
}

void TimerViewModel::startPomodoroPhase(bool silenceAlarm) {
    const int seconds = m_pomodoroPhase == PomodoroPhase::focus        ? m_focusSeconds
                        : m_pomodoroPhase == PomodoroPhase::shortBreak ? m_shortBreakSeconds
                                                                       : m_longBreakSeconds;
    startTimer(
        seconds, TavrinTimerType::pomodoro, [this] { advancePomodoroPhase(); }, silenceAlarm);
}

void TimerViewModel::advancePomodoroPhase() {
    switch (m_pomodoroPhase) {
    case PomodoroPhase::focus:
        // With 2 rounds the sequence is focus 1, short break, focus 2, long break, then the timer
        // clears.
        if (m_pomodoroCurrentRound < m_pomodoroTotalRounds) {
            showTimerNotification(u"Focus Session Complete!"_qs,
                                  u"Great job! Take a short break to recharge."_qs);
            m_pomodoroPhase = PomodoroPhase::shortBreak;
        } else {
            showTimerNotification(u"Focus Session Complete!"_qs,
                                  u"Awesome work! Time for a well-deserved long break."_qs);
            m_pomodoroPhase = PomodoroPhase::longBreak;
        }
        break;
    case PomodoroPhase::shortBreak:
        // The round number is raised only when a short break ends, so a focus phase and the break
        // after it share a round number.
        ++m_pomodoroCurrentRound;
        m_pomodoroPhase = PomodoroPhase::focus;
        showTimerNotification(
            u"Break Finished!"_qs,
            u"Ready to dive back into focus? Round %1 starts now."_qs.arg(m_pomodoroCurrentRound));
        break;
    case PomodoroPhase::longBreak:
        showTimerNotification(u"Pomodoro Complete!"_qs,
                              u"Congratulations! You've completed all Pomodoro rounds."_qs);
        clearTimer(false);
        return;
    }
    // The next phase starts at once; the alarm of the phase that just ended rings on.
    startPomodoroPhase(false);
}

void TimerViewModel::startTimer(int seconds, TavrinTimerType type, std::function<void()> endAction,
                                bool silenceAlarm) {
    // Stopping first means no tick from the previous timer lands while the new state is being set.
    m_tick->stop();
    if (silenceAlarm)
        stopAlarm();
    // Ends any fade of a previous sleep timer before the type changes.
    endFade();
    m_activeTimerType = type;
    // Negative input becomes 0, which the first tick then treats as already finished.
    m_timerRemainingSeconds = m_timerTotalSeconds = std::max(0, seconds);
    m_timerEndAction = std::move(endAction);
    m_notifier.notify();
    // Called at start, so a sleep timer already within the fade window fades immediately.
    fadeIfDue();
    m_tick->start();
}

void TimerViewModel::fadeIfDue() {
    // m_fading ensures one emit per timer; the fade starts only for a sleep timer with 1 to
    // kSleepFadeSeconds seconds left, and the signal carries the seconds left so the fade can span
    // them.
    if (m_fading || m_activeTimerType != TavrinTimerType::sleepTimer ||
        m_timerRemainingSeconds > kSleepFadeSeconds || m_timerRemainingSeconds < 1)
        return;
    m_fading = true;
    // Silent as the clock reaches zero; the pause follows a tick later.
    Q_EMIT sleepFadeStarted(m_timerRemainingSeconds);
}

void TimerViewModel::endFade() {
    // exchange makes sleepFadeEnded fire only when a fade was actually running, and clears the
    // flag either way.
    if (std::exchange(m_fading, false))
        Q_EMIT sleepFadeEnded();
}

void TimerViewModel::onTick() {
    // The tick that reaches zero only shows 00:00; the end runs on the next tick. A 2-second timer
    // ends on its third tick.
    if (m_timerRemainingSeconds >= 1) {
        --m_timerRemainingSeconds;
        m_notifier.notify();
        fadeIfDue();
        return;
    }
    m_tick->stop();
    // A sleep timer fades the mix out instead: a chime would wake the sleeper.
    if (m_alert && !m_fading)
        m_alert->playTimerAlarm();
    // The action is moved out before it is called, because a pomodoro action calls startTimer,
    // which assigns m_timerEndAction while the old callable is still running.
    const std::function<void()> endAction = std::exchange(m_timerEndAction, {});
    if (endAction)
        endAction();
    m_notifier.notify();
}

// End actions pass false so the alarm that just started keeps ringing; true also silences it.
void TimerViewModel::clearTimer(bool stopAlarm) {
    m_tick->stop();
    endFade();
    m_timerEndAction = {};
    m_activeTimerType.reset();
    m_timerRemainingSeconds = 0;
    m_timerTotalSeconds = 0;
    if (stopAlarm)
        this->stopAlarm();
    m_notifier.notify();
}

void TimerViewModel::showTimerNotification(const QString& title, const QString& body) {
    if (m_notifications)
        m_notifications->showTimerFinishedNotification(title, body);
}

void TimerViewModel::stopAlarm() {
    if (m_alert)
        m_alert->stopAlarm();
}

// Safe to call more than once, and the destructor calls it. It stops the tick, drops any pending
// action and silences the alarm without notifying.
void TimerViewModel::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    m_tick->stop();
    m_timerEndAction = {};
    stopAlarm();
}

} // namespace tavrin
