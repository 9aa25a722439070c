/*
 * Implements hold-to-repeat. press emits stepped at once and arms one wait of kDelay on the active
 * clock, and that wait calls repeat. repeat steps again and re-arms with kInterval while the
 * repeater stays pressed and enabled. The only pending wait is held in m_wait, so resetting or
 * replacing it lets the previous one go.
 */
#include "features/home/ui/hold_repeater.h"

#include <QTimer>

namespace tavrin {
namespace {

// The repeat lets its wait go from inside the wait's own timeout, so the timer is deleted later.
class TimerWait final : public ControlClock::Wait {
public:
    TimerWait(std::chrono::milliseconds delay, std::function<void()> action)
        : m_timer(new QTimer) {
        m_timer->setSingleShot(true);
        QObject::connect(m_timer, &QTimer::timeout, std::move(action));
        m_timer->start(delay);
    }
    // Stopping and disconnecting first keeps the action from firing once the wait is gone, even
    // though the timer object itself lives on until deleteLater runs.
    ~TimerWait() override {
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }

private:
    QTimer* m_timer;
};

} // namespace

std::unique_ptr<ControlClock::Wait> TimerControlClock::after(std::chrono::milliseconds delay,
                                                             std::function<void()> action) {
    return std::make_unique<TimerWait>(delay, std::move(action));
}

HoldRepeater::HoldRepeater(QObject* parent)
    : QObject(parent) {}

HoldRepeater::~HoldRepeater() = default;

void HoldRepeater::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void HoldRepeater::setClock(ControlClock* clock) {
    if (m_clock == clock)
        return;
    // A wait on the old clock would never be moved on.
    stopHolding();
    m_clock = clock;
    Q_EMIT clockChanged();
}

ControlClock* HoldRepeater::activeClock() {
    return m_clock ? static_cast<ControlClock*>(m_clock) : &m_ownClock;
}

void HoldRepeater::press() {
    if (!m_enabled)
        return;
    // A second press restarts the kDelay countdown instead of leaving the earlier chain running.
    m_wait.reset();
    setPressed(true);
    // A stepped handler may destroy the repeater or call release. The QPointer and the m_pressed
    // check keep a new wait from being armed in either case.
    const QPointer<HoldRepeater> self(this);
    Q_EMIT stepped();
    if (self && m_pressed)
        m_wait = activeClock()->after(kDelay, [this] { repeat(); });
}

void HoldRepeater::release() {
    stopHolding();
}

void HoldRepeater::repeat() {
    // Disabling during a hold does not end it at once. The next scheduled step ends it without
    // stepping.
    if (!m_enabled) {
        stopHolding();
        return;
    }
    const QPointer<HoldRepeater> self(this);
    Q_EMIT stepped();
    if (self && m_pressed)
        m_wait = activeClock()->after(kInterval, [this] { repeat(); });
}

void HoldRepeater::stopHolding() {
    m_wait.reset();
    setPressed(false);
}

void HoldRepeater::setPressed(bool pressed) {
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    Q_EMIT pressedChanged();
}

} // namespace tavrin
