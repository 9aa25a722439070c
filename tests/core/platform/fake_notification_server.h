#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A minimal org.freedesktop.Notifications server that records what it was asked to show and lets the
// test play the user's part.
class FakeNotificationServer : public QObject {
    Q_OBJECT

public:
    struct Notification {
        uint id = 0;
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    explicit FakeNotificationServer(QDBusConnection bus);
    ~FakeNotificationServer() override;

    // Claims the well-known name; false if the bus refused.
    bool publish();

    const QList<Notification>& received() const { return m_received; }

    void invokeAction(uint id, const QString& actionKey);
    void close(uint id);

    uint notify(Notification notification);

private:
    QDBusConnection m_bus;
    QList<Notification> m_received;
    uint m_nextId = 1;
};
