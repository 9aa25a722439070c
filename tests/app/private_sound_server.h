#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

// A PulseAudio server of the test's own, in a folder of its own (it never meets a desktop's server),
// with one null sink whose monitor is recorded: what an app plays there is what a person would hear.
class PrivateSoundServer {
public:
    PrivateSoundServer() = default;
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;
    ~PrivateSoundServer();

    // Empty when pulseaudio and parec are installed, else what is missing.
    static QString missingTools();

    // Starts the server and the recording; empty on success, else why not. Again after kill(): the
    // same address, as a restarted desktop server.
    QString start();
    // Gone at once, as a crashed or killed server; the recording ends with it.
    void kill();
    // SIGSTOP and SIGCONT: a server that stops answering, and answers again.
    void freeze();
    void thaw();

    // What a client needs to find this server, and only this one.
    void addClientEnvironment(QProcessEnvironment* environment) const;

    // Root mean square of the last `ms` recorded; 0 while less than that was recorded since start().
    double recentLoudness(int ms);

private:
    bool waitForSocket();

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QByteArray m_recorded;
};
