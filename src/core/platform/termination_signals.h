#pragma once

#include <QObject>

#include <array>

class QSocketNotifier;

namespace tavrin {

// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in a terminal, that terminal closing) arrive as a Qt
// signal on the event loop, so the program ends through its ordinary exit path: players stopped, files
// closed, the last mix kept, exit status 0. One instance per process; its destruction puts the previous
// handlers back, so a signal during the final teardown ends the process the usual way.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // "SIGTERM", "SIGINT", "SIGHUP": for the log line.
    static QString name(int signalNumber);

Q_SIGNALS:
    void received(int signalNumber);

private:
    void drain();

    std::array<int, 2> m_pipe{-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tavrin
