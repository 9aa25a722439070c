/*
 * Runs the app's executable as a child process, gathers its merged output as lines and sends it
 * signals; the destructor kills it if it still runs.
 */
#include "app_process.h"

#include <QTest>

#include <csignal>

AppProcess::AppProcess(const QProcessEnvironment& environment, QStringList arguments)
    : m_arguments(std::move(arguments)) {
    m_process.setProcessEnvironment(environment);
    // Merged channels put stdout and stderr in one stream, so lines() sees both in one list.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

AppProcess::~AppProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

bool AppProcess::start() {
    m_process.start(QStringLiteral(TAVRIN_EXECUTABLE), m_arguments);
    return m_process.waitForStarted();
}

QStringList AppProcess::lines() {
    m_pending += m_process.readAll();
    // A trailing partial line stays in m_pending until its newline arrives; finished lines pile up
    // across calls.
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        m_lines.append(QString::fromUtf8(m_pending.left(end)));
        m_pending.remove(0, end + 1);
    }
    return m_lines;
}

QString AppProcess::lineAfter(const QString& prefix) {
    for (const QString& line : lines()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

void AppProcess::signal(int signalNumber) {
    ::kill(pid_t(m_process.processId()), signalNumber);
}

bool AppProcess::waitForExit(int timeoutMs) {
    // The event loop runs meanwhile: the app may be waiting on a bus call that the test answers.
    const bool ended =
        QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
    // Reads what the app wrote before it ended, so lines() holds it after the wait.
    lines();
    return ended;
}
