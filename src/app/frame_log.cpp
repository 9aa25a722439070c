/*
 * Counts a window's swapped frames on the render thread and prints the elapsed milliseconds with
 * the running total to stderr each interval. The log is parented to the window, so it lives and
 * dies with it.
 */
#include "app/frame_log.h"

#include <QQuickWindow>

#include <cstdio>

namespace tavrin {

void FrameLog::attachIfRequested(QQuickWindow* window) {
    bool ok = false;
    const double seconds = qEnvironmentVariable("TAVRIN_FRAME_LOG").toDouble(&ok);
    // A value that does not parse, or is zero or negative, leaves the log off; 0.5 becomes a 500
    // ms interval.
    if (ok && seconds > 0)
        new FrameLog(window, qRound(seconds * 1000));
}

FrameLog::FrameLog(QQuickWindow* window, int intervalMs)
    : QObject(window) {
    connect(
        window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; }, Qt::DirectConnection);
    connect(&m_timer, &QTimer::timeout, this, &FrameLog::report);
    m_timer.start(intervalMs);
    m_clock.start();
}

void FrameLog::report() {
    // Straight to stderr, so the count reads the same whatever the message handler does.
    std::fprintf(stderr, "[FrameLog] %lld ms %llu frames\n", static_cast<long long>(m_clock.elapsed()),
                 static_cast<unsigned long long>(m_frames.load()));
    std::fflush(stderr);
}

} // namespace tavrin
