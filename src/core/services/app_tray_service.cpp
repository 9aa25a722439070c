#include "core/services/app_tray_service.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <cstdlib>

namespace tavrin {

AppTrayService::AppTrayService(Availability trayAvailable, QObject* parent)
    : QObject(parent)
    , m_trayAvailable(std::move(trayAvailable)) {}

AppTrayService::~AppTrayService() {
    if (m_window)
        m_window->removeEventFilter(this);
}

bool AppTrayService::initialize() {
    if (m_initialized)
        return true;
    if (!m_trayAvailable()) {
        qDebug().noquote() << u"AppTrayService initialization error: the desktop offers no system tray"_qs;
        return false;
    }
    m_tray.setIcon(appIcon());
    m_tray.setToolTip(u"Tavrin"_qs);
    m_menu.clear();
    QAction* show = m_menu.addAction(u"Show Tavrin"_qs);
    show->setObjectName(u"show_window"_qs);
    connect(show, &QAction::triggered, this, &AppTrayService::showWindow);
    m_menu.addSeparator();
    QAction* exit = m_menu.addAction(u"Exit"_qs);
    exit->setObjectName(u"exit_app"_qs);
    connect(exit, &QAction::triggered, this, &AppTrayService::exitApp);
    m_tray.setContextMenu(&m_menu);
    connect(&m_tray, &QSystemTrayIcon::activated, this, &AppTrayService::onTrayActivated);
    m_tray.show();
    // Closing the window only hides it now; "Exit" ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_initialized = true;
    return true;
}

void AppTrayService::attachWindow(QWindow* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    window->showMaximized();
    window->requestActivate();
}

bool AppTrayService::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Close && m_initialized) {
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
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    if (!m_window->isVisible())
        m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void AppTrayService::exitApp() {
    if (m_window)
        m_window->removeEventFilter(this);
    m_tray.hide();
    if (!QCoreApplication::instance()) {
        qDebug().noquote() << u"Error exiting app: no application is running"_qs;
        std::exit(0);
    }
    QCoreApplication::quit();
}

QIcon AppTrayService::appIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFFDE6B48));
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        QPen wave(Qt::white, std::max(1.5, size / 14.0), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(wave);
        painter.setBrush(Qt::NoBrush);
        for (int line = 0; line < 3; ++line) {
            const double y = size * (0.36 + 0.14 * line);
            const double amplitude = size * 0.06;
            QPainterPath path(QPointF(size * 0.24, y));
            path.cubicTo(size * 0.38, y - amplitude * 2, size * 0.48, y + amplitude * 2, size * 0.62, y);
            path.cubicTo(size * 0.68, y - amplitude, size * 0.72, y - amplitude, size * 0.76, y);
            painter.drawPath(path);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace tavrin
