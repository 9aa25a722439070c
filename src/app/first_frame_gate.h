#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <chrono>

class QQuickWindow;

namespace tavrin {

// A future that finishes once a window has put out its first frame, for work that should not hold the
// window up. A window that does not draw (opened on another desktop, say) lets it pass after a while.
class FirstFrameGate : public QObject {
public:
    FirstFrameGate();

    QFuture<void> passed() { return m_promise.future(); }
    void watch(QQuickWindow* window, std::chrono::milliseconds patience);

private:
    void open();

    QPromise<void> m_promise;
};

} // namespace tavrin
