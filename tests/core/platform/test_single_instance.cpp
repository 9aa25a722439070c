#include "test_suites.h"

#include "private_session_bus.h"

#include "core/platform/single_instance.h"
#include "core/platform/sound_server_watch.h"
#include "core/platform/termination_signals.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <thread>

using namespace tavrin;

namespace {
const QString kAppId = u"com.example.Tavrin"_qs;
}

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(u"dbus-daemon"_qs).isEmpty())
            QSKIP("dbus-daemon is not installed");
        if (const QString error = m_bus.start(); !error.isEmpty())
            QSKIP(qPrintable(error));
    }

    // The first start owns the name; a later one is told so, and its activation reaches the first with
    // the launch's token.
    void laterStartActivatesTheFirst() {
        SingleInstance first(m_bus.connect(u"first"_qs), kAppId);
        QCOMPARE(first.claim(), SingleInstance::Role::primary);
        QSignalSpy activated(&first, &SingleInstance::activationRequested);

        // The first answers from this thread, so the second asks from another connection's thread.
        SingleInstance second(m_bus.connect(u"second"_qs), kAppId);
        QCOMPARE(second.claim(), SingleInstance::Role::secondary);
        bool answered = false;
        QString error;
        std::thread caller([&] {
            answered =
                second.activateRunning({{SingleInstance::kActivationTokenKey, u"token-42"_qs}}, &error);
        });
        QTRY_COMPARE(activated.size(), 1);
        caller.join();
        QVERIFY2(answered, qPrintable(error));
        QCOMPARE(activated.first().first().toMap().value(SingleInstance::kActivationTokenKey).toString(),
                 u"token-42"_qs);
    }

    // A later start given links hands them to the first over the same channel, in their order.
    void laterStartHandsItsLinksToTheFirst() {
        SingleInstance first(m_bus.connect(u"first-open"_qs), kAppId);
        QCOMPARE(first.claim(), SingleInstance::Role::primary);
        QSignalSpy opened(&first, &SingleInstance::openRequested);
        QSignalSpy activated(&first, &SingleInstance::activationRequested);

        SingleInstance second(m_bus.connect(u"second-open"_qs), kAppId);
        QCOMPARE(second.claim(), SingleInstance::Role::secondary);
        const QStringList links = {u"tavrin:1/NTAwCm4KcmFpbiw1MDA"_qs, u"https://example.org/"_qs};
        bool answered = false;
        QString error;
        std::thread caller([&] {
            answered =
                second.openInRunning(links, {{SingleInstance::kActivationTokenKey, u"token-7"_qs}}, &error);
        });
        QTRY_COMPARE(opened.size(), 1);
        caller.join();
        QVERIFY2(answered, qPrintable(error));
        QCOMPARE(opened.first().at(0).toStringList(), links);
        QCOMPARE(opened.first().at(1).toMap().value(SingleInstance::kActivationTokenKey).toString(),
                 u"token-7"_qs);
        QCOMPARE(activated.size(), 0);
    }

    void nameIsFreedWhenTheFirstEnds_data() {
        QTest::addColumn<bool>("stillClosing");
        QTest::newRow("ended") << false;
        // Released at the start of its quit, while it still closes its sound device.
        QTest::newRow("still closing") << true;
    }

    // When the first is gone or going, the next start owns the name again.
    void nameIsFreedWhenTheFirstEnds() {
        QFETCH(bool, stillClosing);
        auto first = std::make_unique<SingleInstance>(m_bus.connect(u"gone"_qs), kAppId);
        QCOMPARE(first->claim(), SingleInstance::Role::primary);
        if (stillClosing)
            first->release();
        else
            first.reset();
        SingleInstance next(m_bus.connect(u"next"_qs), kAppId);
        QCOMPARE(next.claim(), SingleInstance::Role::primary);
    }

    void withoutBusEveryStartRuns() {
        SingleInstance alone(unreachableBus(), kAppId);
        QCOMPARE(alone.claim(), SingleInstance::Role::primary);
    }

    void objectPathFollowsTheAppId() {
        QCOMPARE(SingleInstance::objectPath(u"com.example.Tavrin"_qs), u"/com/example/Tavrin"_qs);
        QCOMPARE(SingleInstance::objectPath(u"org.example.sound-mixer"_qs), u"/org/example/sound_mixer"_qs);
    }

    void terminationSignalsArriveOnTheEventLoop_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void terminationSignalsArriveOnTheEventLoop() {
        QFETCH(int, signalNumber);
        struct sigaction before = {};
        ::sigaction(signalNumber, nullptr, &before);
        {
            TerminationSignals handler;
            QSignalSpy received(&handler, &TerminationSignals::received);
            std::raise(signalNumber);
            QTRY_COMPARE(received.size(), 1);
            QCOMPARE(received.first().first().toInt(), signalNumber);
        }
        // Gone, it leaves the handler it found.
        struct sigaction after = {};
        ::sigaction(signalNumber, nullptr, &after);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // A server that starts makes its folder and then its socket in it; each is noticed, the folder
    // too, though it did not exist when the watch began.
    void soundServerThatStartsIsNoticed() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QProcessEnvironment env;
        env.insert(u"XDG_RUNTIME_DIR"_qs, runtime.path());
        SoundServerWatch watch(env);
        QSignalSpy started(&watch, &SoundServerWatch::serverMayHaveStarted);
        QVERIFY(QDir(runtime.path()).mkdir(u"pulse"_qs));
        QTRY_VERIFY(!started.isEmpty());
        started.clear();
        QFile socket(runtime.filePath(u"pulse/native"_qs));
        QVERIFY(socket.open(QIODevice::WriteOnly));
        QTRY_VERIFY(!started.isEmpty());
    }

private:
    PrivateSessionBus m_bus;
};

int runSingleInstanceTests(int argc, char** argv) {
    TestSingleInstance tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_single_instance.moc"
