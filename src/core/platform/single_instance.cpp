/*
 * Keeps one copy running per session over D-Bus. claim() exports an ApplicationAdaptor object,
 * then tries to own the app id. On the owning side the adaptor turns incoming Activate and Open
 * calls into SingleInstance signals; a start that lost calls those same methods on the owner
 * through callRunning. release(), which the destructor also runs, gives up the name and the object
 * only after claim() took them.
 */
#include "core/platform/single_instance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>

namespace tavrin {

namespace {

// A launcher waits on this answer; a running copy that takes longer is taken for hung.
constexpr int kAnswerTimeoutMs = 5000;

class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(SingleInstance* owner)
        : QDBusAbstractAdaptor(owner)
        , m_owner(owner) {}

public Q_SLOTS:
    void Activate(const QVariantMap& platformData) { Q_EMIT m_owner->activationRequested(platformData); }
    void Open(const QStringList& uris, const QVariantMap& platformData) {
        Q_EMIT m_owner->openRequested(uris, platformData);
    }

private:
    SingleInstance* m_owner;
};

void log(const QString& line) {
    qDebug().noquote() << u"[SingleInstance] "_qs + line;
}

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString appId, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_appId(std::move(appId)) {
    new ApplicationAdaptor(this);
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    if (!m_owned)
        return;
    // Cleared first, so a second release(), such as the destructor's after an explicit one, does
    // nothing.
    m_owned = false;
    m_bus.unregisterService(m_appId);
    m_bus.unregisterObject(objectPath(m_appId));
}

QString SingleInstance::objectPath(const QString& appId) {
    // Object paths allow neither dots nor dashes, so dots become slashes and dashes underscores:
    // org.my-app.Mix gives /org/my_app/Mix.
    return u'/' + QString(appId).replace(u'.', u'/').replace(u'-', u'_');
}

SingleInstance::Role SingleInstance::claim() {
    QDBusConnectionInterface* daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    if (!daemon)
        return Role::primary;
    // The object first, so that a start racing this one finds it the moment the name is ours.
    if (!m_bus.registerObject(objectPath(m_appId), this, QDBusConnection::ExportAdaptors)) {
        log(u"Could not export the application object: "_qs + m_bus.lastError().message());
        return Role::primary;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = daemon->registerService(
        m_appId, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_owned = true;
        return Role::primary;
    }
    // The object is withdrawn on every outcome except ownership, so only the owner answers at that
    // path.
    m_bus.unregisterObject(objectPath(m_appId));
    // A valid reply means another process holds the name. An invalid one is a bus error, and this
    // start then runs as primary, so that a copy still runs.
    if (reply.isValid())
        return Role::secondary;
    log(u"Could not claim "_qs + m_appId + u": "_qs + reply.error().message());
    return Role::primary;
}

bool SingleInstance::activateRunning(const QVariantMap& platformData, QString* error) {
    return callRunning(u"Activate"_qs, {platformData}, error);
}

bool SingleInstance::openInRunning(const QStringList& uris, const QVariantMap& platformData, QString* error) {
    return callRunning(u"Open"_qs, {uris, platformData}, error);
}

bool SingleInstance::callRunning(const QString& method, const QVariantList& arguments, QString* error) {
    QDBusMessage call = QDBusMessage::createMethodCall(m_appId, objectPath(m_appId), kInterface, method);
    call.setArguments(arguments);
    // Waits at most kAnswerTimeoutMs; any reply other than a method return, a timeout included,
    // counts as failure, with its error text.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    *error = reply.errorMessage();
    return false;
}

} // namespace tavrin

#include "single_instance.moc"
