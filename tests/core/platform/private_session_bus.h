#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A dbus-daemon of the test's own, so that tests never touch the desktop's session bus. It activates
// no services: what runs on it is what the test put there.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus();

    // Empty on success, else why the bus could not be started.
    QString start();

    QString address() const { return m_address; }

    // A fresh connection under its own name; closed when the bus goes.
    QDBusConnection connect(const QString& name);

    // Environment for a child process that should use this bus as its session bus.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connectionNames;
};

// A QDBusConnection that never connected: what a desktop without a session bus gives us.
QDBusConnection unreachableBus();
