#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>

class QQuickWindow;

namespace tavrin {

// Counts the frames a window swaps to the screen and logs the running count at a fixed interval, for
// the idle-frame benchmark (bench/idle-frames). Off unless TAVRIN_FRAME_LOG gives the interval in
// seconds; it never touches what is drawn.
class FrameLog : public QObject {
    Q_OBJECT

public:
    // Attaches a log to the window when the environment asks for one.
    static void attachIfRequested(QQuickWindow* window);

    FrameLog(QQuickWindow* window, int intervalMs);

private:
    void report();

    // Swaps are signalled on the render thread.
    std::atomic<quint64> m_frames{0};
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace tavrin
