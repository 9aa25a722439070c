#pragma once

#include <QDBusConnection>
#include <QObject>

namespace tavrin {

// Whether the desktop shows tray icons now, and word when one turns up later.
class TrayHost : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    // A tray appeared after start; the icon can be set up now.
    void appeared();
};

// Desktop panels on Linux host tray icons as StatusNotifierItems: a watcher on the session bus keeps the
// list and a host (the panel) shows them. A tray exists when the watcher reports a host.
class StatusNotifierTrayHost final : public TrayHost {
    Q_OBJECT

public:
    static inline const QString kWatcherService = u"org.kde.StatusNotifierWatcher"_qs;
    static inline const QString kWatcherPath = u"/StatusNotifierWatcher"_qs;

    explicit StatusNotifierTrayHost(QDBusConnection bus, QObject* parent = nullptr);

    bool isAvailable() const override;

private Q_SLOTS:
    void onHostRegistered();

private:
    QDBusConnection m_bus;
};

// Where the toolkit's own check is the only one: it never reports a tray that comes later.
class ToolkitTrayHost final : public TrayHost {
    Q_OBJECT

public:
    using TrayHost::TrayHost;

    bool isAvailable() const override;
};

} // namespace tavrin
