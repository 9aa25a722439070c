/*
 * Shows notifications as balloon messages on whatever tray icon the provider returns at that
 * moment, and routes a click on a balloon to the click handler of the latest notification.
 */
#include "core/platform/tray_message_notifier.h"

#include <QSystemTrayIcon>

namespace tavrin {

TrayMessageNotifier::TrayMessageNotifier(TrayProvider tray, QObject* parent)
    : DesktopNotifier(parent)
    , m_trayProvider(std::move(tray)) {}

QSystemTrayIcon* TrayMessageNotifier::tray() {
    QSystemTrayIcon* current = m_trayProvider ? m_trayProvider() : nullptr;
    // The click connection is made once per icon; a different icon from the provider gets its own
    // connection.
    if (current && current != m_connectedTray) {
        m_connectedTray = current;
        connect(current, &QSystemTrayIcon::messageClicked, this, [this] {
            // Taken out before it is called, so a second click on the same balloon does nothing.
            const auto onClick = std::exchange(m_onClick, nullptr);
            if (onClick)
                onClick();
        });
    }
    return current;
}

QString TrayMessageNotifier::unavailableReason(QSystemTrayIcon* tray) {
    if (!tray)
        return u"No tray icon to show messages on"_qs;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return u"No system tray available"_qs;
    if (!QSystemTrayIcon::supportsMessages())
        return u"The system tray shows no messages"_qs;
    return {};
}

bool TrayMessageNotifier::setUp(const QString&, QString* error) {
    *error = unavailableReason(tray());
    return error->isEmpty();
}

void TrayMessageNotifier::show(DesktopNotification notification, FailureHandler onFailed) {
    QSystemTrayIcon* current = tray();
    if (const QString reason = unavailableReason(current); !reason.isEmpty()) {
        if (onFailed)
            onFailed(reason);
        return;
    }
    // Replaces any earlier handler, so a click now reaches only this notification.
    m_onClick = std::move(notification.onClick);
    current->showMessage(notification.title, notification.body, QSystemTrayIcon::Information);
}

} // namespace tavrin
