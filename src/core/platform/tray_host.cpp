#include "core/platform/tray_host.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QSystemTrayIcon>

namespace tavrin {

namespace {
// Asked on the UI thread at start: a watcher that hangs must not hold the window back for long.
constexpr int kWatcherTimeoutMs = 2000;
} // namespace

StatusNotifierTrayHost::StatusNotifierTrayHost(QDBusConnection bus, QObject* parent)
    : TrayHost(parent)
    , m_bus(std::move(bus)) {
    // A panel that starts after us brings the watcher up (which may already know a host), or registers
    // its host with a watcher that was already there.
    auto* watcher =
        new QDBusServiceWatcher(kWatcherService, m_bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &StatusNotifierTrayHost::onHostRegistered);
    m_bus.connect(kWatcherService, kWatcherPath, kWatcherService, u"StatusNotifierHostRegistered"_qs, this,
                  SLOT(onHostRegistered()));
}

bool StatusNotifierTrayHost::isAvailable() const {
    QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!daemon || !daemon->isServiceRegistered(kWatcherService).value())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs);
    get << kWatcherService << u"IsStatusNotifierHostRegistered"_qs;
    const QDBusReply<QDBusVariant> reply = m_bus.call(get, QDBus::Block, kWatcherTimeoutMs);
    return reply.isValid() && reply.value().variant().toBool();
}

void StatusNotifierTrayHost::onHostRegistered() {
    if (isAvailable())
        Q_EMIT appeared();
}

bool ToolkitTrayHost::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace tavrin
