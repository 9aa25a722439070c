/*
 * Serves the freedesktop notifications interface on a given D-Bus connection so tests can stand in
 * for a desktop. A private adaptor, created as the server's child, exports the D-Bus methods and
 * signals and forwards Notify and CloseNotification to the server. The server stores each Notify
 * request under a fresh id. Test code plays the user by calling invokeAction or close, which emit
 * the matching D-Bus signals through that adaptor. publish must be called after construction to
 * register the object and claim the name, and the destructor drops both.
 */
#include "fake_notification_server.h"

#include <QDBusAbstractAdaptor>

namespace {

const QString kService = u"org.freedesktop.Notifications"_qs;
const QString kPath = u"/org/freedesktop/Notifications"_qs;

class NotificationsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit NotificationsAdaptor(FakeNotificationServer* server)
        : QDBusAbstractAdaptor(server)
        , m_server(server) {}

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int expireTimeout) {
        // The leading 0 fills the id field, and notify overwrites it with the next counter value.
        return m_server->notify(
            {0, appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    }

    QStringList GetCapabilities() { return {u"actions"_qs, u"body"_qs}; }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = u"Tavrin tests"_qs;
        version = u"1"_qs;
        specVersion = u"1.2"_qs;
        return u"fake-notifications"_qs;
    }

    void CloseNotification(uint id) { m_server->close(id); }

Q_SIGNALS:
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc names them _t1, _t2
    void ActionInvoked(uint id, const QString& actionKey);
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc names them _t1, _t2
    void NotificationClosed(uint id, uint reason);

private:
    FakeNotificationServer* m_server;
};

// The adaptor is created without being stored, so it is found by type among the server's children;
// the constructor makes sure one exists.
NotificationsAdaptor* adaptorOf(FakeNotificationServer* server) {
    return server->findChild<NotificationsAdaptor*>();
}

} // namespace

FakeNotificationServer::FakeNotificationServer(QDBusConnection bus)
    : m_bus(std::move(bus)) {
    // Parenting to the server keeps the adaptor alive, and it is what lets ExportAdaptors find it
    // when publish registers the object.
    new NotificationsAdaptor(this);
}

FakeNotificationServer::~FakeNotificationServer() {
    m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
}

bool FakeNotificationServer::publish() {
    // The object path is registered before the name is claimed, so a client that sees the name can
    // already reach the path; if registration fails, no name is requested.
    return m_bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors) &&
           m_bus.registerService(kService);
}

uint FakeNotificationServer::notify(Notification notification) {
    // Ids start at 1 and rise by one per call, so the first request gets 1 and the second 2;
    // replacesId is recorded but plays no part in choosing the id.
    notification.id = m_nextId++;
    m_received.append(notification);
    return notification.id;
}

void FakeNotificationServer::invokeAction(uint id, const QString& actionKey) {
    Q_EMIT adaptorOf(this)->ActionInvoked(id, actionKey);
}

void FakeNotificationServer::close(uint id) {
    // Reason 3: closed by a call to CloseNotification, which is what the test stands for here.
    Q_EMIT adaptorOf(this)->NotificationClosed(id, 3);
}

#include "fake_notification_server.moc"
