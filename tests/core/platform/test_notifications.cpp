/*
 * Checks AppNotificationService and its notifiers against a fake notification server on a private
 * session bus, where the "app", "server" and "impostor" connections play the application, the
 * server and a forger. Each test gets a fresh server and a service wrapping a FreedesktopNotifier,
 * made in init and destroyed in cleanup, the service first. The server is not on the bus until a
 * test calls publish(), so tests that leave it out check the no-server paths. Tests that expect no
 * confirmation send a sentinel notification afterwards, so the count is read only once the earlier
 * signals have been handled. The last tests cover which notifier the factory picks and how the
 * tray notifier finds its icon.
 */
#include "test_suites.h"

#include "fake_notification_server.h"
#include "private_session_bus.h"
#include "support/log_capture.h"

#include "core/platform/freedesktop_notifier.h"
#include "core/platform/platform_bridges.h"
#include "core/platform/tray_message_notifier.h"
#include "core/services/app_notification_service.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QUuid>

using namespace tavrin;
using tavrin::testing::LogCapture;

namespace {
// Expected log prefixes: the failure reason follows directly, so tests compare whole lines as
// prefix plus reason.
const QString kInitFailure = u"[AppNotificationService] Failed to initialize notifications: "_qs;
const QString kShowFailure = u"[AppNotificationService] Failed to show notification: "_qs;
} // namespace

class TestNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void notifyCarriesTitleBodyAndConfirm();
    void actingOnTheNotification_data();
    void actingOnTheNotification();
    void signalsFromAnotherSenderAreIgnored();
    void failedSetUpIsRetriedBeforeShowing();
    void showingWithoutServerLogsTheFailure();
    void withoutSessionBusNothingCrashes();
    void factoryPicksTheNotifier_data();
    void factoryPicksTheNotifier();
    void trayMessagesUseTheTrayThatCameLater();

private:
    // Opens by name the connection made in initTestCase, so every call shares the same bus
    // connection and unique name.
    QDBusConnection app() const { return QDBusConnection(u"app"_qs); }
    // Shows a notification whose click only sets the flag: once the flag is up, every signal the server
    // sent before it has been handled.
    void sendSentinel(bool* seen);

    // Runs the private bus daemon; its named connections stay open for the whole suite.
    PrivateSessionBus m_bus;
    // Recreated for every test and unpublished until publish() is called, so received() starts
    // empty each time.
    std::unique_ptr<FakeNotificationServer> m_server;
    std::unique_ptr<AppNotificationService> m_service;
};

// Without dbus-daemon the whole suite is skipped rather than failed.
void TestNotifications::initTestCase() {
    if (QStandardPaths::findExecutable(u"dbus-daemon"_qs).isEmpty())
        QSKIP("dbus-daemon is not installed");
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_bus.connect(u"app"_qs);
    m_bus.connect(u"server"_qs);
    m_bus.connect(u"impostor"_qs);
    QVERIFY(app().isConnected());
}

void TestNotifications::init() {
    m_server = std::make_unique<FakeNotificationServer>(QDBusConnection(u"server"_qs));
    m_service = std::make_unique<AppNotificationService>(std::make_unique<FreedesktopNotifier>(app()));
}

void TestNotifications::cleanup() {
    m_service.reset();
    m_server.reset();
}

void TestNotifications::sendSentinel(bool* seen) {
    const qsizetype before = m_server->received().size();
    m_service->showNotification(u"Sentinel"_qs, {}, {}, [seen] { *seen = true; }, {});
    // The server's list grows by exactly one, so its last entry is the sentinel and its id is the
    // one to click.
    QTRY_COMPARE(m_server->received().size(), before + 1);
    m_server->invokeAction(m_server->received().last().id, FreedesktopNotifier::kDefaultActionKey);
    QTRY_VERIFY(*seen);
}

void TestNotifications::notifyCarriesTitleBodyAndConfirm() {
    QVERIFY(m_server->publish());
    QVERIFY(m_service->initialize());

    const QString first = m_service->showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);
    const QString second =
        m_service->showTimerFinishedNotification(u"Focus Complete"_qs, u"Take a break."_qs);
    QTRY_COMPARE(m_server->received().size(), 2);

    const FakeNotificationServer::Notification shown = m_server->received().first();
    QCOMPARE(shown.appName, u"Tavrin"_qs);
    QCOMPARE(shown.appIcon, QGuiApplication::desktopFileName());
    QCOMPARE(shown.hints.value(FreedesktopNotifier::kDesktopEntryHint).toString(),
             QGuiApplication::desktopFileName());
    // Zero asks the server for a new notification rather than replacing an earlier one.
    QCOMPARE(shown.replacesId, 0u);
    QCOMPARE(shown.summary, u"Timer Finished"_qs);
    QCOMPARE(shown.body, u"Time is up."_qs);
    // Actions come in key and label pairs: "default" (a click on the body) and "confirm" both
    // labelled "Confirm".
    QCOMPARE(shown.actions, (QStringList{u"default"_qs, u"Confirm"_qs, u"confirm"_qs, u"Confirm"_qs}));
    QCOMPARE(shown.hints.value(FreedesktopNotifier::kIdHint).toString(), first);
    QCOMPARE(m_server->received().last().hints.value(FreedesktopNotifier::kIdHint).toString(), second);

    // Each id the service returns is a random (version 4, DCE variant) UUID, and it travels to the
    // server in the id hint.
    for (const QString& id : {first, second}) {
        const QUuid uuid(id);
        QCOMPARE(uuid.version(), QUuid::Random);
        QCOMPARE(uuid.variant(), QUuid::DCE);
    }
    QVERIFY(first != second);
}

// Only an action on our own id, with key "confirm" or "default", while the notification is still
// open, yields one confirmation; every other row yields none.
void TestNotifications::actingOnTheNotification_data() {
    QTest::addColumn<QString>("actionKey");
    QTest::addColumn<bool>("ourId");
    QTest::addColumn<bool>("closedFirst");
    QTest::addColumn<int>("confirmations");

    QTest::newRow("Confirm button") << u"confirm"_qs << true << false << 1;
    QTest::newRow("click on the notification") << u"default"_qs << true << false << 1;
    QTest::newRow("unknown action") << u"snooze"_qs << true << false << 0;
    QTest::newRow("id we never sent") << u"confirm"_qs << false << false << 0;
    QTest::newRow("after the server closed it") << u"confirm"_qs << true << true << 0;
}

void TestNotifications::actingOnTheNotification() {
    QFETCH(QString, actionKey);
    QFETCH(bool, ourId);
    QFETCH(bool, closedFirst);
    QFETCH(int, confirmations);
    QVERIFY(m_server->publish());
    QSignalSpy confirmed(m_service.get(), &AppNotificationService::notificationConfirmed);

    m_service->showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);
    QTRY_COMPARE(m_server->received().size(), 1);
    const uint id = m_server->received().first().id;
    if (closedFirst)
        m_server->close(id);
    // id + 100 stands for an id the server never handed to the service, such as 1 + 100 = 101 when
    // ours is 1.
    m_server->invokeAction(ourId ? id : id + 100, actionKey);

    bool sentinelSeen = false;
    // Without the sentinel a count of zero could be read before the action signal arrived and
    // would prove nothing.
    sendSentinel(&sentinelSeen);
    QCOMPARE(confirmed.size(), confirmations);
}

void TestNotifications::signalsFromAnotherSenderAreIgnored() {
    QVERIFY(m_server->publish());
    QSignalSpy confirmed(m_service.get(), &AppNotificationService::notificationConfirmed);
    m_service->showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);
    QTRY_COMPARE(m_server->received().size(), 1);

    QDBusConnection impostor(u"impostor"_qs);
    // Same object path, interface and member as the server's signal, but sent from another unique
    // name, so only a check on the sender can tell it apart.
    QDBusMessage forged = QDBusMessage::createSignal(FreedesktopNotifier::kObjectPath,
                                                     FreedesktopNotifier::kServiceName, u"ActionInvoked"_qs);
    forged << m_server->received().first().id << u"confirm"_qs;
    QVERIFY(impostor.send(forged));
    // A round trip to the bus daemon puts the forged signal ahead of everything the server sends next.
    QVERIFY(impostor.interface()->isServiceRegistered(FreedesktopNotifier::kServiceName).value());

    bool sentinelSeen = false;
    sendSentinel(&sentinelSeen);
    QCOMPARE(confirmed.size(), 0);
}

// A failed initialize is not final: showing a notification tries the setup again, and after a
// success later initialize calls return true without logging again.
void TestNotifications::failedSetUpIsRetriedBeforeShowing() {
    LogCapture log;
    QVERIFY(!m_service->initialize());
    QCOMPARE(log.lines(), QStringList{kInitFailure + u"No notification server on the session bus"_qs});
    QVERIFY(!m_service->isInitialized());

    QVERIFY(m_server->publish());
    m_service->showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);
    QVERIFY(m_service->isInitialized());
    QTRY_COMPARE(m_server->received().size(), 1);

    m_server.reset();
    // The server is gone, yet initialize still succeeds: the earlier setup is kept rather than
    // redone.
    QVERIFY(m_service->initialize());
    QCOMPARE(log.lines().size(), 1);
}

void TestNotifications::showingWithoutServerLogsTheFailure() {
    LogCapture log;
    m_service->showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);

    // The init failure comes from the retry inside showTimerFinishedNotification; the show failure
    // may be logged later, hence the wait.
    QTRY_COMPARE(log.lines().size(), 2);
    QCOMPARE(log.lines().first(), kInitFailure + u"No notification server on the session bus"_qs);
    QVERIFY2(log.lines().last().startsWith(kShowFailure), qPrintable(log.lines().last()));
    // A reason must follow the prefix, not just the prefix alone.
    QVERIFY(log.lines().last().size() > kShowFailure.size());
}

void TestNotifications::withoutSessionBusNothingCrashes() {
    LogCapture log;
    // With no tray provider and no reachable bus the factory builds a tray notifier that has no
    // icon, so every attempt fails with the same reason.
    AppNotificationService service(makeDesktopNotifier(nullptr, unreachableBus()));
    QSignalSpy confirmed(&service, &AppNotificationService::notificationConfirmed);

    QVERIFY(!service.initialize());
    service.showTimerFinishedNotification(u"Timer Finished"_qs, u"Time is up."_qs);

    const QString reason = u"No tray icon to show messages on"_qs;
    // Two init failures: one from initialize, one from the retry while showing, then the show
    // failure itself.
    QCOMPARE(log.lines(), (QStringList{kInitFailure + reason, kInitFailure + reason, kShowFailure + reason}));
    QCOMPARE(confirmed.size(), 0);
}

void TestNotifications::factoryPicksTheNotifier_data() {
    QTest::addColumn<bool>("busReachable");
    QTest::addColumn<bool>("serverRunning");
    QTest::addColumn<bool>("freedesktop");

    // On a bus even a tray's messages go through the notification server, which may also start later.
    QTest::newRow("server") << true << true << true;
    QTest::newRow("no server") << true << false << true;
    QTest::newRow("no bus") << false << false << false;
}

void TestNotifications::factoryPicksTheNotifier() {
    QFETCH(bool, busReachable);
    QFETCH(bool, serverRunning);
    QFETCH(bool, freedesktop);
    if (serverRunning)
        QVERIFY(m_server->publish());
    QSystemTrayIcon tray;

    const std::unique_ptr<DesktopNotifier> notifier =
        makeDesktopNotifier([&tray] { return &tray; }, busReachable ? app() : unreachableBus());

    // Exactly one of the two casts succeeds, so the notifier is one of these two types.
    QCOMPARE(dynamic_cast<FreedesktopNotifier*>(notifier.get()) != nullptr, freedesktop);
    QCOMPARE(dynamic_cast<TrayMessageNotifier*>(notifier.get()) != nullptr, !freedesktop);
}

// The tray icon is set up after the notifier (once a tray exists); the notifier asks for it each time.
void TestNotifications::trayMessagesUseTheTrayThatCameLater() {
    std::unique_ptr<QSystemTrayIcon> tray;
    // The lambda reads the pointer at each call, so setUp sees whichever icon exists at that
    // moment.
    TrayMessageNotifier notifier([&tray] { return tray.get(); });
    QString error;
    QVERIFY(!notifier.setUp(u"Tavrin"_qs, &error));
    QCOMPARE(error, u"No tray icon to show messages on"_qs);

    tray = std::make_unique<QSystemTrayIcon>();
    error.clear();
    // With an icon present setUp may still fail for other reasons, so only the missing-tray reason
    // is ruled out.
    notifier.setUp(u"Tavrin"_qs, &error);
    QVERIFY2(error != u"No tray icon to show messages on"_qs, qPrintable(error));

    tray.reset();
    QVERIFY(!notifier.setUp(u"Tavrin"_qs, &error));
    QCOMPARE(error, u"No tray icon to show messages on"_qs);
}

// Runs this suite for the shared test executable and returns qExec's result.
int runNotificationTests(int argc, char** argv) {
    TestNotifications tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_notifications.moc"
