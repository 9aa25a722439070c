#pragma once

#include <QProcess>
#include <QStringList>

// The real tavrin executable, started as a desktop would start it, with what it logs.
class AppProcess {
public:
    // arguments: what the desktop passes on the command line, such as links to open.
    explicit AppProcess(const QProcessEnvironment& environment, QStringList arguments = {});
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;
    ~AppProcess();

    bool start();
    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // The file that SDL's disk driver writes the sound output to.
    QString soundOutput() const { return m_process.processEnvironment().value(u"SDL_DISKAUDIOFILE"_qs); }

    // The lines logged so far (stdout and stderr together).
    QStringList lines();
    bool hasLine(const QString& line) { return lines().contains(line); }
    // The first line logged that starts with prefix, without it; empty if none yet.
    QString lineAfter(const QString& prefix);

    void signal(int signalNumber);
    // Waits for the end; false if it did not come.
    bool waitForExit(int timeoutMs = 30000);
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }

private:
    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
};
