/*
 * Gets a fresh X server timestamp into the toolkit before running a callback. withFreshX11UserTime
 * interns a private atom, creates a PropertyNotifyWatch for the window, then appends zero bytes to
 * that property, so the server sends a PropertyNotify carrying its current time. The watch is a
 * native event filter: it spots that event and queues finish, so the callback runs after the
 * toolkit has handled the event. A 500 ms timer also calls finish in case the event never arrives.
 * finish runs the callback at most once and then schedules the watch's deletion.
 */
#include "core/platform/x11_user_time.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <utility>

namespace tavrin {
namespace {

// Should the event not come, the request goes out anyway after this long.
constexpr int kFallbackMs = 500;

// Owns itself: it is created with new and deletes itself through deleteLater in finish, whichever
// of the event or the timer comes first.
class PropertyNotifyWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    PropertyNotifyWatch(xcb_window_t window, xcb_atom_t atom, std::function<void()> then)
        : m_window(window)
        , m_atom(atom)
        , m_then(std::move(then)) {
        qApp->installNativeEventFilter(this);
        // The timer uses this object as its context, so the call is dropped once the watch has
        // been deleted.
        QTimer::singleShot(kFallbackMs, this, &PropertyNotifyWatch::finish);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Masking with 0x7f clears the bit the server sets on events sent with SendEvent, so those
        // are matched too.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window == m_window && notify->atom == m_atom)
            // The toolkit takes the event's time after the filters have seen it.
            QMetaObject::invokeMethod(this, &PropertyNotifyWatch::finish, Qt::QueuedConnection);
        // Returning false lets the event go on to the toolkit, which is what takes its time.
        return false;
    }

private:
    void finish() {
        // Both the queued call and the fallback timer can arrive; the emptied callback marks the
        // first one as done.
        if (!m_then)
            return;
        qApp->removeNativeEventFilter(this);
        deleteLater();
        // The callback is emptied before it runs, so a finish reached again from inside it stops
        // at the guard.
        std::exchange(m_then, nullptr)();
    }

    xcb_window_t m_window;
    xcb_atom_t m_atom;
    std::function<void()> m_then;
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    // only_if_exists is 0, so the atom is created on first use.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request yields XCB_ATOM_NONE, which the caller treats the same as having no X11.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void withFreshX11UserTime(QWindow* window, std::function<void()> then) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const auto native = window ? xcb_window_t(window->winId()) : 0;
    const xcb_atom_t atom =
        connection && native ? internAtom(connection, "_TAVRIN_USER_TIME") : xcb_atom_t(XCB_ATOM_NONE);
    // Covers no X11 connection, no native window and a failed intern: the callback runs
    // synchronously.
    if (atom == XCB_ATOM_NONE) {
        then();
        return;
    }
    new PropertyNotifyWatch(native, atom, std::move(then));
    // Append mode with zero elements leaves the property's value unchanged but still makes the
    // server send PropertyNotify.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, atom, XCB_ATOM_STRING, 8, 0, nullptr);
    // Sends the request now rather than whenever the toolkit next flushes.
    xcb_flush(connection);
}

} // namespace tavrin
