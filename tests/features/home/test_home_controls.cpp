/*
 * Tests the home screen's smaller pieces of logic without opening a window: a press-and-hold
 * stepper, the timer modal's helper functions, and a mix summary that listens to a live view
 * model. Each repeater test attaches a ManualClock before pressing, advances it by exact
 * milliseconds, and ends by checking pendingCount, so any callback still scheduled counts as a
 * failure. The timer helpers are free functions in timerChoices, fed table rows through QTest's
 * _data functions. The summary tests build a HomeViewModel over a TickSource with empty services,
 * then follow the title and solo signals as the mix is edited.
 */
#include "features/home/ui/hold_repeater.h"
#include "features/home/ui/mix_summary.h"
#include "features/home/ui/timer_choices.h"
#include "manual_clock.h"
#include "mix/home_view_model.h"
#include "mix/tick_source.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavrin;
using namespace tavrin::testing;
using namespace std::chrono_literals;

// The logic behind the sidebar, the active-mix panel, the dock and the timer modal.
class TestHomeControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tapStepsOnce();
    void holdRepeatsAfterTheDelay();
    void holdStopsAtTheBound();
    void disabledPressDoesNothing();
    void clockSwapEndsTheHold();
    void repeaterGoneMidHold();

    void tabForKind_data();
    void tabForKind();
    void customDurationLabel_data();
    void customDurationLabel();
    void presetRunning_data();
    void presetRunning();
    void phaseLabels();
    void presetLists();

    void dockTitleFollowsTheMix();
    void soloIsTracked();
};

// A tap. The press steps at once, and a release inside the repeat delay leaves exactly one step.
// pressedChanged fires once for the press and once for the release.
void TestHomeControls::tapStepsOnce() {
    ManualClock clock;
    HoldRepeater repeater;
    repeater.setClock(&clock);
    QSignalSpy steps(&repeater, &HoldRepeater::stepped);
    QSignalSpy pressed(&repeater, &HoldRepeater::pressedChanged);

    repeater.press();
    QCOMPARE(steps.count(), 1);
    QVERIFY(repeater.isPressed());
    // 349 ms is one short of the 350 ms first repeat, so the release lands inside the delay.
    clock.advance(349);
    repeater.release();
    QVERIFY(!repeater.isPressed());
    QCOMPARE(pressed.count(), 2);
    // Ten more seconds with no new step, and an empty clock, show that the release cancelled the
    // scheduled repeat.
    clock.advance(10'000);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(clock.pendingCount(), 0);
}

// Timing of a hold: one step on press, the first repeat at 350 ms, then one every 75 ms until
// release.
void TestHomeControls::holdRepeatsAfterTheDelay() {
    ManualClock clock;
    HoldRepeater repeater;
    repeater.setClock(&clock);
    QSignalSpy steps(&repeater, &HoldRepeater::stepped);

    repeater.press();
    clock.advance(349);
    QCOMPARE(steps.count(), 1);
    clock.advance(1); // 350 ms: the first repeat
    QCOMPARE(steps.count(), 2);
    clock.advance(74);
    QCOMPARE(steps.count(), 2);
    clock.advance(1); // then every 75 ms
    QCOMPARE(steps.count(), 3);
    // At 425 ms the count is 3. The next 750 ms hold ten more 75 ms intervals (500 through 1175),
    // so 3 + 10 = 13.
    clock.advance(750);
    QCOMPARE(steps.count(), 13);
    // Release cancels the pending repeat, so a further second adds nothing and the clock is left
    // empty.
    repeater.release();
    clock.advance(1000);
    QCOMPARE(steps.count(), 13);
    QCOMPARE(clock.pendingCount(), 0);
}

// Held from 50, a stepper of minutes reaches 59; the host disables it there, and the first tick after
// that ends the hold.
void TestHomeControls::holdStopsAtTheBound() {
    ManualClock clock;
    HoldRepeater repeater;
    repeater.setClock(&clock);
    int value = 50;
    // The host mimics a bounded stepper: it only increments below 59, and it disables the repeater
    // once the bound is reached.
    connect(&repeater, &HoldRepeater::stepped, this, [&] {
        if (value < 59)
            ++value;
        repeater.setEnabled(value < 59);
    });

    // The press steps immediately, taking 50 to 51.
    repeater.press();
    QCOMPARE(value, 51);
    // 350 + 7 × 75 = 875 ms covers the first repeat at 350 and seven more. That is eight steps,
    // taking 51 to 59; the step that reaches 59 also disables the repeater.
    clock.advance(350 + 7 * 75);
    QCOMPARE(value, 59);
    QVERIFY(!repeater.isEnabled());
    // Disabling during a hold does not release it by itself; the repeater stays pressed until its
    // next scheduled tick.
    QVERIFY(repeater.isPressed());
    // The next tick, 75 ms later, finds the repeater disabled and ends the hold, leaving nothing
    // on the clock.
    clock.advance(75);
    QVERIFY(!repeater.isPressed());
    QCOMPARE(clock.pendingCount(), 0);
    clock.advance(1000);
    QCOMPARE(value, 59);
}

// A disabled repeater ignores the press completely: no immediate step, no pressed state, and
// nothing fires a second later.
void TestHomeControls::disabledPressDoesNothing() {
    ManualClock clock;
    HoldRepeater repeater;
    repeater.setClock(&clock);
    repeater.setEnabled(false);
    QSignalSpy steps(&repeater, &HoldRepeater::stepped);
    repeater.press();
    clock.advance(1000);
    QCOMPARE(steps.count(), 0);
    QVERIFY(!repeater.isPressed());
}

// Swapping the clock mid-hold releases the repeater. Advancing either the old clock or the new one
// adds no repeat, so only the press's own step is counted.
void TestHomeControls::clockSwapEndsTheHold() {
    ManualClock first;
    ManualClock second;
    HoldRepeater repeater;
    repeater.setClock(&first);
    QSignalSpy steps(&repeater, &HoldRepeater::stepped);
    repeater.press();
    repeater.setClock(&second);
    QVERIFY(!repeater.isPressed());
    first.advance(1000);
    second.advance(1000);
    QCOMPARE(steps.count(), 1);
}

// A stepper that goes away while held (the modal closes) leaves nothing behind on the clock.
void TestHomeControls::repeaterGoneMidHold() {
    ManualClock clock;
    int steps = 0;
    {
        HoldRepeater repeater;
        repeater.setClock(&clock);
        connect(&repeater, &HoldRepeater::stepped, this, [&] { ++steps; });
        repeater.press();
        // 400 ms covers the immediate step and the first repeat at 350, so steps is 2 when the
        // repeater goes out of scope.
        clock.advance(400);
    }
    QCOMPARE(clock.pendingCount(), 0);
    // steps staying at 2 after another second shows that no callback reached the destroyed
    // repeater.
    clock.advance(1000);
    QCOMPARE(steps, 2);
}

// Empty, predefined and unknown kinds all fall back to tab 0. Custom, sleep and pomodoro each have
// their own tab, 1 to 3.
void TestHomeControls::tabForKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("tab");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("predefined") << u"predefinedCountdown"_qs << 0;
    QTest::newRow("custom") << u"customCountdown"_qs << 1;
    QTest::newRow("sleep") << u"sleepTimer"_qs << 2;
    QTest::newRow("pomodoro") << u"pomodoro"_qs << 3;
    QTest::newRow("unknown") << u"egg"_qs << 0;
}

void TestHomeControls::tabForKind() {
    QFETCH(QString, kind);
    QFETCH(int, tab);
    QCOMPARE(int(timerChoices::tabForKind(kind)), tab);
}

// Each row checks one duration twice, with English and with Indonesian unit suffixes, plus its
// total in seconds. For example, 1 h 0 min 5 s gives 3600 + 5 = 3605.
void TestHomeControls::customDurationLabel_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("indonesian");
    QTest::addColumn<int>("total");
    QTest::newRow("start values") << 0 << 20 << 0 << u"20 min"_qs << u"20 mnt"_qs << 1200;
    // An all-zero duration is not an empty label; it shows 0 in the seconds unit.
    QTest::newRow("all zero") << 0 << 0 << 0 << u"0 sec"_qs << u"0 dtk"_qs << 0;
    // A zero part between non-zero parts is dropped from the label, not printed as 0 min.
    QTest::newRow("zero minutes skipped") << 1 << 0 << 5 << u"1 hr 5 sec"_qs << u"1 jam 5 dtk"_qs << 3605;
    // The maximum the modal's steppers allow, 23:59:59, is 86399 seconds.
    QTest::newRow("all parts") << 23 << 59 << 59 << u"23 hr 59 min 59 sec"_qs << u"23 jam 59 mnt 59 dtk"_qs
                               << 86399;
    QTest::newRow("seconds only") << 0 << 0 << 1 << u"1 sec"_qs << u"1 dtk"_qs << 1;
}

void TestHomeControls::customDurationLabel() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, english);
    QFETCH(QString, indonesian);
    QFETCH(int, total);
    // The suffixes carry their own leading space, and the helper joins parts with one space, for
    // example "1" + " hr" + " " + "5" + " sec".
    QCOMPARE(timerChoices::customDurationLabel(hours, minutes, seconds, u" hr"_qs, u" min"_qs, u" sec"_qs),
             english);
    QCOMPARE(timerChoices::customDurationLabel(hours, minutes, seconds, u" jam"_qs, u" mnt"_qs, u" dtk"_qs),
             indonesian);
    QCOMPARE(timerChoices::customTotalSeconds(hours, minutes, seconds), total);
}

// A preset button is lit only when the running kind equals the preset's kind, the total equals the
// preset's seconds, and time is still left.
void TestHomeControls::presetRunning_data() {
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("presetSeconds");
    QTest::addColumn<bool>("lit");
    const QString countdown = u"predefinedCountdown"_qs;
    const QString sleep = u"sleepTimer"_qs;
    QTest::newRow("30 min countdown, its button") << countdown << 1700 << 1800 << countdown << 1800 << true;
    QTest::newRow("30 min countdown, another") << countdown << 1700 << 1800 << countdown << 900 << false;
    QTest::newRow("30 min sleep, countdown button") << sleep << 1700 << 1800 << countdown << 1800 << false;
    QTest::newRow("30 min sleep, sleep button") << sleep << 1700 << 1800 << sleep << 1800 << true;
    // Equal lengths are not enough: a custom countdown of 600 s does not light the 600 s
    // predefined button.
    QTest::newRow("custom of a preset's length")
        << u"customCountdown"_qs << 600 << 600 << countdown << 600 << false;
    // No time left turns the light off, even with a matching kind and total.
    QTest::newRow("no time left") << countdown << 0 << 1800 << countdown << 1800 << false;
    QTest::newRow("no timer") << QString() << 0 << 0 << countdown << 300 << false;
}

void TestHomeControls::presetRunning() {
    QFETCH(QString, running);
    QFETCH(int, remaining);
    QFETCH(int, total);
    QFETCH(QString, preset);
    QFETCH(int, presetSeconds);
    QFETCH(bool, lit);
    QCOMPARE(timerChoices::isPresetRunning(running, remaining, total, preset, presetSeconds), lit);
}

// An unknown phase name gives an empty string, not a fallback label.
void TestHomeControls::phaseLabels() {
    QCOMPARE(timerChoices::phaseLabel(u"focus"_qs), u"Focus"_qs);
    QCOMPARE(timerChoices::phaseLabel(u"shortBreak"_qs), u"Short Break"_qs);
    QCOMPARE(timerChoices::phaseLabel(u"longBreak"_qs), u"Long Break"_qs);
    QCOMPARE(timerChoices::phaseLabel(u"nap"_qs), QString());
}

void TestHomeControls::presetLists() {
    // The engine owns the singleton in the app; here the test does.
    const std::unique_ptr<TimerChoices> choices(TimerChoices::create(nullptr, nullptr));
    // Each preset entry is a map with label and seconds keys. Quick presets run from 300 to 3600
    // seconds in eight entries; the six sleep presets end at 7200.
    const QVariantList quick = choices->predefinedPresets();
    QCOMPARE(quick.size(), 8);
    QCOMPARE(quick.first().toMap().value(u"label"_qs).toString(), u"5m"_qs);
    QCOMPARE(quick.first().toMap().value(u"seconds"_qs).toInt(), 300);
    QCOMPARE(quick.last().toMap().value(u"seconds"_qs).toInt(), 3600);
    const QVariantList sleep = choices->sleepPresets();
    QCOMPARE(sleep.size(), 6);
    QCOMPARE(sleep.last().toMap().value(u"label"_qs).toString(), u"120m"_qs);
    QCOMPARE(sleep.last().toMap().value(u"seconds"_qs).toInt(), 7200);
}

// Before a view model is set, the summary shows a fixed idle title. Once attached, it follows the
// preset name, switches to the first active label plus " Mix" after an edit, and goes back to the
// idle title when the mix is cleared.
void TestHomeControls::dockTitleFollowsTheMix() {
    TickSource tick{24h};
    HomeViewModel vm({}, &tick);
    MixSummary summary;
    QSignalSpy titles(&summary, &MixSummary::titleChanged);
    QCOMPARE(summary.title(), u"Silence in Focus"_qs);
    summary.setViewModel(&vm);
    // The preset's stored name, whatever the language.
    QCOMPARE(summary.title(), u"Rainy Cabin"_qs);
    // Toggling wind drops the preset, so the title is rebuilt from whichever active layer comes
    // first.
    vm.toggleBiomeActive(u"wind"_qs);
    QCOMPARE(summary.title(), vm.activeBiomes().constFirst().label() + u" Mix"_qs);
    // The titleChanged count is taken here, so the next step can show that a volume edit emits
    // nothing.
    const int changes = titles.count();
    vm.setBiomeVolume(u"wind"_qs, 0.3); // the first layer stays: no new title
    QCOMPARE(titles.count(), changes);
    vm.clearActiveMix();
    QCOMPARE(summary.title(), u"Silence in Focus"_qs);

    // A saved mix goes by its own name until it is changed by hand.
    PlaylistItem saved;
    saved.id = u"custom-1"_qs;
    saved.name = u"Stormy Night"_qs;
    saved.biomeIds = {u"howling-wind"_qs, u"thunder"_qs};
    saved.isCustom = true;
    // The saved item's name becomes the title while the loaded layers are untouched.
    vm.loadPlaylistItem(saved);
    QCOMPARE(summary.title(), u"Stormy Night"_qs);
    // Turning thunder off leaves howling-wind as the first active layer, so the title becomes its
    // label plus Mix.
    vm.toggleBiomeActive(u"thunder"_qs);
    QCOMPARE(summary.title(), u"Howling Wind Mix"_qs);
}

// hasSolo follows whether any active layer is soloed, and hasSoloChanged fires only when that
// answer changes.
void TestHomeControls::soloIsTracked() {
    TickSource tick{24h};
    HomeViewModel vm({}, &tick);
    MixSummary summary;
    summary.setViewModel(&vm);
    QSignalSpy solo(&summary, &MixSummary::hasSoloChanged);
    QVERIFY(!summary.hasSolo());
    const QString first = vm.activeBiomes().constFirst().id();
    vm.toggleBiomeSolo(first);
    QVERIFY(summary.hasSolo());
    // Muting the soloed sound keeps its solo, so the spy has still seen only the one change.
    vm.toggleBiomeMute(first);
    QCOMPARE(solo.count(), 1);
    // A soloed sound that leaves the mix takes its solo with it.
    vm.toggleBiomeActive(first, false);
    QVERIFY(!summary.hasSolo());
}

// QTEST_MAIN supplies main and the application object. The .moc include gives this file's QObject
// class its meta-object.
QTEST_MAIN(TestHomeControls)
#include "test_home_controls.moc"
