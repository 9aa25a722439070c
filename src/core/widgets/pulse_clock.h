#pragma once

#include <QElapsedTimer>
#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class PulseTicker;

// Where a repeating pulse stands `elapsedMs` after it started: 0 to 1 over `periodMs`, again and again.
// A mirrored pulse runs back from 1 to 0 over the next period instead of jumping.
qreal pulseValue(qint64 elapsedMs, int periodMs, bool mirrored);

// The clock of the slow repeating animations (breathing bars, glows). It ticks at a low frame rate
// instead of the display's, and only while it is asked to run and is shown: the item visible, in a
// window that is visible and not minimised. Stopped, its value rests at 0.
// Every clock of one frame rate ticks on one shared timer, so all pulses move in the same frame.
class PulseClock : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Milliseconds from 0 to 1.
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    // Ticks per second while active.
    Q_PROPERTY(int frameRate READ frameRate WRITE setFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    // Slow pulses in this program move their fastest edge by under a pixel per tick at this rate.
    static constexpr int kDefaultFrameRate = 20;

    explicit PulseClock(QQuickItem* parent = nullptr);
    ~PulseClock() override;

    bool running() const { return m_running; }
    void setRunning(bool running);
    int period() const { return m_period; }
    void setPeriod(int period);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    int frameRate() const { return m_frameRate; }
    void setFrameRate(int frameRate);
    bool active() const { return m_active; }
    qreal value() const { return m_value; }

Q_SIGNALS:
    void runningChanged();
    void periodChanged();
    void mirroredChanged();
    void frameRateChanged();
    void activeChanged();
    void valueChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class PulseTicker;

    void updateActive();
    void tick();
    void setValue(qreal value);

    bool m_running = false;
    int m_period = 1000;
    bool m_mirrored = false;
    int m_frameRate = kDefaultFrameRate;
    bool m_active = false;
    qreal m_value = 0;
    QElapsedTimer m_elapsed;
    QMetaObject::Connection m_windowConnection;
};

} // namespace tavrin
