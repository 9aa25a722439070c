/*
 * Sends notifications to the session bus server with asynchronous Notify calls. It routes the
 * server's ActionInvoked and NotificationClosed signals back to the callbacks of the notification
 * they belong to. setUp checks the bus and the server and records the application name that show
 * sends. Each successful reply's server id becomes the key in m_shown. A close signal removes that
 * entry, so only open notifications reach their handlers.
 */
#include "core/platform/freedesktop_notifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace tavrin {

FreedesktopNotifier::FreedesktopNotifier(QDBusConnection bus, QObject* parent)
    : DesktopNotifier(parent)
    , m_bus(std::move(bus)) {
    // Subscribing through the well-known name means signals from any other sender are dropped.
    m_bus.connect(kServiceName, kObjectPath, kServiceName, u"ActionInvoked"_qs, this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kServiceName, kObjectPath, kServiceName, u"NotificationClosed"_qs, this,
                  SLOT(onNotificationClosed(uint, uint)));
}

bool FreedesktopNotifier::serverAvailable(const QDBusConnection& bus) {
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon)
        return false;
    return daemon->isServiceRegistered(kServiceName).value() ||
           daemon->activatableServiceNames().value().contains(kServiceName);
}

bool FreedesktopNotifier::setUp(const QString& appName, QString* error) {
    if (!m_bus.isConnected()) {
        *error = u"No session bus: "_qs + m_bus.lastError().message();
        return false;
    }
    if (!serverAvailable(m_bus)) {
        *error = u"No notification server on the session bus"_qs;
        return false;
    }
    m_appName = appName;
    return true;
}

void FreedesktopNotifier::show(DesktopNotification notification, FailureHandler onFailed) {
    QStringList actions;
    // Whenever there are actions, a "default" action is added under the first action's label, so a
    // click on the body calls onClick. The list is flat, with each key followed by its label.
    if (!notification.actions.isEmpty())
        actions << kDefaultActionKey << notification.actions.first().label;
    for (const NotificationAction& action : std::as_const(notification.actions))
        actions << action.key << action.label;
    QVariantMap hints{{kIdHint, notification.id}};
    // The desktop entry lets the server group our notifications and find our icon, named the same.
    const QString desktopEntry = QGuiApplication::desktopFileName();
    if (!desktopEntry.isEmpty())
        hints.insert(kDesktopEntryHint, desktopEntry);
    // Without a desktop entry, the icon name falls back to the lowercased application name.
    const QString icon = desktopEntry.isEmpty() ? m_appName.toLower() : desktopEntry;

    QDBusMessage call = QDBusMessage::createMethodCall(kServiceName, kObjectPath, kServiceName, u"Notify"_qs);
    // Replace id 0 asks for a new notification. Timeout -1 leaves the expiry to the server.
    call << m_appName << uint(0) << icon << notification.title << notification.body << actions << hints
         << int(-1);

    // The watcher is parented to this object and deleted once its reply has been handled.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, notification = std::move(notification), onFailed = std::move(onFailed)] {
                watcher->deleteLater();
                const QDBusPendingReply<uint> reply = *watcher;
                if (reply.isError()) {
                    if (onFailed)
                        onFailed(reply.error().message());
                    return;
                }
                // The notification is stored only after the server returns its id. A click
                // arriving before that finds nothing and is ignored.
                m_shown.insert(reply.value(), notification);
            });
}

void FreedesktopNotifier::onActionInvoked(uint serverId, const QString& actionKey) {
    const auto it = m_shown.constFind(serverId);
    if (it == m_shown.cend())
        return;
    // Copy first: a handler may show another notification and rehash the table.
    const DesktopNotification notification = *it; // NOLINT(performance-unnecessary-copy-initialization)
    if (actionKey == kDefaultActionKey) {
        if (notification.onClick)
            notification.onClick();
    } else if (notification.onActionClick) {
        notification.onActionClick(actionKey);
    }
}

void FreedesktopNotifier::onNotificationClosed(uint serverId, uint) {
    // The close reason is ignored; any close ends the notification's handlers.
    m_shown.remove(serverId);
}

} // namespace tavrin
