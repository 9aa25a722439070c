/*
 * Wraps a DesktopNotifier. initialize registers the app name once, and showNotification retries
 * that registration if it has not succeeded yet. It then hands a notification with a fresh UUID
 * and its handlers to the notifier, and logs failures through a callback.
 * showTimerFinishedNotification builds the one-button timer notification, where both the click and
 * the Confirm button lead to notificationConfirmed.
 */
#include "core/services/app_notification_service.h"

#include <QDebug>
#include <QUuid>

namespace tavrin {

namespace {
const QString kNoNotifier = u"No desktop notifier"_qs;
}

AppNotificationService::AppNotificationService(std::unique_ptr<DesktopNotifier> notifier, QObject* parent)
    : QObject(parent)
    , m_notifier(std::move(notifier)) {}

bool AppNotificationService::initialize() {
    if (m_initialized)
        return true;
    // Preset so that a missing notifier, or a setUp that fails without writing an error, still
    // logs a reason.
    QString error = kNoNotifier;
    if (!m_notifier || !m_notifier->setUp(kAppName, &error)) {
        qDebug().noquote() << u"[AppNotificationService] Failed to initialize notifications: "_qs + error;
        return false;
    }
    m_initialized = true;
    return true;
}

QString AppNotificationService::showNotification(const QString& title, const QString& body,
                                                 QList<NotificationAction> actions,
                                                 std::function<void()> onClick,
                                                 std::function<void(const QString&)> onActionClick) {
    const auto logFailure = [](const QString& error) {
        qDebug().noquote() << u"[AppNotificationService] Failed to show notification: "_qs + error;
    };
    // A failed set-up is logged by initialize(); the attempt to show goes on and reports its own failure.
    if (!m_initialized)
        initialize();
    // The id is returned even when showing fails, so callers always get a value.
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!m_notifier) {
        logFailure(kNoNotifier);
        return id;
    }
    // Failures the notifier reports, now or later, go to the same log line through logFailure.
    m_notifier->show({id, title, body, std::move(actions), std::move(onClick), std::move(onActionClick)},
                     logFailure);
    return id;
}

QString AppNotificationService::showTimerFinishedNotification(const QString& title, const QString& body) {
    // The notifier holding these handlers is ours, so they never run after we are gone.
    const auto confirm = [this] { Q_EMIT notificationConfirmed(); };
    return showNotification(title, body, {{kConfirmActionKey, u"Confirm"_qs}}, confirm,
                            [confirm](const QString& actionKey) {
                                // Any other action key is ignored.
                                if (actionKey == kConfirmActionKey)
                                    confirm();
                            });
}

} // namespace tavrin
