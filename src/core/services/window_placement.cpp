/*
 * Keeps the main window's maximised flag and its normal (unmaximised) geometry. attach() loads
 * both from QSettings onto a QWindow and connects the window's move, resize and state signals to
 * follow(), which keeps the members current. show() applies them and save() writes them back, so
 * attach() must come first.
 */
#include "core/services/window_placement.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>

namespace tavrin {

namespace {

// True when any part of the rectangle overlaps some screen's available area, so a window half off
// an edge still counts; with no screens it is false.
bool isOnAScreen(const QRect& geometry) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [&geometry](const QScreen* screen) {
        return screen->availableGeometry().intersects(geometry);
    });
}

} // namespace

WindowPlacement::WindowPlacement(QSettings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings) {}

void WindowPlacement::attach(QWindow* window) {
    // Drops every connection from the previous window, so its signals no longer reach follow().
    if (m_window)
        m_window->disconnect(this);
    m_window = window;
    if (!window)
        return;
    if (m_settings && m_settings->contains(kGeometryKey)) {
        const QRect saved = m_settings->value(kGeometryKey).toRect();
        // A rejected geometry leaves both members as they were, which is maximised by default.
        if (saved.isValid() && isOnAScreen(saved)) {
            m_normalGeometry = saved;
            m_maximized = m_settings->value(kMaximizedKey, true).toBool();
        } else {
            qDebug().noquote() << u"[WindowPlacement] The saved window geometry lies off every screen; "
                                  u"using the default"_qs;
        }
    }
    // With nothing saved, the window's own geometry becomes the normal one, so save() has a valid
    // rectangle to write.
    if (m_normalGeometry.isValid())
        window->setGeometry(m_normalGeometry);
    else
        m_normalGeometry = window->geometry();
    window->setWindowStates(m_maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, this, &WindowPlacement::follow);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlacement::follow);
}

void WindowPlacement::show() {
    if (!m_window)
        return;
    // show() would put a maximised window back to its normal size on desktops that open windows normal.
    if (m_maximized) {
        m_window->showMaximized();
    } else {
        // Placed after the state: leaving another state may put back a size of the platform's own.
        const QRect geometry = m_normalGeometry;
        // m_normalGeometry was copied above because showNormal() can emit geometry changes, and
        // follow() would record them over it.
        m_window->showNormal();
        m_window->setGeometry(geometry);
    }
}

void WindowPlacement::save() const {
    if (!m_settings || !m_normalGeometry.isValid())
        return;
    m_settings->setValue(kGeometryKey, m_normalGeometry);
    m_settings->setValue(kMaximizedKey, m_maximized);
}

void WindowPlacement::follow() {
    // Hidden or minimised, the window keeps the placement it had when last seen.
    if (!m_window->isVisible() || (m_window->windowStates() & Qt::WindowMinimized))
        return;
    // Full screen counts as maximised. Geometry is recorded only in the no-state case, so a
    // maximised size never replaces the normal one.
    m_maximized = m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (m_window->windowStates() == Qt::WindowNoState)
        m_normalGeometry = m_window->geometry();
}

} // namespace tavrin
