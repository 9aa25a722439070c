/*
 * Starts a private Xvfb server and queries it over one XCB connection, seeing the windows the way
 * a window manager would. start must succeed before any other call, because every query uses the
 * connection it opens to the display the server reports. The private atom and property helpers
 * feed the public queries: mainWindow matches top-level windows by _NET_WM_PID, icon decodes
 * _NET_WM_ICON, and requestClose sends WM_DELETE_WINDOW. Each reply is released through ReplyPtr,
 * so early returns free it too.
 */
#include "xvfb_display.h"

#include <QStandardPaths>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XCB allocates its replies with malloc, so they are released with std::free rather than delete.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

XvfbDisplay::~XvfbDisplay() {
    // The client connection is closed first, then the server is stopped; a server still running
    // after 5 seconds is killed and waited for without a limit.
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

QString XvfbDisplay::start() {
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_qs);
    if (xvfb.isEmpty())
        return u"Xvfb is not installed"_qs;
    // The server picks a free display itself and prints its number: no race with other servers.
    m_server.start(xvfb, {u"-displayfd"_qs, u"1"_qs, u"-screen"_qs, u"0"_qs, u"1280x800x24"_qs,
                          u"-nolisten"_qs, u"tcp"_qs});
    if (!m_server.waitForStarted())
        return u"Xvfb did not start: "_qs + m_server.errorString();
    // -displayfd 1 makes the server write its display number to standard output, the channel read
    // here; only a complete line is read, and each wait allows 20 seconds.
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead(20000))
            return u"Xvfb printed no display: "_qs + QString::fromUtf8(m_server.readAllStandardError());
    }
    m_name = u':' + QString::fromUtf8(m_server.readLine()).trimmed();
    m_connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, so the error flag is the check.
    if (xcb_connection_has_error(m_connection))
        return u"cannot connect to "_qs + m_name;
    return {};
}

std::uint32_t XvfbDisplay::atom(const char* name) {
    // only_if_exists is 0, so the server creates a missing atom; XCB_ATOM_NONE comes back only
    // when no reply arrives.
    const auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

QByteArray XvfbDisplay::property(Window window, const char* name, std::uint32_t type) {
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom(name), type, 0, 1 << 24), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

XvfbDisplay::Window XvfbDisplay::mainWindow(qint64 pid) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // The pid must be exactly one 32-bit CARDINAL; a window with that pid but no WM_CLASS is
        // passed over, and the first match from the bottom of the stack wins.
        const QByteArray windowPid = property(children[i], "_NET_WM_PID", XCB_ATOM_CARDINAL);
        if (windowPid.size() != 4 || *reinterpret_cast<const std::uint32_t*>(windowPid.constData()) != pid)
            continue;
        if (!property(children[i], "WM_CLASS", XCB_ATOM_STRING).isEmpty())
            return children[i];
    }
    return 0;
}

bool XvfbDisplay::isViewable(Window window) {
    const auto attributes = owned(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

XvfbDisplay::Window XvfbDisplay::focusedWindow() {
    const auto reply =
        owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return reply ? reply->focus : 0;
}

bool XvfbDisplay::isAbove(Window a, Window b) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
    if (!tree)
        return false;
    // Children come bottom to top.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const xcb_window_t* end = children + xcb_query_tree_children_length(tree.get());
    const xcb_window_t* at = std::find(children, end, a);
    // b counts as below a only if it appears before a in the list; if a is not a top-level window,
    // or b does not come before it, the result is false.
    return at != end && std::find(children, at, b) != at;
}

void XvfbDisplay::requestClose(Window window) {
    // A 32-bit WM_PROTOCOLS client message naming WM_DELETE_WINDOW; an empty event mask delivers
    // it to the client that created the window, and the flush sends it now since no reply is
    // awaited.
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

QImage XvfbDisplay::icon(Window window, int size) {
    const QByteArray data = property(window, "_NET_WM_ICON", XCB_ATOM_CARDINAL);
    const auto* values = reinterpret_cast<const std::uint32_t*>(data.constData());
    const qsizetype count = data.size() / 4;
    // Width, height, then width x height ARGB pixels, for each size in turn.
    for (qsizetype at = 0; at + 2 <= count;) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        const qsizetype pixels = qsizetype(width) * height;
        if (at + 2 + pixels > count)
            break;
        if (width == size && height == size) {
            QImage image(size, size, QImage::Format_ARGB32);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    image.setPixel(x, y, values[at + 2 + y * size + x]);
            return image;
        }
        at += 2 + pixels;
    }
    return {};
}

XvfbDisplay::Window XvfbDisplay::showOtherWindow() {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const xcb_window_t window = xcb_generate_id(m_connection);
    // The window covers the 1280x800 screen, is raised to the top and takes the focus, which
    // reverts to the pointer's root window if that window goes away.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1280, 800, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(m_connection, window);
    const std::uint32_t top = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &top);
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    return window;
}
