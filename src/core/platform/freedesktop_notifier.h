#pragma once

#include "core/platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QHash>

namespace tavrin {

// Desktop notifications through the org.freedesktop.Notifications server on the session bus.
class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT

public:
    static inline const QString kServiceName = u"org.freedesktop.Notifications"_qs;
    static inline const QString kObjectPath = u"/org/freedesktop/Notifications"_qs;
    // The action a server invokes for a click on the notification itself.
    static inline const QString kDefaultActionKey = u"default"_qs;
    // Our own identifier travels as this hint, so the desktop and our logs can tell notifications apart.
    static inline const QString kIdHint = u"x-tavrin-id"_qs;
    static inline const QString kDesktopEntryHint = u"desktop-entry"_qs;

    explicit FreedesktopNotifier(QDBusConnection bus, QObject* parent = nullptr);

    // True when a notification server runs on the bus or the bus can start one.
    static bool serverAvailable(const QDBusConnection& bus);

    bool setUp(const QString& appName, QString* error) override;
    void show(DesktopNotification notification, FailureHandler onFailed) override;

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString& actionKey);
    void onNotificationClosed(uint serverId, uint reason);

private:
    QDBusConnection m_bus;
    QString m_appName;
    // Only notifications we sent answer clicks, and only while the server still shows them.
    QHash<uint, DesktopNotification> m_shown;
};

} // namespace tavrin
