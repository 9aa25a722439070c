/*
 * Tests the timer view model against a real sound alert service and notification service, with a
 * tick source whose period is never reached, so every second is emitted by hand through
 * Fixture::ticks. Data-driven tests carry Step callables that prepare and act on a fresh Fixture.
 * Each test then reads back four things: the model's properties, the notifications the
 * RecordingNotifier kept, whether the alarm player is playing, and, through NotifySpies, which
 * NOTIFY signals fired. Fixture members are built in declaration order, so the mixer, alert,
 * notifier and tick all exist before the view model that takes their addresses.
 */
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/services/app_notification_service.h"
#include "core/services/sound_alert_service.h"
#include "mix/tick_source.h"
#include "mix/timer_view_model.h"
#include "view_model_spies.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace tavrin;
using namespace tavrin::testing;
using namespace std::chrono_literals;

namespace {

// The timers over the real alarm and notification service; the tick is driven by hand.
struct Fixture {
    AudioMixer mixer{AudioMixer::Decoding::onRender};
    SoundAlertService alert{&mixer};
    // The fixture keeps this raw pointer to read `shown`, while the unique_ptr on the next line
    // hands ownership to the notification service.
    RecordingNotifier* notifier = new RecordingNotifier;
    AppNotificationService notifications{std::unique_ptr<DesktopNotifier>(notifier)};
    // A day-long period, so during a test every tick comes from ticks() and none from the clock.
    TickSource tick{24h};
    TimerViewModel timers{&alert, &notifications, &tick};

    Fixture() { notifications.initialize(); }

    // Each emission takes one second off the running timer, as the tests below show, so ticks(n)
    // stands for n seconds passing.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            Q_EMIT tick.ticked();
    }

    // Ringing needs both an alarm player and a playing state; with no player yet, nothing rings.
    bool alarmRinging() const {
        return alert.alarmPlayer() && alert.alarmPlayer()->state() == PlayerState::playing;
    }
};

using Step = std::function<void(Fixture&)>;

} // namespace

// Lets std::function steps be stored in QVariant, which QTest::addColumn<Step> and QFETCH need.
Q_DECLARE_METATYPE(Step)

class TimerViewModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timerFormatting_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("formatted");
        // 3725 = 1 h + 2 min + 5 s; the hours field shows only in this row, where they are
        // non-zero.
        QTest::newRow("hours") << 3725 << u"01:02:05"_qs;
        QTest::newRow("under a minute") << 59 << u"00:59"_qs;
        QTest::newRow("zero") << 0 << u"00:00"_qs;
        QTest::newRow("minutes") << 25 * 60 << u"25:00"_qs;
    }

    void timerFormatting() {
        QFETCH(int, seconds);
        QFETCH(QString, formatted);
        Fixture f;
        f.timers.startCustomCountdown(seconds);
        QCOMPARE(f.timers.timerFormatted(), formatted);
        // A zero-second countdown shows "Timer" in the sleep-timer text rather than "00:00".
        QCOMPARE(f.timers.sleepTimerFormatted(), seconds < 1 ? u"Timer"_qs : formatted);
    }

    // With 3 s, three ticks reach 00:00 while the timer is still active; only the fourth tick ends
    // it, emits sleepTimerEnded and posts the notification.
    void sleepTimerEndsAfterItsDurationPlusOne() {
        Fixture f;
        QSignalSpy ended(&f.timers, &TimerViewModel::sleepTimerEnded);
        f.timers.startSleepTimer(3);
        QCOMPARE(f.timers.activeTimerTitle(), u"Sleep Timer"_qs);
        QCOMPARE(f.timers.activeTimerKind(), u"sleepTimer"_qs);
        QCOMPARE(f.timers.activeTimerSubtitle(), u"00:03 remaining"_qs);
        // Progress is 1.0 at the start, when the remaining time equals the total.
        QCOMPARE(f.timers.timerProgress(), 1.0);
        f.ticks(3);
        QCOMPARE(f.timers.timerFormatted(), u"00:00"_qs);
        QVERIFY(f.timers.isTimerActive());
        QCOMPARE(ended.count(), 0);
        f.ticks(1);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!f.timers.isTimerActive());
        QVERIFY(f.timers.activeTimerKind().isEmpty());
        QCOMPARE(f.timers.activeTimerSubtitle(), u"Off (Tap to set)"_qs);
        QCOMPARE(f.notifier->shown.size(), 1);
        QCOMPARE(f.notifier->shown[0].title, u"Sleep Timer Finished"_qs);
        QCOMPARE(f.notifier->shown[0].body, u"Ambient playback has been paused."_qs);
        QVERIFY(!f.alarmRinging()); // the mix faded out: no chime to wake the sleeper
    }

    // Only a sleep timer fades, over its last minute; its end, a clear or a new timer ends the fade.
    void sleepFadeStartsInTheLastMinuteAndEnds_data() {
        // ticksToFade counts ticks from the start until the fade begins: 90 - 60 = 30 for a 90 s
        // sleep timer, 0 for 45 s (already inside the last minute) and -1 for a countdown, which
        // never fades.
        QTest::addColumn<Step>("start");
        QTest::addColumn<int>("ticksToFade");
        QTest::addColumn<Step>("finish");
        const Step sleep90 = [](Fixture& f) { f.timers.startSleepTimer(90); };
        // After the fade starts at 60 s, 60 ticks reach 00:00 and one more ends the timer, so 61.
        QTest::newRow("ends") << sleep90 << 30 << Step([](Fixture& f) { f.ticks(61); });
        QTest::newRow("cleared") << sleep90 << 30 << Step([](Fixture& f) { f.timers.clearTimer(); });
        QTest::newRow("replaced") << Step([](Fixture& f) { f.timers.startSleepTimer(45); }) << 0
                                  << Step([](Fixture& f) { f.timers.startCustomCountdown(45); });
        QTest::newRow("countdown") << Step([](Fixture& f) { f.timers.startCustomCountdown(45); }) << -1
                                   << Step([](Fixture& f) { f.ticks(46); });
    }
    void sleepFadeStartsInTheLastMinuteAndEnds() {
        QFETCH(Step, start);
        QFETCH(int, ticksToFade);
        QFETCH(Step, finish);
        Fixture f;
        QSignalSpy started(&f.timers, &TimerViewModel::sleepFadeStarted);
        QSignalSpy ended(&f.timers, &TimerViewModel::sleepFadeEnded);
        start(f);
        // The fade must not start one tick early, so the step before it is checked on its own.
        if (ticksToFade > 0) {
            f.ticks(ticksToFade - 1);
            QCOMPARE(started.count(), 0);
            f.ticks(1);
        }
        QCOMPARE(started.count(), ticksToFade < 0 ? 0 : 1);
        if (ticksToFade >= 0)
            QCOMPARE(started.constFirst().at(0).toInt(), f.timers.timerRemainingSeconds());
        QCOMPARE(ended.count(), 0);
        finish(f);
        QCOMPARE(ended.count(), ticksToFade < 0 ? 0 : 1);
        // Finishing must not start a second fade.
        QCOMPARE(started.count(), ticksToFade < 0 ? 0 : 1);
    }

    void replacingATimerSkipsItsEndAction() {
        Fixture f;
        QSignalSpy ended(&f.timers, &TimerViewModel::sleepTimerEnded);
        // A one-second sleep timer would end on the second tick; replacing it first means none of
        // the five ticks ends it, and 600 - 5 = 595 remain.
        f.timers.startSleepTimer(1);
        f.timers.startPredefinedCountdown(600);
        QCOMPARE(f.timers.activeTimerTitle(), u"Predefined Countdown"_qs);
        QCOMPARE(f.timers.activeTimerKind(), u"predefinedCountdown"_qs);
        f.ticks(5);
        QCOMPARE(ended.count(), 0);
        QVERIFY(f.notifier->shown.isEmpty());
        QCOMPARE(f.timers.timerRemainingSeconds(), 595);
    }

    void countdownsNotifyAndClearByHandSilences() {
        Fixture f;
        // A zero-length countdown ends on its first tick, which notifies and starts the alarm.
        f.timers.startCustomCountdown(0);
        f.ticks(1);
        QCOMPARE(f.notifier->shown.constLast().body, u"Your custom countdown timer has completed."_qs);
        QVERIFY(f.alarmRinging());
        // Starting another countdown stops the ringing alarm.
        f.timers.startPredefinedCountdown(60);
        QVERIFY(!f.alarmRinging());
        f.timers.clearTimer();
        QVERIFY(!f.timers.isTimerActive());
        QCOMPARE(f.timers.timerTotalSeconds(), 0);
    }

    void pomodoroRunsItsPhases() {
        Fixture f;
        // 25 min focus, 5 min short break, 15 min long break, 4 rounds.
        f.timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 4);
        QCOMPARE(f.timers.activeTimerSubtitle(), u"Focus (Round 1/4) • 25:00 remaining"_qs);
        QCOMPARE(f.timers.activeTimerKind(), u"pomodoro"_qs);
        QCOMPARE(f.timers.pomodoroPhaseName(), u"focus"_qs);

        Fixture g;
        // Focus 2 s, short 1 s, long 3 s, one round: 2 ticks reach zero and the third ends focus.
        // Since it was the last round, the long break of 3 s follows.
        g.timers.startPomodoro(2, 1, 3, 1);
        g.ticks(3);
        QCOMPARE(g.timers.pomodoroPhase(), PomodoroPhase::longBreak);
        QCOMPARE(g.timers.pomodoroPhaseName(), u"longBreak"_qs);
        QCOMPARE(g.notifier->shown.constLast().body,
                 u"Awesome work! Time for a well-deserved long break."_qs);
        QVERIFY(g.alarmRinging()); // the next phase's start leaves the alarm alone
        QCOMPARE(g.timers.timerRemainingSeconds(), 3);
        // 3 ticks drain the long break and the fourth completes the pomodoro, for two
        // notifications in all.
        g.ticks(4);
        QVERIFY(!g.timers.isTimerActive());
        QCOMPARE(g.notifier->shown.size(), 2);
        QCOMPARE(g.notifier->shown.constLast().title, u"Pomodoro Complete!"_qs);

        Fixture h;
        // One-second phases, two rounds: each phase takes two ticks, so ticks 2 and 4 move to the
        // short break and to round 2's focus.
        h.timers.startPomodoro(1, 1, 1, 2);
        h.ticks(2);
        QCOMPARE(h.timers.pomodoroPhase(), PomodoroPhase::shortBreak);
        QCOMPARE(h.timers.pomodoroPhaseName(), u"shortBreak"_qs);
        h.ticks(2);
        QCOMPARE(h.timers.pomodoroPhase(), PomodoroPhase::focus);
        QCOMPARE(h.timers.pomodoroCurrentRound(), 2);
        QCOMPARE(h.notifier->shown.constLast().body,
                 u"Ready to dive back into focus? Round 2 starts now."_qs);
        h.timers.clearTimer();
        // After a clear, a new pomodoro starts again at round 1 in focus.
        h.timers.startPomodoro(1, 1, 1, 2);
        QCOMPARE(h.timers.pomodoroCurrentRound(), 1);
        QCOMPARE(h.timers.pomodoroPhase(), PomodoroPhase::focus);
    }

    void disposeSilencesAndStopsTheTick() {
        Fixture f;
        // A ringing alarm and a pomodoro with a running tick are set up, so dispose is seen to
        // stop both.
        f.timers.startCustomCountdown(0);
        f.ticks(1);
        f.timers.startPomodoro(60, 60, 60, 1);
        QVERIFY(f.tick.isActive());
        f.timers.dispose();
        QVERIFY(!f.tick.isActive());
        QVERIFY(!f.alarmRinging());
    }

    // Each property notifies when its value changed and only then: a tick moves the time and what is
    // read from it, never the kind, the total or the pomodoro's place; writes that change nothing are silent.
    void notifiesOnlyWhatChanged_data() {
        QTest::addColumn<Step>("prepare");
        QTest::addColumn<Step>("act");
        QTest::addColumn<QStringList>("expected");

        const Step tick = [](Fixture& f) { f.ticks(1); };
        const QStringList timeMoved{u"timerRemainingSeconds"_qs, u"timerProgress"_qs, u"timerFormatted"_qs,
                                    u"sleepTimerFormatted"_qs, u"activeTimerSubtitle"_qs};
        QTest::newRow("tick: countdown")
            << Step([](Fixture& f) { f.timers.startCustomCountdown(90); }) << tick << timeMoved;
        QTest::newRow("tick: sleep timer")
            << Step([](Fixture& f) { f.timers.startSleepTimer(3600); }) << tick << timeMoved;
        // With focus 2 s and short break 1 s, 3 ticks end focus and 2 more end the break. Five
        // ticks therefore leave round 2's focus with 2 s, and the next tick only moves time.
        QTest::newRow("tick: pomodoro, second round") << Step([](Fixture& f) {
            f.timers.startPomodoro(2, 1, 60, 3);
            f.ticks(5);
        }) << tick << timeMoved;
        // At zero the texts fall back to their idle forms.
        QTest::newRow("tick: the last second")
            << Step([](Fixture& f) { f.timers.startPredefinedCountdown(1); }) << tick
            << (QStringList{u"timerRemainingSeconds"_qs, u"timerProgress"_qs, u"timerFormatted"_qs,
                            u"sleepTimerFormatted"_qs, u"activeTimerTitle"_qs, u"activeTimerSubtitle"_qs});
        // A zero countdown already shows zero time and idle texts, so its end changes only
        // activity and kind.
        QTest::newRow("tick: a countdown ends")
            << Step([](Fixture& f) { f.timers.startCustomCountdown(0); }) << tick
            << (QStringList{u"isTimerActive"_qs, u"activeTimerKind"_qs});
        // After one tick, focus sits at zero; the next tick opens a 2 s short break. Remaining,
        // total and phase change, while the round stays 1 and is not listed.
        QTest::newRow("tick: the next pomodoro phase")
            << Step([](Fixture& f) {
                   f.timers.startPomodoro(1, 2, 3, 2);
                   f.ticks(1);
               })
            << tick
            << (QStringList{u"timerRemainingSeconds"_qs, u"timerTotalSeconds"_qs, u"pomodoroPhase"_qs,
                            u"timerProgress"_qs, u"timerFormatted"_qs, u"sleepTimerFormatted"_qs,
                            u"activeTimerTitle"_qs, u"activeTimerSubtitle"_qs});

        // A sleep timer's title reads as the idle one: starting and clearing it leave the title alone.
        const QStringList sleepTimerShown{u"isTimerActive"_qs,         u"activeTimerKind"_qs,
                                          u"timerRemainingSeconds"_qs, u"timerTotalSeconds"_qs,
                                          u"timerProgress"_qs,         u"timerFormatted"_qs,
                                          u"sleepTimerFormatted"_qs,   u"activeTimerSubtitle"_qs};
        QTest::newRow("a sleep timer starts")
            << Step([](Fixture&) {}) << Step([](Fixture& f) { f.timers.startSleepTimer(60); })
            << sleepTimerShown;
        QTest::newRow("a sleep timer is cleared")
            << Step([](Fixture& f) { f.timers.startSleepTimer(60); })
            << Step([](Fixture& f) { f.timers.clearTimer(); }) << sleepTimerShown;
        // The pomodoro's 25:00 focus matches the countdown's 1500 s, so the time properties stay
        // silent. Phase and round are not listed either, so they already read focus and round 1;
        // only the kind, the 6 rounds, the title and the subtitle change.
        QTest::newRow("a pomodoro replaces a countdown")
            << Step([](Fixture& f) { f.timers.startCustomCountdown(25 * 60); })
            << Step([](Fixture& f) { f.timers.startPomodoro(25 * 60, 5 * 60, 15 * 60, 6); })
            << (QStringList{u"activeTimerKind"_qs, u"pomodoroTotalRounds"_qs, u"activeTimerTitle"_qs,
                            u"activeTimerSubtitle"_qs});

        QTest::newRow("no-op: clear with no timer")
            << Step([](Fixture&) {}) << Step([](Fixture& f) { f.timers.clearTimer(); }) << QStringList();
        // No tick runs between the two starts, so the second finds every value as it was.
        QTest::newRow("no-op: the same countdown again")
            << Step([](Fixture& f) { f.timers.startPredefinedCountdown(600); })
            << Step([](Fixture& f) { f.timers.startPredefinedCountdown(600); }) << QStringList();
        // Disposing a running sleep timer emits no property notification.
        QTest::newRow("no-op: dispose") << Step([](Fixture& f) { f.timers.startSleepTimer(60); })
                                        << Step([](Fixture& f) { f.timers.dispose(); }) << QStringList();
    }

    void notifiesOnlyWhatChanged() {
        QFETCH(Step, prepare);
        QFETCH(Step, act);
        QFETCH(QStringList, expected);
        Fixture f;
        prepare(f);
        // The spies are made after prepare so only act's signals count, and names come out in
        // property declaration order. Each expected list must therefore follow the view model's
        // declaration order.
        const NotifySpies spies(&f.timers);
        act(f);
        QCOMPARE(spies.notified(), expected);
    }
};

QTEST_MAIN(TimerViewModelTest)
#include "test_timer_view_model.moc"
