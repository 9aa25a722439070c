/*
 * Starts a dbus-daemon in session mode with a configuration written into a temporary directory,
 * and keeps the address the daemon prints. It hands out named connections to that address and an
 * environment for child processes. start must succeed before connect or environment are useful,
 * since both use the stored address. The destructor closes every named connection before it kills
 * the daemon. unreachableBus connects to a socket path that does not exist.
 */
#include "private_session_bus.h"

#include <QFile>
#include <QStandardPaths>

PrivateSessionBus::~PrivateSessionBus() {
    // Named connections stay in Qt's global registry until they are disconnected, so they are
    // dropped here before the daemon goes away.
    for (const QString& name : std::as_const(m_connectionNames))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

QString PrivateSessionBus::start() {
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_qs);
    if (daemon.isEmpty())
        return u"dbus-daemon is not installed"_qs;
    if (!m_dir.isValid())
        return u"no temporary directory"_qs;

    const QString configPath = m_dir.filePath(u"session.conf"_qs);
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return u"cannot write the bus configuration"_qs;
    // The listen address puts the socket inside the temporary directory, so each run gets its own
    // socket and it is removed along with the directory.
    config.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig>\n"
                       "  <type>session</type>\n"
                       "  <listen>unix:dir=%1</listen>\n"
                       "  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n"
                       "    <allow own=\"*\"/>\n"
                       "  </policy>\n"
                       "</busconfig>\n")
            .arg(m_dir.path())
            .toUtf8());
    config.close();

    // --nofork keeps the daemon as this QProcess's child so that kill stops it, and
    // --print-address writes the bus address as one line on standard output.
    m_daemon.start(daemon, {u"--config-file="_qs + configPath, u"--print-address"_qs, u"--nofork"_qs});
    if (!m_daemon.waitForStarted())
        return u"dbus-daemon did not start: "_qs + m_daemon.errorString();
    // Waits up to 10 seconds per read until a whole line has arrived; on a timeout the error
    // returned includes whatever the daemon wrote to standard error.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(10000))
            return u"dbus-daemon printed no address: "_qs +
                   QString::fromUtf8(m_daemon.readAllStandardError());
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return {};
}

QDBusConnection PrivateSessionBus::connect(const QString& name) {
    m_connectionNames.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QProcessEnvironment PrivateSessionBus::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, m_address);
    return env;
}

QDBusConnection unreachableBus() {
    return QDBusConnection::connectToBus(u"unix:path=/nonexistent/tavrin-test-bus"_qs, u"unreachable"_qs);
}
