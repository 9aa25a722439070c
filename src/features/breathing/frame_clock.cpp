/*
 * SteadyFrameClock tells time from its construction and ticks every interval while started.
 * ManualFrameClock moves time only in advance, in steps of at most one interval.
 */
#include "features/breathing/frame_clock.h"

#include <algorithm>

namespace tavrin {

SteadyFrameClock::SteadyFrameClock(QObject* parent)
    : FrameClock(parent) {
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FrameClock::ticked);
}

void ManualFrameClock::advance(qint64 ms) {
    while (ms > 0) {
        const qint64 step = std::min<qint64>(ms, kFrameIntervalMs);
        m_nowMs += step;
        ms -= step;
        // Example: advance(100) makes steps of 40, 40 and 20 ms, with three ticks, but only while
        // started.
        if (m_active)
            Q_EMIT ticked();
    }
}

} // namespace tavrin
