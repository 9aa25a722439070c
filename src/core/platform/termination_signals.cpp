/*
 * Brings SIGTERM, SIGINT and SIGHUP into the Qt event loop through a socket pair. The handler
 * writes one byte per signal, a QSocketNotifier on the read end calls drain, and drain emits
 * received once for each byte.
 */
#include "core/platform/termination_signals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may only do async-signal-safe work: it writes the signal's number to a socket whose other
// end the event loop watches.
volatile sig_atomic_t g_writeEnd = -1;
struct sigaction g_previous[kSignals.size()];

void onSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Both ends are non-blocking: on a full socket the write fails instead of stalling the
    // handler. errno is restored so the interrupted code sees its own value.
    if (g_writeEnd >= 0) [[maybe_unused]]
        const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent) {
    // g_writeEnd also marks that an instance holds the handlers; a second instance returns without
    // a notifier and stays inert.
    if (g_writeEnd >= 0) {
        qDebug().noquote() << u"[TerminationSignals] Signals are already handled in this process"_qs;
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_pipe.data()) != 0) {
        qDebug().noquote() << u"[TerminationSignals] Could not create the signal socket: "_qs +
                                  QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    g_writeEnd = m_pipe[1];

    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    // The old handlers go back before the write end is cleared and the sockets closed, so no
    // handler of ours writes to a closed descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_writeEnd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

QString TerminationSignals::name(int signalNumber) {
    switch (signalNumber) {
    case SIGTERM:
        return u"SIGTERM"_qs;
    case SIGINT:
        return u"SIGINT"_qs;
    case SIGHUP:
        return u"SIGHUP"_qs;
    default:
        return u"signal "_qs + QString::number(signalNumber);
    }
}

void TerminationSignals::drain() {
    unsigned char byte = 0;
    // Reads until the non-blocking socket is empty, so each signal that arrived between
    // activations gives one emission.
    while (::read(m_pipe[0], &byte, 1) == 1)
        Q_EMIT received(byte);
}

} // namespace tavrin
