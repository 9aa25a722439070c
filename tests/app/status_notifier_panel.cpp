/*
 * Stands in for a desktop tray on a given D-Bus connection: it owns the status notifier watcher's
 * name, keeps the list of items that register and drops each when its bus name goes away, and asks
 * items for properties, icons and menus, activating them or clicking menu entries. start() must
 * succeed before any item can register, and every outgoing call blocks until its reply or
 * kCallTimeoutMs.
 */
#include "status_notifier_panel.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QtEndian>

namespace {

const QString kWatcherService = u"org.kde.StatusNotifierWatcher"_qs;
const QString kWatcherPath = u"/StatusNotifierWatcher"_qs;
const QString kItemPath = u"/StatusNotifierItem"_qs;
const QString kItemInterface = u"org.kde.StatusNotifierItem"_qs;
const QString kMenuInterface = u"com.canonical.dbusmenu"_qs;
// Each blocking call waits at most ten seconds, then comes back as an error reply.
constexpr int kCallTimeoutMs = 10000;

// The watcher's D-Bus side, exported on the panel's object: its properties read the panel's state,
// and the panel's itemRegistered and itemUnregistered go out as the watcher's signals.
class WatcherAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    explicit WatcherAdaptor(StatusNotifierPanel* panel)
        : QDBusAbstractAdaptor(panel)
        , m_panel(panel) {
        connect(panel, &StatusNotifierPanel::itemRegistered, this,
                &WatcherAdaptor::StatusNotifierItemRegistered);
        connect(panel, &StatusNotifierPanel::itemUnregistered, this,
                &WatcherAdaptor::StatusNotifierItemUnregistered);
    }

    QStringList registeredItems() const { return m_panel->items(); }
    // The panel is its own host.
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    // Qt fills the trailing QDBusMessage parameter with the incoming call and leaves it out of the
    // D-Bus signature.
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message) {
        // An item may give its object path only; the sender then names it.
        m_panel->registerItem(service.startsWith(u'/') ? message.service() : service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc names them _t1
    void StatusNotifierItemRegistered(const QString& service);
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc names them _t1
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

private:
    StatusNotifierPanel* m_panel;
};

QDBusMessage call(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments) {
    // Errors and timeouts come back as an error reply, so callers check the reply's type.
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

// One menu node of a GetLayout answer: (id, properties, children as variants of nodes).
void readMenuNode(const QDBusArgument& argument, int depth, QList<StatusNotifierPanel::MenuEntry>* entries) {
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    // Depth 0 is the root; only its direct children, at depth 1, become entries.
    if (depth == 1)
        entries->append({id, properties.value(u"label"_qs).toString(),
                         properties.value(u"type"_qs).toString() == u"separator",
                         properties.value(u"enabled"_qs, true).toBool()});
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        // At depth 1 children are still read, though not followed, so the array ends in the right
        // place and submenus add nothing.
        argument >> child;
        if (depth == 0)
            readMenuNode(child.variant().value<QDBusArgument>(), depth + 1, entries);
    }
    argument.endArray();
    argument.endStructure();
}

} // namespace

StatusNotifierPanel::StatusNotifierPanel(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // The adaptor is the panel's child and goes with it; nothing appears on the bus before
    // start().
    new WatcherAdaptor(this);
}

StatusNotifierPanel::~StatusNotifierPanel() {
    // Only a panel whose start() succeeded releases the name and the object.
    if (!m_owned)
        return;
    m_bus.unregisterService(kWatcherService);
    m_bus.unregisterObject(kWatcherPath);
}

QString StatusNotifierPanel::start() {
    if (!m_bus.registerObject(kWatcherPath, this, QDBusConnection::ExportAdaptors))
        return u"cannot export the watcher: "_qs + m_bus.lastError().message();
    if (!m_bus.registerService(kWatcherService))
        return u"cannot own the watcher's name: "_qs + m_bus.lastError().message();
    m_owned = true;
    return {};
}

void StatusNotifierPanel::registerItem(const QString& service) {
    // A repeated registration neither adds the item again nor emits the signal.
    if (m_items.contains(service))
        return;
    m_items.append(service);
    auto* watcher =
        new QDBusServiceWatcher(service, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this, watcher](const QString& gone) {
        // The watcher is deleted later, since it is still emitting the signal being handled.
        m_items.removeAll(gone);
        watcher->deleteLater();
        Q_EMIT itemUnregistered(gone);
    });
    // Emitted after the append, so a listener already finds the item in items().
    Q_EMIT itemRegistered(service);
}

QVariant StatusNotifierPanel::itemProperty(const QString& item, const QString& name) {
    const QDBusMessage reply = call(m_bus, item, kItemPath, u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs,
                                    {kItemInterface, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

QImage StatusNotifierPanel::iconPixmap(const QString& item, int size) {
    // a(iiay): width, height, ARGB32 in network byte order.
    const auto pixmaps = itemProperty(item, u"IconPixmap"_qs).value<QDBusArgument>();
    QImage found;
    pixmaps.beginArray();
    while (!pixmaps.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray bytes;
        pixmaps.beginStructure();
        pixmaps >> width >> height >> bytes;
        pixmaps.endStructure();
        // Only images of exactly size × size with a matching byte count are taken: for size 22
        // that is 22 × 22 × 4 = 1936 bytes.
        if (width != size || height != size || bytes.size() != qsizetype(width) * height * 4)
            continue;
        // When several pixmaps match, the last one wins.
        found = QImage(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                found.setPixel(x, y, qFromBigEndian<quint32>(bytes.constData() + (y * width + x) * 4));
    }
    pixmaps.endArray();
    // A null image when no pixmap matched.
    return found;
}

bool StatusNotifierPanel::activate(const QString& item) {
    return call(m_bus, item, kItemPath, kItemInterface, u"Activate"_qs, {0, 0}).type() ==
           QDBusMessage::ReplyMessage;
}

QString StatusNotifierPanel::menuPath(const QString& item) {
    // An empty path when the item has no Menu property or the call failed.
    return itemProperty(item, u"Menu"_qs).value<QDBusObjectPath>().path();
}

QList<StatusNotifierPanel::MenuEntry> StatusNotifierPanel::menu(const QString& item) {
    const QString path = menuPath(item);
    if (path.isEmpty())
        return {};
    // A panel tells the menu it is about to show it, then asks for the whole layout.
    call(m_bus, item, path, kMenuInterface, u"AboutToShow"_qs, {0});
    // GetLayout arguments: parent 0, depth -1 for the whole tree, and no property names, meaning
    // all properties.
    const QDBusMessage reply =
        call(m_bus, item, path, kMenuInterface, u"GetLayout"_qs, {0, -1, QStringList{}});
    // The reply holds the revision and the layout; only the layout is read.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {};
    QList<MenuEntry> entries;
    readMenuNode(reply.arguments().at(1).value<QDBusArgument>(), 0, &entries);
    return entries;
}

bool StatusNotifierPanel::click(const QString& item, const QString& label) {
    // The first entry whose label matches exactly is clicked.
    for (const MenuEntry& entry : menu(item)) {
        if (entry.label != label)
            continue;
        // The menu path is asked for again; Event takes the entry id, the event name, a variant
        // payload and a uint timestamp.
        const QDBusMessage reply = call(m_bus, item, menuPath(item), kMenuInterface, u"Event"_qs,
                                        {entry.id, u"clicked"_qs, QVariant::fromValue(QDBusVariant(0)), 0u});
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    // False when no entry has the label or the menu could not be read.
    return false;
}

#include "status_notifier_panel.moc"
