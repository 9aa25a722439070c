#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace tavrin {

// The timers' one-second tick. Tests make one with a long interval and emit ticked() themselves.
class TickSource : public QObject {
    Q_OBJECT

public:
    explicit TickSource(std::chrono::milliseconds interval = std::chrono::seconds(1),
                        QObject* parent = nullptr)
        : QObject(parent) {
        m_timer.setInterval(interval);
        connect(&m_timer, &QTimer::timeout, this, &TickSource::ticked);
    }

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

Q_SIGNALS:
    void ticked();

private:
    QTimer m_timer;
};

} // namespace tavrin
