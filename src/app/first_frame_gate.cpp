/*
 * Finishes the promise once, at the watched window's first swapped frame or when patience runs
 * out, whichever comes first; the later trigger then does nothing.
 */
#include "app/first_frame_gate.h"

#include <QQuickWindow>
#include <QTimer>

namespace tavrin {

FirstFrameGate::FirstFrameGate() {
    m_promise.start();
}

void FirstFrameGate::watch(QQuickWindow* window, std::chrono::milliseconds patience) {
    connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameGate::open, Qt::SingleShotConnection);
    QTimer::singleShot(patience, this, &FirstFrameGate::open);
}

void FirstFrameGate::open() {
    if (!m_promise.future().isFinished())
        m_promise.finish();
}

} // namespace tavrin
