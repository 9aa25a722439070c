#pragma once

#include "core/platform/desktop_notifier.h"

#include <QPointer>

#include <functional>

class QSystemTrayIcon;

namespace tavrin {

// Notifications as balloon messages of our own tray icon, where no notification server exists.
// A balloon has no buttons: a click on it stands for every action.
class TrayMessageNotifier final : public DesktopNotifier {
    Q_OBJECT

public:
    // The tray icon is asked for at each message: it may come up after the notifier, or go.
    using TrayProvider = std::function<QSystemTrayIcon*()>;

    explicit TrayMessageNotifier(TrayProvider tray, QObject* parent = nullptr);

    bool setUp(const QString& appName, QString* error) override;
    void show(DesktopNotification notification, FailureHandler onFailed) override;

private:
    static QString unavailableReason(QSystemTrayIcon* tray);
    QSystemTrayIcon* tray();

    TrayProvider m_trayProvider;
    QPointer<QSystemTrayIcon> m_connectedTray;
    // The tray reports clicks without saying which message: only the latest one is live.
    std::function<void()> m_onClick;
};

} // namespace tavrin
