/*
 * Runs the breathing exercise from a FrameClock. Each tick adds the clamped time since the last
 * tick to m_elapsedMs and wraps it at the cycle length, counting cycles. show then recomputes
 * phase, countdown and orb scale, signalling only what changed. The clock runs only while
 * updateRunning finds the item shown, and itemChange and the window's visibilityChanged call it.
 * setPattern and setClock start the cycle over.
 */
#include "features/breathing/breathing_cycle.h"

#include "features/breathing/frame_clock.h"

#include <QQuickWindow>

#include <algorithm>

namespace tavrin {
namespace {

// A longer gap between ticks (a stalled machine, a suspended laptop) is time nobody breathed along
// with: the cycle goes on from where it stood instead of jumping ahead.
constexpr qint64 kLongestStepMs = 1000;

} // namespace

BreathingCycle::BreathingCycle(QQuickItem* parent)
    : QQuickItem(parent)
    , m_ownClock(new SteadyFrameClock(this)) {
    // m_clock is still null here, so this always connects the built-in clock and restarts.
    setClock(nullptr);
}

BreathingCycle::~BreathingCycle() {
    // m_clock is a QPointer, so an external clock that has been destroyed is skipped here.
    if (m_clock && m_running)
        m_clock->stop();
}

void BreathingCycle::setPattern(BreathingPattern::Value pattern) {
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    Q_EMIT patternChanged();
    restart();
}

void BreathingCycle::setClock(FrameClock* clock) {
    if (!clock)
        clock = m_ownClock;
    if (clock == m_clock)
        return;
    if (m_clock && m_running)
        m_clock->stop();
    disconnect(m_tickConnection);
    // Marking the item as stopped lets updateRunning start the new clock if the item is shown.
    m_running = false;
    m_clock = clock;
    m_tickConnection = connect(m_clock, &FrameClock::ticked, this, &BreathingCycle::tick);
    restart();
    updateRunning();
}

void BreathingCycle::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The old window's visibility must no longer drive this item once it has moved to another
        // scene.
        disconnect(m_windowConnection);
        if (data.window) {
            m_windowConnection =
                connect(data.window, &QWindow::visibilityChanged, this, &BreathingCycle::updateRunning);
        }
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateRunning();
}

void BreathingCycle::updateRunning() {
    const QQuickWindow* shownIn = window();
    const bool shown = shownIn && isVisible() && shownIn->visibility() != QWindow::Hidden &&
                       shownIn->visibility() != QWindow::Minimized;
    // m_clock can be null when an external clock has been destroyed.
    if (shown == m_running || !m_clock)
        return;
    m_running = shown;
    if (shown) {
        // The tick baseline is reset on start, so time spent hidden is never counted.
        m_lastTickMs = m_clock->nowMs();
        m_clock->start();
    } else {
        m_clock->stop();
    }
}

void BreathingCycle::tick() {
    const qint64 now = m_clock->nowMs();
    // Clamping to 0..1000 ms also drops backward steps.
    m_elapsedMs += std::clamp(now - m_lastTickMs, qint64(0), kLongestStepMs);
    m_lastTickMs = now;
    const qint64 cycle = breathing::cycleMs(m_pattern);
    // One subtraction is enough: a step is at most 1000 ms and every cycle shown is at least 10000
    // ms.
    if (m_elapsedMs >= cycle) {
        m_elapsedMs -= cycle;
        setCyclesCompleted(m_cyclesCompleted + 1);
    }
    show();
}

void BreathingCycle::restart() {
    m_elapsedMs = 0;
    if (m_clock)
        m_lastTickMs = m_clock->nowMs();
    setCyclesCompleted(0);
    // Publishes the start of a cycle at once, without waiting for a tick.
    show();
}

void BreathingCycle::show() {
    const breathing::PhasePoint point = breathing::phaseAt(m_pattern, m_elapsedMs);
    const bool phaseChanges = point.phase != m_point.phase;
    const bool countdownChanges = point.countdown != m_point.countdown;
    m_point = point;
    if (phaseChanges)
        Q_EMIT phaseChanged();
    if (countdownChanges)
        Q_EMIT countdownChanged();
    const qreal scale = breathing::orbScale(m_pattern, m_elapsedMs);
    if (scale != m_orbScale) {
        m_orbScale = scale;
        Q_EMIT orbScaleChanged();
    }
}

void BreathingCycle::setCyclesCompleted(int cycles) {
    if (cycles == m_cyclesCompleted)
        return;
    m_cyclesCompleted = cycles;
    Q_EMIT cyclesCompletedChanged();
}

} // namespace tavrin
