#pragma once

#include "core/services/window_placement.h"
#include <QIcon>
#include <QMenu>

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QWindow;

namespace tavrin {

// Ties the main window to the tray: the window opens as it was left (maximised the first time), closing
// it hides it while the sound plays on and showing it brings it back as it was, and the tray's menu plays or
// pauses the mix, brings the window back or ends the program. Without a tray, closing the window ends the
// program as usual.
class AppTrayService : public QObject {
    Q_OBJECT

public:
    using Availability = std::function<bool()>;

    // settings keep the window's placement across starts; none: it is kept for this run only.
    AppTrayService(QIcon icon, Availability trayAvailable, QSettings* settings = nullptr,
                   QObject* parent = nullptr);
    ~AppTrayService() override;

    // Tray icon, tooltip and menu. False (logged) while the desktop has no tray; called again when a
    // tray turns up later.
    bool initialize();
    bool isInitialized() const { return m_initialized; }

    // The main window, once it exists: shown as it was left and focused, and hidden instead of closed.
    void attachWindow(QWindow* window);
    // Keeps the window's placement for the next start.
    void saveWindowPlacement() const { m_placement.save(); }

    void showWindow();
    void exitApp();

    // Whether the mix plays, so that the menu offers the other.
    void setPlaying(bool playing);

    // Made by initialize(): the toolkit decides once, when the icon is made, how it reaches the desktop.
    QSystemTrayIcon* trayIcon() { return m_tray.get(); }
    QMenu* trayMenu() { return &m_menu; }

Q_SIGNALS:
    void playPauseRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);

    QIcon m_icon;
    Availability m_trayAvailable;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QMenu m_menu;
    QAction* m_playPause;
    QPointer<QWindow> m_window;
    WindowPlacement m_placement;
    bool m_initialized = false;
};

} // namespace tavrin
