#pragma once

#include "core/platform/desktop_notifier.h"

#include <QPointer>

class QSystemTrayIcon;

namespace tavrin {

// Notifications as balloon messages of our own tray icon, where no notification server exists.
// A balloon has no buttons: a click on it stands for every action.
class TrayMessageNotifier final : public DesktopNotifier {
    Q_OBJECT

public:
    explicit TrayMessageNotifier(QSystemTrayIcon* tray, QObject* parent = nullptr);

    bool setUp(const QString& appName, QString* error) override;
    void show(DesktopNotification notification, FailureHandler onFailed) override;

private:
    QString unavailableReason() const;

    QPointer<QSystemTrayIcon> m_tray;
    // The tray reports clicks without saying which message: only the latest one is live.
    std::function<void()> m_onClick;
};

} // namespace tavrin
