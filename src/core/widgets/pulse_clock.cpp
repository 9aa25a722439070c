#include "core/widgets/pulse_clock.h"

#include <QQuickWindow>

namespace tavrin {

qreal pulseValue(qint64 elapsedMs, int periodMs, bool mirrored) {
    if (periodMs <= 0 || elapsedMs <= 0)
        return 0;
    const qint64 cycle = mirrored ? 2 * qint64(periodMs) : periodMs;
    const qreal t = qreal(elapsedMs % cycle) / periodMs;
    return t <= 1 ? t : 2 - t;
}

PulseClock::PulseClock(QQuickItem* parent)
    : QQuickItem(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000 / m_frameRate);
    connect(&m_timer, &QTimer::timeout, this, &PulseClock::tick);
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
    frameRate = std::max(1, frameRate);
    if (frameRate == m_frameRate)
        return;
    m_frameRate = frameRate;
    m_timer.setInterval(1000 / m_frameRate);
    Q_EMIT frameRateChanged();
}

void PulseClock::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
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
        m_elapsed.start();
        m_timer.start();
    } else {
        m_timer.stop();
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
