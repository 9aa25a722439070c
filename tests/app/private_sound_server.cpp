/*
 * Runs a private pulseaudio with a null sink and a recorder on its monitor, all inside one
 * temporary folder, and measures how loud the recording was lately. start() launches the server,
 * waits for its socket, then starts parec; kill(), freeze() and thaw() act on the running server,
 * and clients join through addClientEnvironment(). A second start() after kill() reuses the same
 * folder and socket path.
 */
#include "private_sound_server.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <csignal>

namespace {

const QString kSink = u"tavrin_test"_qs;
// Must match the rate=48000 given to the sink and to parec.
constexpr int kRate = 48000;
// Matches --channels=2; the recorded samples of both channels arrive interleaved.
constexpr int kChannels = 2;
constexpr int kStartTimeoutMs = 10000;

} // namespace

PrivateSoundServer::~PrivateSoundServer() {
    thaw();
    kill();
}

QString PrivateSoundServer::missingTools() {
    // Reports the first missing tool only.
    for (const QString& tool : {u"pulseaudio"_qs, u"parec"_qs}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool + u" is not installed (apt-get install pulseaudio pulseaudio-utils)"_qs;
    }
    return {};
}

void PrivateSoundServer::addClientEnvironment(QProcessEnvironment* environment) const {
    environment->insert(u"PULSE_SERVER"_qs, u"unix:"_qs + m_dir.filePath(u"native"_qs));
    // Never start a server of the user's own when ours is down.
    environment->insert(u"PULSE_CLIENTCONFIG"_qs, m_dir.filePath(u"client.conf"_qs));
    environment->insert(u"PULSE_COOKIE"_qs, m_dir.filePath(u"cookie"_qs));
}

QString PrivateSoundServer::start() {
    if (!m_dir.isValid())
        return u"no temporary folder"_qs;
    QFile config(m_dir.filePath(u"client.conf"_qs));
    // Written before the server starts; the same file serves the server and every client.
    if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
        return u"cannot write the client configuration"_qs;
    config.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These would point the server at the desktop's own sound server, session bus and display.
    for (const char* name : {"PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
        env.remove(QLatin1String(name));
    env.insert(u"HOME"_qs, m_dir.path());
    env.insert(u"XDG_RUNTIME_DIR"_qs, m_dir.path());
    env.insert(u"XDG_CONFIG_HOME"_qs, m_dir.filePath(u"config"_qs));
    env.insert(u"PULSE_RUNTIME_PATH"_qs, m_dir.filePath(u"runtime"_qs));
    env.insert(u"PULSE_STATE_PATH"_qs, m_dir.filePath(u"state"_qs));
    env.insert(u"PULSE_CLIENTCONFIG"_qs, config.fileName());
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A socket left by a killed server would let waitForSocket succeed before the new server
    // listens.
    QFile::remove(m_dir.filePath(u"native"_qs));
    // No default script: only the sink and the socket, nothing found on the machine.
    m_server.start(
        u"pulseaudio"_qs,
        {u"-n"_qs, u"--daemonize=no"_qs, u"--use-pid-file=no"_qs, u"--exit-idle-time=-1"_qs,
         u"--log-target=stderr"_qs, u"--log-level=error"_qs,
         u"--load=module-null-sink sink_name="_qs + kSink + u" rate=48000"_qs,
         u"--load=module-native-protocol-unix auth-anonymous=1 socket="_qs + m_dir.filePath(u"native"_qs)});
    if (!m_server.waitForStarted() || !waitForSocket())
        return u"pulseaudio did not start"_qs;

    QProcessEnvironment clientEnv = env;
    addClientEnvironment(&clientEnv);
    // Dropping old samples keeps recentLoudness from measuring the previous recording.
    m_recorded.clear();
    m_recorder.setProcessEnvironment(clientEnv);
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder.start(u"parec"_qs,
                     {u"--device="_qs + kSink + u".monitor"_qs, u"--format=float32le"_qs, u"--rate=48000"_qs,
                      u"--channels=2"_qs, u"--latency-msec=20"_qs, u"--raw"_qs});
    return m_recorder.waitForStarted() ? QString() : u"parec did not start"_qs;
}

bool PrivateSoundServer::waitForSocket() {
    // Stops waiting early if the server exits; success needs both the socket and a server still
    // running.
    return QTest::qWaitFor(
               [this] {
                   return QFileInfo(m_dir.filePath(u"native"_qs)).exists() ||
                          m_server.state() != QProcess::Running;
               },
               kStartTimeoutMs) &&
           m_server.state() == QProcess::Running;
}

void PrivateSoundServer::kill() {
    for (QProcess* process : {&m_server, &m_recorder}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished();
    }
}

void PrivateSoundServer::freeze() {
    if (m_server.state() == QProcess::Running)
        ::kill(pid_t(m_server.processId()), SIGSTOP);
}

void PrivateSoundServer::thaw() {
    if (m_server.state() == QProcess::Running)
        ::kill(pid_t(m_server.processId()), SIGCONT);
}

double PrivateSoundServer::recentLoudness(int ms) {
    m_recorded += m_recorder.readAllStandardOutput();
    // A few seconds are all anyone asks about.
    constexpr qsizetype kKept = qsizetype(kRate) * kChannels * sizeof(float) * 4;
    // Trimming only past twice that amount avoids shifting the buffer on every call; after it,
    // four seconds remain.
    if (m_recorded.size() > 2 * kKept)
        m_recorded.remove(0, m_recorded.size() - kKept);
    // For ms = 500: 500 × 48000 / 1000 = 24000 frames, × 2 channels = 48000 samples.
    const qsizetype wanted = qsizetype(ms) * kRate / 1000 * kChannels;
    const qsizetype count = m_recorded.size() / qsizetype(sizeof(float));
    if (count < wanted)
        return 0;
    // Both channels of the last `wanted` samples go into one mean.
    const auto* samples = reinterpret_cast<const float*>(m_recorded.constData()) + (count - wanted);
    double sum = 0;
    for (qsizetype i = 0; i < wanted; ++i)
        sum += double(samples[i]) * samples[i];
    // Sum of squares over the count, then the root: constant samples of 0.5 give 0.5.
    return std::sqrt(sum / double(wanted));
}
