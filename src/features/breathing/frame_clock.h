#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tavrin {

// Ticks of the breathing cycle. At the roomy orb's fastest the edge of its outer ring moves about
// 22 pixels a second, so 25 ticks a second keep every step under a pixel: smooth, at well under the
// display's rate.
inline constexpr int kFrameIntervalMs = 40;

// What paces a slow animation: a monotonic time in milliseconds, and a tick every frame interval
// while started. Tests and screenshots use the manual one.
class FrameClock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual qint64 nowMs() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void ticked();
};

// The real clock: a steady timer and a precise tick.
class SteadyFrameClock final : public FrameClock {
    Q_OBJECT

public:
    explicit SteadyFrameClock(QObject* parent = nullptr);

    qint64 nowMs() const override { return m_elapsed.elapsed(); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QElapsedTimer m_elapsed;
    QTimer m_timer;
};

// A clock whose time moves only when told; on the way it ticks at every frame interval, as a running
// clock would.
class ManualFrameClock final : public FrameClock {
    Q_OBJECT

public:
    using FrameClock::FrameClock;

    qint64 nowMs() const override { return m_nowMs; }
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void advance(qint64 ms);

private:
    qint64 m_nowMs = 0;
    bool m_active = false;
};

} // namespace tavrin
