#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

// An X server of the test's own (Xvfb) and what a window manager or a person sees of the windows on
// it: which are shown, which has the focus, what is on top, their icons; and the close button.
class XvfbDisplay {
public:
    using Window = std::uint32_t;

    XvfbDisplay() = default;
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;
    ~XvfbDisplay();

    // Empty on success, else why the server could not be started.
    QString start();

    // ":N", for DISPLAY.
    QString name() const { return m_name; }

    // The main window of a process: a top-level window with its pid and a window class; 0 if none.
    Window mainWindow(qint64 pid);
    bool isViewable(Window window);
    Window focusedWindow();
    // Whether a is stacked above b among the top-level windows.
    bool isAbove(Window a, Window b);
    // What a window manager does for the close button: ask the client to close the window.
    void requestClose(Window window);
    // The window's icon at one of the sizes it offers; null if it has none at that size.
    QImage icon(Window window, int size);

    // A window of another program, shown and holding the focus.
    Window showOtherWindow();

private:
    std::uint32_t atom(const char* name);
    QByteArray property(Window window, const char* name, std::uint32_t type);

    QProcess m_server;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
};
