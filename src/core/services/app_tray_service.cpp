/*
 * Builds the tray menu in the constructor, but creates the tray icon only in initialize, and only
 * if trayAvailable reports a tray. From then on, closing the attached window hides it instead of
 * closing it. attachWindow installs this object as the window's event filter and hands the window
 * to WindowPlacement, which shows it. showWindow is reached from the menu or from a click or
 * double click on the icon. It restores, shows and raises the window, then asks for focus only
 * once withFreshX11UserTime has a fresh timestamp. exitApp removes the filter and the icon before
 * quitting.
 */
#include "core/services/app_tray_service.h"

#include "core/platform/x11_user_time.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>

namespace tavrin {

namespace {
const QString kPlay = u"Play"_qs;
const QString kPause = u"Pause"_qs;
} // namespace

AppTrayService::AppTrayService(QIcon icon, Availability trayAvailable, QSettings* settings, QObject* parent)
    : QObject(parent)
    , m_icon(std::move(icon))
    , m_trayAvailable(std::move(trayAvailable))
    , m_placement(settings) {
    // The object names let the actions be looked up by name, for example with findChild.
    m_playPause = m_menu.addAction(kPlay);
    m_playPause->setObjectName(u"play_pause"_qs);
    connect(m_playPause, &QAction::triggered, this, &AppTrayService::playPauseRequested);
    m_menu.addSeparator();
    QAction* show = m_menu.addAction(u"Show Tavrin"_qs);
    show->setObjectName(u"show_window"_qs);
    connect(show, &QAction::triggered, this, &AppTrayService::showWindow);
    m_menu.addSeparator();
    QAction* exit = m_menu.addAction(u"Exit"_qs);
    exit->setObjectName(u"exit_app"_qs);
    connect(exit, &QAction::triggered, this, &AppTrayService::exitApp);
}

AppTrayService::~AppTrayService() {
    if (m_window)
        m_window->removeEventFilter(this);
}

bool AppTrayService::initialize() {
    if (m_initialized)
        return true;
    // Nothing is built and m_initialized stays false, so a later call can still succeed.
    if (!m_trayAvailable()) {
        qDebug().noquote() << u"AppTrayService initialization error: the desktop offers no system tray"_qs;
        return false;
    }
    m_tray = std::make_unique<QSystemTrayIcon>(m_icon);
    m_tray->setToolTip(u"Tavrin"_qs);
    m_tray->setContextMenu(&m_menu);
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, &AppTrayService::onTrayActivated);
    m_tray->show();
    // Closing the window only hides it now; "Exit" ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_initialized = true;
    return true;
}

void AppTrayService::attachWindow(QWindow* window) {
    // The filter is removed from the previous window so that it no longer swallows that window's
    // Close.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    m_placement.attach(window);
    m_placement.show();
    window->requestActivate();
}

void AppTrayService::setPlaying(bool playing) {
    m_playPause->setText(playing ? kPause : kPlay);
}

bool AppTrayService::eventFilter(QObject* watched, QEvent* event) {
    // This applies only while a tray exists; without one, Close goes through and the program ends
    // as usual.
    if (watched == m_window && event->type() == QEvent::Close && m_initialized) {
        // Ignoring the event as well as returning true keeps the window from closing.
        event->ignore();
        m_window->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AppTrayService::onTrayActivated(QSystemTrayIcon::ActivationReason reason) {
    // The context menu pops up by itself on a right click.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        showWindow();
}

void AppTrayService::showWindow() {
    if (!m_window) {
        qDebug().noquote() << u"Error showing window: there is no window"_qs;
        return;
    }
    // Only the minimised flag is cleared, so a maximised state survives.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    // A hidden window is shown through the placement, as in attachWindow.
    if (!m_window->isVisible())
        m_placement.show();
    m_window->raise();
    // The window is captured as a QPointer, so nothing is activated if the window is gone by the
    // time the callback runs.
    withFreshX11UserTime(m_window, [window = m_window] {
        if (window)
            window->requestActivate();
    });
}

void AppTrayService::exitApp() {
    // Once the filter is removed, any Close from here on closes the window instead of hiding it.
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_tray)
        m_tray->hide();
    // Without an application object there is no event loop to leave, so the process exits
    // directly.
    if (!QCoreApplication::instance()) {
        qDebug().noquote() << u"Error exiting app: no application is running"_qs;
        std::exit(0);
    }
    QCoreApplication::quit();
}

} // namespace tavrin
