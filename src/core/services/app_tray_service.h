#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QWindow;

namespace tavrin {

// Ties the main window to the tray: the window opens maximised, closing it hides it while the sound
// plays on, and the tray's menu brings it back or ends the program. Without a tray, closing the
// window ends the program as usual.
class AppTrayService : public QObject {
    Q_OBJECT

public:
    using Availability = std::function<bool()>;

    explicit AppTrayService(Availability trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable,
                            QObject* parent = nullptr);
    ~AppTrayService() override;

    // Tray icon, tooltip and menu. False (logged) when the desktop has no tray.
    bool initialize();
    bool isInitialized() const { return m_initialized; }

    // The main window, once it exists: shown maximised and focused, and hidden instead of closed.
    void attachWindow(QWindow* window);

    void showWindow();
    void exitApp();

    // Exists before initialize(); shown only once the tray is set up.
    QSystemTrayIcon* trayIcon() { return &m_tray; }
    QMenu* trayMenu() { return &m_menu; }

    // The tray icon, drawn here: an accent disc with three sound waves.
    static QIcon appIcon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);

    Availability m_trayAvailable;
    QSystemTrayIcon m_tray;
    QMenu m_menu;
    QPointer<QWindow> m_window;
    bool m_initialized = false;
};

} // namespace tavrin
