/*
 * Drives pulse values for QML from shared timers. A clock is active only while it is running,
 * visible, and in a window that is neither hidden nor minimized. Clocks join the ticker for their
 * frame rate while active and leave it otherwise. On each tick a clock turns its elapsed time into
 * a value from 0 to 1, or to 1 and back when mirrored. Leaving the active state resets the value
 * to 0.
 */
#include "core/widgets/pulse_clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace tavrin {

// The one timer of every running clock of a frame rate. It lives as long as the application and runs
// only while some clock of its rate is active.
class PulseTicker : public QObject {
public:
    static PulseTicker* forRate(int frameRate) {
        static QHash<int, QPointer<PulseTicker>> tickers;
        // A QPointer entry resets to null if its ticker is destroyed, so a new one is made on the
        // next request.
        QPointer<PulseTicker>& ticker = tickers[frameRate];
        if (!ticker)
            ticker = new PulseTicker(frameRate, QCoreApplication::instance());
        return ticker;
    }

    void add(PulseClock* clock) {
        m_clocks.append(clock);
        // The first clock starts the timer; later clocks just join the running one.
        if (!m_timer.isActive())
            m_timer.start();
    }

    void remove(PulseClock* clock) {
        m_clocks.removeOne(clock);
        if (m_clocks.isEmpty())
            m_timer.stop();
    }

private:
    PulseTicker(int frameRate, QObject* parent)
        : QObject(parent) {
        m_timer.setTimerType(Qt::PreciseTimer);
        // Integer division: 60 frames per second gives 16 ms, 7 gives 142 ms.
        m_timer.setInterval(1000 / frameRate);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (PulseClock* clock : std::as_const(m_clocks))
                clock->tick();
        });
    }

    QList<PulseClock*> m_clocks;
    QTimer m_timer;
};

qreal pulseValue(qint64 elapsedMs, int periodMs, bool mirrored) {
    // A non-positive period would divide by zero; a non-positive elapsed time means the clock has
    // just started.
    if (periodMs <= 0 || elapsedMs <= 0)
        return 0;
    const qint64 cycle = mirrored ? 2 * qint64(periodMs) : periodMs;
    const qreal t = qreal(elapsedMs % cycle) / periodMs;
    // For example, with period 1000 and mirrored, 1500 ms gives t = 1.5 and returns 0.5, on the
    // way back down. Without mirroring the cycle is 1000, so t stays below 1.
    return t <= 1 ? t : 2 - t;
}

PulseClock::PulseClock(QQuickItem* parent)
    : QQuickItem(parent) {}

PulseClock::~PulseClock() {
    // An active clock is still in its ticker's list and would be ticked after deletion.
    if (m_active)
        PulseTicker::forRate(m_frameRate)->remove(this);
}

void PulseClock::setRunning(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    updateActive();
}

void PulseClock::setPeriod(int period) {
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
}

void PulseClock::setMirrored(bool mirrored) {
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    Q_EMIT mirroredChanged();
}

void PulseClock::setFrameRate(int frameRate) {
    // Rates below 1 are raised to 1, which keeps the ticker's interval division defined.
    frameRate = std::max(1, frameRate);
    if (frameRate == m_frameRate)
        return;
    // An active clock moves to the new rate's ticker; an inactive one joins it when it next
    // becomes active.
    if (m_active) {
        PulseTicker::forRate(m_frameRate)->remove(this);
        PulseTicker::forRate(frameRate)->add(this);
    }
    m_frameRate = frameRate;
    Q_EMIT frameRateChanged();
}

void PulseClock::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The old window's visibility no longer concerns this item; a null window leaves no
        // connection.
        disconnect(m_windowConnection);
        if (data.window)
            m_windowConnection =
                connect(data.window, &QWindow::visibilityChanged, this, &PulseClock::updateActive);
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        updateActive();
}

void PulseClock::updateActive() {
    const QQuickWindow* shownIn = window();
    const bool shown = shownIn && isVisible() && shownIn->visibility() != QWindow::Hidden &&
                       shownIn->visibility() != QWindow::Minimized;
    const bool active = m_running && shown;
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        // Restarting the elapsed timer makes each active spell begin at value 0.
        m_elapsed.start();
        PulseTicker::forRate(m_frameRate)->add(this);
    } else {
        PulseTicker::forRate(m_frameRate)->remove(this);
        // A stopped or hidden clock reads 0, not the value it was left at.
        setValue(0);
    }
    Q_EMIT activeChanged();
}

void PulseClock::tick() {
    setValue(pulseValue(m_elapsed.elapsed(), m_period, m_mirrored));
}

void PulseClock::setValue(qreal value) {
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

} // namespace tavrin
