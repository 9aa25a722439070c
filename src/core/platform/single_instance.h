#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace tavrin {

// One running copy per desktop session. The first start owns the app id as its name on the session bus
// and answers org.freedesktop.Application.Activate and Open; a later start finds the name taken, asks the
// owner to come forward and ends. Without a session bus every start runs on its own.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    static inline const QString kInterface = u"org.freedesktop.Application"_qs;
    // The desktop's launch token travels under this key, so the running window may take the focus.
    static inline const QString kActivationTokenKey = u"activation-token"_qs;

    enum class Role { primary, secondary };

    SingleInstance(QDBusConnection bus, QString appId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Primary when the name is now ours or there is no bus to share; secondary when another process
    // owns it.
    Role claim();
    // Gives the name up: a start from now on runs as the primary, though this process has not ended.
    void release();

    // From a secondary start: asks the running copy to show its window. False, with the reason, when it
    // does not answer.
    bool activateRunning(const QVariantMap& platformData, QString* error);
    // From a secondary start: hands the links it was started with to the running copy, which shows its
    // window. False, with the reason, when it does not answer.
    bool openInRunning(const QStringList& uris, const QVariantMap& platformData, QString* error);

    // The object path that goes with an app id: com.example.App lives at /com/example/App.
    static QString objectPath(const QString& appId);

Q_SIGNALS:
    // Another start asked for the window.
    void activationRequested(const QVariantMap& platformData);
    // Another start was given links to open; they are as the desktop passed them, not checked.
    void openRequested(const QStringList& uris, const QVariantMap& platformData);

private:
    bool callRunning(const QString& method, const QVariantList& arguments, QString* error);

    QDBusConnection m_bus;
    QString m_appId;
    bool m_owned = false;
};

} // namespace tavrin
