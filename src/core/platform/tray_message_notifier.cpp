#include "core/platform/tray_message_notifier.h"

#include <QSystemTrayIcon>

namespace tavrin {

TrayMessageNotifier::TrayMessageNotifier(QSystemTrayIcon* tray, QObject* parent)
    : DesktopNotifier(parent)
    , m_tray(tray) {
    if (!m_tray)
        return;
    connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
        const auto onClick = std::exchange(m_onClick, nullptr);
        if (onClick)
            onClick();
    });
}

QString TrayMessageNotifier::unavailableReason() const {
    if (!m_tray)
        return u"No tray icon to show messages on"_qs;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return u"No system tray available"_qs;
    if (!QSystemTrayIcon::supportsMessages())
        return u"The system tray shows no messages"_qs;
    return {};
}

bool TrayMessageNotifier::setUp(const QString&, QString* error) {
    *error = unavailableReason();
    return error->isEmpty();
}

void TrayMessageNotifier::show(DesktopNotification notification, FailureHandler onFailed) {
    if (const QString reason = unavailableReason(); !reason.isEmpty()) {
        if (onFailed)
            onFailed(reason);
        return;
    }
    m_onClick = std::move(notification.onClick);
    m_tray->showMessage(notification.title, notification.body, QSystemTrayIcon::Information);
}

} // namespace tavrin
