#pragma once

#include "core/platform/desktop_notifier.h"

#include <QObject>

#include <memory>

namespace tavrin {

// Shows the desktop notifications that ending timers raise, and reports when the user acts on one.
class AppNotificationService : public QObject {
    Q_OBJECT

public:
    static inline const QString kAppName = u"Tavrin"_qs;
    static inline const QString kConfirmActionKey = u"confirm"_qs;

    explicit AppNotificationService(std::unique_ptr<DesktopNotifier> notifier, QObject* parent = nullptr);

    // Registers with the desktop notifier once; a failure is logged and tried again before the next
    // notification.
    bool initialize();
    bool isInitialized() const { return m_initialized; }

    // Shows one notification under a fresh random identifier, which it returns. Failures are logged.
    QString showNotification(const QString& title, const QString& body, QList<NotificationAction> actions,
                             std::function<void()> onClick,
                             std::function<void(const QString& actionKey)> onActionClick);

    // The notification of an ended timer: one "Confirm" button; the button and a click on the
    // notification both emit notificationConfirmed().
    QString showTimerFinishedNotification(const QString& title, const QString& body);

Q_SIGNALS:
    void notificationConfirmed();

private:
    std::unique_ptr<DesktopNotifier> m_notifier;
    bool m_initialized = false;
};

} // namespace tavrin
