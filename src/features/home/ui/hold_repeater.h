#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace tavrin {

// Time for controls that act after a wait. The real clock runs on QTimer; tests hand the controls a
// clock of their own that they move forward by hand.
class ControlClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Clocks are made in C++")

public:
    // A pending wait; letting it go cancels it.
    class Wait {
    public:
        virtual ~Wait() = default;
    };

    using QObject::QObject;

    // Runs action once, after delay, unless the returned wait is let go first.
    virtual std::unique_ptr<Wait> after(std::chrono::milliseconds delay, std::function<void()> action) = 0;
};

class TimerControlClock final : public ControlClock {
public:
    using ControlClock::ControlClock;
    std::unique_ptr<Wait> after(std::chrono::milliseconds delay, std::function<void()> action) override;
};

// Hold to repeat, for steppers: a press steps once at once; held, it steps again after kDelay and then
// every kInterval, until the press ends or the control turns disabled (a bound was reached).
class HoldRepeater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    // None: the repeater's own QTimer clock.
    Q_PROPERTY(tavrin::ControlClock* clock READ clock WRITE setClock NOTIFY clockChanged)

public:
    static constexpr std::chrono::milliseconds kDelay{350};
    static constexpr std::chrono::milliseconds kInterval{75};

    explicit HoldRepeater(QObject* parent = nullptr);
    ~HoldRepeater() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return m_pressed; }
    ControlClock* clock() const { return m_clock; }
    void setClock(ControlClock* clock);

    Q_INVOKABLE void press();
    // The end of a press, also when it is cancelled.
    Q_INVOKABLE void release();

Q_SIGNALS:
    void stepped();
    void enabledChanged();
    void pressedChanged();
    void clockChanged();

private:
    void repeat();
    void stopHolding();
    void setPressed(bool pressed);
    ControlClock* activeClock();

    bool m_enabled = true;
    bool m_pressed = false;
    QPointer<ControlClock> m_clock;
    TimerControlClock m_ownClock;
    std::unique_ptr<ControlClock::Wait> m_wait;
};

} // namespace tavrin
