/*
 * Checks the breathing cycle at two levels: the pure functions in the breathing namespace that map
 * a pattern and elapsed milliseconds to a phase, a countdown and an orb scale, and a
 * BreathingCycle item shown in a window and paced by a ManualFrameClock instead of real frames.
 * Each test gets a fresh window and clock from init, and showCycle hands the clock to the cycle
 * before showing it, so no real time reaches the cycle. The item tests advance the clock, read
 * phase, countdown, scale and completed cycles, and count notifications with signal spies.
 * StallingClock models a machine that freezes between frames.
 */
#include "features/breathing/breathing_cycle.h"
#include "features/breathing/breathing_pattern.h"
#include "features/breathing/frame_clock.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tavrin;
using Pattern = BreathingPattern::Value;
using Phase = BreathingPhase::Value;

namespace {

// A clock that can stall: time moves without a tick, as on a stalled machine.
class StallingClock final : public FrameClock {
public:
    // Time moves only through stallThenTick, so the cycle sees exactly the gap the test chooses.
    qint64 nowMs() const override { return m_nowMs; }
    // Start and stop only record the request, so a test can read whether the cycle currently wants
    // ticks.
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Moves time and emits a single tick, so the whole gap arrives in one step, as after a freeze,
    // instead of being spread over many frame ticks.
    void stallThenTick(qint64 ms) {
        m_nowMs += ms;
        Q_EMIT ticked();
    }

private:
    qint64 m_nowMs = 0;
    bool m_active = false;
};

// Builds the readable script that the patterns test compares against, e.g. "Inhale 4, Inhale 3,
// ...". Sampling every tick and keeping only changes means each (phase, countdown) pair appears
// once, however many ticks fall within it.
QString phaseSteps(Pattern pattern) {
    // Every distinct (phase, countdown) a whole cycle shows, walked at the tick rate.
    QStringList steps;
    // HoldOut with countdown 0 is a starting value that no real point equals, since countdowns end
    // at 1, so the sample at 0 ms is always recorded.
    breathing::PhasePoint last{BreathingPhase::HoldOut, 0};
    // The end is inclusive. At cycleMs, phaseAt still reports the last phase at 1, so that sample
    // adds nothing and does not start a next cycle.
    for (qint64 ms = 0; ms <= breathing::cycleMs(pattern); ms += kFrameIntervalMs) {
        const breathing::PhasePoint point = breathing::phaseAt(pattern, ms);
        if (point == last)
            continue;
        last = point;
        // The enum key gives names such as HoldIn, so the expected strings use those spellings and
        // not the titles shown on screen.
        steps.append(QString::fromLatin1(QMetaEnum::fromType<Phase>().valueToKey(point.phase)) + u' ' +
                     QString::number(point.countdown));
    }
    return steps.join(u", ");
}

} // namespace

class TestBreathingCycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void patterns_data();
    void patterns();
    void phaseAt_data();
    void phaseAt();
    void orbScale_data();
    void orbScale();
    void orbMovesSmoothly();
    void compactSpace_data();
    void compactSpace();

    void followsTheClockCycleAfterCycle();
    void notifiesOnlyChanges();
    void switchingPatternStartsOver();
    void stopsWhileHidden_data();
    void stopsWhileHidden();
    void stallDoesNotJumpAhead();

private:
    // A shown cycle paced by the manual clock.
    BreathingCycle* showCycle();

    // Made fresh by init for every test; showCycle passes the clock to each cycle before the
    // window is shown.
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ManualFrameClock> m_clock;
};

void TestBreathingCycle::init() {
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 200);
    m_clock = std::make_unique<ManualFrameClock>();
}

void TestBreathingCycle::cleanup() {
    // The window is released before the clock, so the clock still exists while the window and its
    // items are torn down.
    m_window.reset();
    m_clock.reset();
}

// Setting the clock before parenting and showing means the cycle's first ticks already come from
// the manual clock.
BreathingCycle* TestBreathingCycle::showCycle() {
    auto* cycle = new BreathingCycle;
    cycle->setClock(m_clock.get());
    cycle->setParentItem(m_window->contentItem());
    m_window->show();
    // A warning and not QVERIFY, because QVERIFY can only return from a function that returns
    // void.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning() << "window never shown";
    return cycle;
}

void TestBreathingCycle::patterns_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<QString>("cadence");
    QTest::addColumn<qint64>("cycleMs");
    QTest::addColumn<QString>("steps");

    // 4-7-8 has no hold after the exhale, so it runs 4 + 7 + 8 = 19 s, and its script has 19
    // steps, one per second.
    QTest::newRow("4-7-8")
        << BreathingPattern::Relax478 << u"4\u20137\u20138"_qs << qint64(19000)
        << u"Inhale 4, Inhale 3, Inhale 2, Inhale 1, HoldIn 7, HoldIn 6, HoldIn 5, HoldIn 4, "
           u"HoldIn 3, HoldIn 2, HoldIn 1, Exhale 8, Exhale 7, Exhale 6, Exhale 5, Exhale 4, "
           u"Exhale 3, Exhale 2, Exhale 1"_qs;
    // Box runs four 4 s phases, 4 × 4000 = 16000 ms, including the empty hold that 4-7-8 lacks.
    QTest::newRow("box")
        << BreathingPattern::BoxBreathing << u"Box 4s"_qs << qint64(16000)
        << u"Inhale 4, Inhale 3, Inhale 2, Inhale 1, HoldIn 4, HoldIn 3, HoldIn 2, HoldIn 1, "
           u"Exhale 4, Exhale 3, Exhale 2, Exhale 1, HoldOut 4, HoldOut 3, HoldOut 2, HoldOut 1"_qs;
    // 4-6 has no holds at all: 4 + 6 = 10 s.
    QTest::newRow("4-6")
        << BreathingPattern::Calm46 << u"4\u20136"_qs << qint64(10000)
        << u"Inhale 4, Inhale 3, Inhale 2, Inhale 1, Exhale 6, Exhale 5, Exhale 4, Exhale 3, "
           u"Exhale 2, Exhale 1"_qs;
}

void TestBreathingCycle::patterns() {
    QFETCH(Pattern, pattern);
    QFETCH(QString, cadence);
    QFETCH(qint64, cycleMs);
    QFETCH(QString, steps);

    QCOMPARE(breathing::shortCadenceLabel(pattern), cadence);
    QCOMPARE(breathing::cycleMs(pattern), cycleMs);
    // Each phase counts down from its length to 1, one number a second, and a hold of no length never shows.
    QCOMPARE(phaseSteps(pattern), steps);
}

void TestBreathingCycle::phaseAt_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("countdown");

    // The countdown is the phase length minus the whole seconds spent in it: 999 ms gives 4 - 0 =
    // 4, 1000 ms gives 4 - 1 = 3, and 3999 ms gives 1.
    QTest::newRow("start") << BreathingPattern::Relax478 << qint64(0) << BreathingPhase::Inhale << 4;
    QTest::newRow("just before a whole second")
        << BreathingPattern::Relax478 << qint64(999) << BreathingPhase::Inhale << 4;
    QTest::newRow("a whole second") << BreathingPattern::Relax478 << qint64(1000) << BreathingPhase::Inhale
                                    << 3;
    QTest::newRow("inhale's last moment")
        << BreathingPattern::Relax478 << qint64(3999) << BreathingPhase::Inhale << 1;
    // In 4-7-8 the hold starts at 4000 ms and the exhale at 4000 + 7000 = 11000 ms.
    QTest::newRow("hold begins") << BreathingPattern::Relax478 << qint64(4000) << BreathingPhase::HoldIn << 7;
    QTest::newRow("exhale begins") << BreathingPattern::Relax478 << qint64(11000) << BreathingPhase::Exhale
                                   << 8;
    // At exactly cycleMs the point is still the last phase at 1. phaseAt does not wrap into the
    // next cycle, and the beyond-the-end row shows it stays there past the end too.
    QTest::newRow("end without a last hold")
        << BreathingPattern::Relax478 << qint64(19000) << BreathingPhase::Exhale << 1;
    // Calm46's exhale follows its inhale directly at 4000 ms.
    QTest::newRow("no hold after 4-6's inhale")
        << BreathingPattern::Calm46 << qint64(4000) << BreathingPhase::Exhale << 6;
    QTest::newRow("box's last hold") << BreathingPattern::BoxBreathing << qint64(12000)
                                     << BreathingPhase::HoldOut << 4;
    QTest::newRow("end of box") << BreathingPattern::BoxBreathing << qint64(16000) << BreathingPhase::HoldOut
                                << 1;
    QTest::newRow("beyond the end") << BreathingPattern::Calm46 << qint64(25000) << BreathingPhase::Exhale
                                    << 1;
}

void TestBreathingCycle::phaseAt() {
    QFETCH(Pattern, pattern);
    QFETCH(qint64, elapsedMs);
    QFETCH(Phase, phase);
    QFETCH(int, countdown);

    const breathing::PhasePoint point = breathing::phaseAt(pattern, elapsedMs);
    QCOMPARE(point.phase, phase);
    QCOMPARE(point.countdown, countdown);
}

void TestBreathingCycle::orbScale_data() {
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qreal>("scale");

    // The scale eases from 0.52 at rest to 1.05 full along half a cosine: 0.52 + 0.53 × (1 −
    // cos(π·t/T)) / 2, where t is the time into the phase and T its length. At 2000 ms of a 4000
    // ms inhale the term is 0.5, so the scale is 0.52 + 0.265 = 0.785.
    QTest::newRow("small at the start") << BreathingPattern::BoxBreathing << qint64(0) << 0.52;
    QTest::newRow("a quarter in, on the sine")
        << BreathingPattern::BoxBreathing << qint64(1000) << 0.52 + 0.53 * (1 - std::cos(M_PI / 4)) / 2;
    QTest::newRow("halfway grown") << BreathingPattern::BoxBreathing << qint64(2000) << 0.785;
    QTest::newRow("full after the inhale") << BreathingPattern::BoxBreathing << qint64(4000) << 1.05;
    // Holds keep the scale where the previous phase left it: full after an inhale, small after an
    // exhale.
    QTest::newRow("resting full") << BreathingPattern::BoxBreathing << qint64(7000) << 1.05;
    // Box's exhale runs from 8000 to 12000 ms, so 10000 ms is its midpoint.
    QTest::newRow("halfway shrunk") << BreathingPattern::BoxBreathing << qint64(10000) << 0.785;
    QTest::newRow("resting small") << BreathingPattern::BoxBreathing << qint64(14000) << 0.52;
    // 4-6's six-second exhale, from 4000 to 10000 ms, passes its midpoint at 7000 ms.
    QTest::newRow("4-6 shrinks over six seconds") << BreathingPattern::Calm46 << qint64(7000) << 0.785;
    QTest::newRow("4-6 ends small") << BreathingPattern::Calm46 << qint64(10000) << 0.52;
}

void TestBreathingCycle::orbScale() {
    QFETCH(Pattern, pattern);
    QFETCH(qint64, elapsedMs);
    QFETCH(qreal, scale);

    // A tolerance is used instead of QCOMPARE because the expected values are computed in floating
    // point; the failure message prints the actual scale.
    QVERIFY2(qAbs(breathing::orbScale(pattern, elapsedMs) - scale) < 1e-9,
             qPrintable(QString::number(breathing::orbScale(pattern, elapsedMs))));
}

void TestBreathingCycle::orbMovesSmoothly() {
    // At the tick rate the edge of the roomy orb's outer ring (210 across) moves under a pixel a step,
    // and the orb never jumps at a phase boundary or from one cycle to the next.
    constexpr qreal kRoomyRadius = 105;
    for (Pattern pattern : breathing::kPatterns) {
        qreal largestStep = 0;
        // Starts one tick in, so each step compares a sample with the one before it.
        for (qint64 ms = kFrameIntervalMs; ms <= breathing::cycleMs(pattern); ms += kFrameIntervalMs) {
            largestStep = std::max(largestStep, qAbs(breathing::orbScale(pattern, ms) -
                                                     breathing::orbScale(pattern, ms - kFrameIntervalMs)));
        }
        // The scale change times the 105 radius is how far the ring's edge moves, in pixels per
        // tick.
        QVERIFY2(largestStep * kRoomyRadius < 1.0, qPrintable(QString::number(largestStep * kRoomyRadius)));
        // Equal scales at the cycle's end and start mean the wrap into the next cycle does not
        // jump.
        QCOMPARE(breathing::orbScale(pattern, breathing::cycleMs(pattern)), breathing::orbScale(pattern, 0));
    }
}

void TestBreathingCycle::compactSpace_data() {
    QTest::addColumn<QSizeF>("space");
    QTest::addColumn<bool>("compact");

    // Compact when the width is under 400 or the height is under 680. Either short side alone is
    // enough, and exactly 400 by 680 is not compact.
    QTest::newRow("399 wide") << QSizeF(399, 900) << true;
    QTest::newRow("679 high") << QSizeF(1280, 679) << true;
    QTest::newRow("400 by 680") << QSizeF(400, 680) << false;
    QTest::newRow("desktop") << QSizeF(1280, 800) << false;
}

void TestBreathingCycle::compactSpace() {
    QFETCH(QSizeF, space);
    QFETCH(bool, compact);
    QCOMPARE(breathing::isCompact(space), compact);
}

void TestBreathingCycle::followsTheClockCycleAfterCycle() {
    BreathingCycle* cycle = showCycle();
    // Showing the item is what starts the clock.
    QVERIFY(m_clock->isActive());
    QCOMPARE(cycle->pattern(), BreathingPattern::Relax478);
    QCOMPARE(cycle->phase(), BreathingPhase::Inhale);
    QCOMPARE(cycle->countdown(), 4);
    QCOMPARE(cycle->orbScale(), breathing::kOrbRestScale);

    // Exactly at the inhale's end the orb is full and the hold shows 7.
    m_clock->advance(4000);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);
    QCOMPARE(cycle->countdown(), 7);
    QCOMPARE(cycle->orbScale(), breathing::kOrbFullScale);

    // 4000 + 15000 = 19000 ms, a whole cycle. At that boundary the item counts the cycle and is
    // already back at Inhale 4, whereas phaseAt reports Exhale 1 there.
    m_clock->advance(15000);
    QCOMPARE(cycle->cyclesCompleted(), 1);
    QCOMPARE(cycle->phase(), BreathingPhase::Inhale);
    QCOMPARE(cycle->countdown(), 4);

    // No pause between cycles: the second ends 19 s after the first.
    m_clock->advance(18960);
    // 19000 + 18960 = 37960 ms, which is 40 ms short of the second boundary at 38000 ms.
    QCOMPARE(cycle->cyclesCompleted(), 1);
    m_clock->advance(40);
    QCOMPARE(cycle->cyclesCompleted(), 2);
}

void TestBreathingCycle::notifiesOnlyChanges() {
    BreathingCycle* cycle = showCycle();
    QSignalSpy phases(cycle, &BreathingCycle::phaseChanged);
    QSignalSpy countdowns(cycle, &BreathingCycle::countdownChanged);
    QSignalSpy scales(cycle, &BreathingCycle::orbScaleChanged);

    // Inhale to HoldIn is one phase change. The countdown goes 3, 2, 1 and then 7, which is four
    // changes, while the scale changes on nearly every tick of the inhale.
    m_clock->advance(4000);
    QCOMPARE(phases.count(), 1);
    QCOMPARE(countdowns.count(), 4);
    QVERIFY(scales.count() >= 4000 / kFrameIntervalMs - 1);

    // Through the hold the orb rests: nothing of it is redrawn.
    scales.clear();
    // 4000 + 6900 = 10900 ms, still inside the hold that ends at 11000 ms; meanwhile the countdown
    // went from 6 down to 1.
    m_clock->advance(6900);
    QCOMPARE(scales.count(), 0);
    QCOMPARE(phases.count(), 1);
    QCOMPARE(countdowns.count(), 4 + 6);

    // A whole cycle: one number a second, three phase changes.
    m_clock->advance(19000 - 10900);
    QCOMPARE(countdowns.count(), 19);
    QCOMPARE(phases.count(), 3);
}

void TestBreathingCycle::switchingPatternStartsOver() {
    BreathingCycle* cycle = showCycle();
    // Switching away from the default pattern starts box from zero.
    cycle->setPattern(BreathingPattern::BoxBreathing);
    // Three 16 s cycles plus 5000 ms lands in box's hold, which runs from 4000 to 8000 ms.
    m_clock->advance(3 * 16000 + 5000);
    QCOMPARE(cycle->cyclesCompleted(), 3);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);

    QSignalSpy cycles(cycle, &BreathingCycle::cyclesCompletedChanged);
    // Setting the current pattern again keeps all progress and emits no cyclesCompletedChanged.
    cycle->setPattern(BreathingPattern::BoxBreathing);
    QCOMPARE(cycle->cyclesCompleted(), 3);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);
    QCOMPARE(cycles.count(), 0);

    // A different pattern resets cycles, phase, countdown and scale.
    cycle->setPattern(BreathingPattern::Calm46);
    QCOMPARE(cycle->cyclesCompleted(), 0);
    QCOMPARE(cycle->phase(), BreathingPhase::Inhale);
    QCOMPARE(cycle->countdown(), 4);
    QCOMPARE(cycle->orbScale(), breathing::kOrbRestScale);
    // 4-6 has no hold, so 4000 ms goes straight to Exhale 6.
    m_clock->advance(4000);
    QCOMPARE(cycle->phase(), BreathingPhase::Exhale);
    QCOMPARE(cycle->countdown(), 6);
}

void TestBreathingCycle::stopsWhileHidden_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("item hidden") << u"item"_qs;
    QTest::newRow("window hidden") << u"window"_qs;
    QTest::newRow("window minimised") << u"minimised"_qs;
}

void TestBreathingCycle::stopsWhileHidden() {
    QFETCH(QString, how);
    BreathingCycle* cycle = showCycle();
    // 5000 ms into 4-7-8 is one second into the seven-second hold, so the countdown is 6.
    m_clock->advance(5000);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);
    QCOMPARE(cycle->countdown(), 6);

    if (how == u"item")
        cycle->setVisible(false);
    else if (how == u"window")
        m_window->hide();
    else
        m_window->showMinimized();
    // Polled, since a window that is hidden or minimised may report its change only after events
    // are processed.
    QTRY_VERIFY(!m_clock->isActive());
    // Time advanced while the clock is stopped leaves phase, countdown and cycles untouched.
    m_clock->advance(30000);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);
    QCOMPARE(cycle->countdown(), 6);
    QCOMPARE(cycle->cyclesCompleted(), 0);

    // Shown again, it goes on from where it stood.
    cycle->setVisible(true);
    // Both the item and the window are restored, whichever way the view was hidden in this row.
    m_window->showNormal();
    QTRY_VERIFY(m_clock->isActive());
    // One more second moves the hold from 6 to 5, so the hidden time was not counted.
    m_clock->advance(1000);
    QCOMPARE(cycle->phase(), BreathingPhase::HoldIn);
    QCOMPARE(cycle->countdown(), 5);
}

void TestBreathingCycle::stallDoesNotJumpAhead() {
    // This clock lives on the stack, and the cycle is deleted before the clock goes out of scope.
    StallingClock clock;
    auto* cycle = new BreathingCycle;
    cycle->setClock(&clock);
    cycle->setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(clock.isActive());

    // A gap between ticks counts for a second at most.
    clock.stallThenTick(2500);
    // The 2500 ms gap counts as 1000 ms, so the countdown goes from 4 to 3, not to 2.
    QCOMPARE(cycle->countdown(), 3);
    // An hour-long gap also counts as one second: no cycle completes, and the countdown moves only
    // to 2.
    clock.stallThenTick(3600 * 1000);
    QCOMPARE(cycle->cyclesCompleted(), 0);
    QCOMPARE(cycle->countdown(), 2);
    // The deletion is what the next check measures: destroying the cycle stops its clock.
    delete cycle;
    QVERIFY(!clock.isActive());
}

QTEST_MAIN(TestBreathingCycle)
#include "test_breathing_cycle.moc"
