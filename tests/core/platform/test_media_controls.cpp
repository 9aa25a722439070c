/*
 * Tests the MPRIS media controls end to end on a private session bus. The app's service publishes
 * through the connection named app. A second connection, named listener, records the player's
 * property signals and makes direct property calls. playerctl runs as a child process pointed at
 * the same bus and acts as the desktop. The bus, both connections and the recorder live for the
 * whole run, while init builds a fresh service for each test and cleanup destroys it and flushes
 * pending messages so no signal reaches the next test.
 */
#include "test_suites.h"

#include "private_session_bus.h"

#include "core/platform/mpris_media_controls.h"
#include "core/platform/platform_bridges.h"
#include "core/services/media_notification_service.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace tavrin;

namespace {

// The player name passed to playerctl with -p to select this player on the bus.
const QString kPlayer = u"tavrin"_qs;

// Records the player's PropertiesChanged signals as another program on the bus sees them.
class PropertiesRecorder : public QObject {
    Q_OBJECT

public:
    // Each entry holds only the properties that one PropertiesChanged signal carried, in arrival
    // order; cleanup empties the list.
    QList<QVariantMap> changes;

public Q_SLOTS:
    void onPropertiesChanged(const QString& interfaceName, const QVariantMap& changed, const QStringList&) {
        // Signals for other interfaces on the same object path are ignored, so tests count only
        // player changes.
        if (interfaceName == MprisMediaControls::kPlayerInterface)
            changes.append(changed);
    }
};

// exitCode stays -1 when playerctl had to be killed, so a hang fails any exit-code check.
struct ProcessResult {
    int exitCode = -1;
    QString output;
};

} // namespace

class TestMediaControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void transportKeysRunTheCallbacks_data();
    void transportKeysRunTheCallbacks();
    void metadataAndStatusFollowUpdates_data();
    void metadataAndStatusFollowUpdates();
    void nothingIsSentOrHeardBeforeInitialize();
    void secondInitializeKeepsTheFirstCallbacks();
    void onlyChangesAreAnnounced();
    void volumeIsTheMixLevel_data();
    void volumeIsTheMixLevel();
    void playerDescribesTheApp();
    void factoryFallsBackWithoutSessionBus();

private:
    ProcessResult playerctl(const QStringList& arguments);
    void initializeService();

    PrivateSessionBus m_bus;
    QString m_playerctl;
    std::unique_ptr<MediaNotificationService> m_service;
    std::unique_ptr<PropertiesRecorder> m_recorder;
    // How often each callback ran; init resets these, and tests compare them with what playerctl
    // or the bus asked for.
    int m_plays = 0;
    int m_pauses = 0;
    int m_stops = 0;
    // Every volume passed to the service's volume callback, in order.
    QList<double> m_volumes;
};

void TestMediaControls::initTestCase() {
    m_playerctl = QStandardPaths::findExecutable(u"playerctl"_qs);
    // QSKIP in initTestCase skips the whole class, including tests that need neither tool.
    if (m_playerctl.isEmpty())
        QSKIP("playerctl is not installed");
    if (QStandardPaths::findExecutable(u"dbus-daemon"_qs).isEmpty())
        QSKIP("dbus-daemon is not installed");
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The returned connections are not kept; tests reopen them with QDBusConnection(name), which
    // finds the connections registered here by name.
    m_bus.connect(u"app"_qs);
    m_bus.connect(u"listener"_qs);
    QVERIFY(QDBusConnection(u"app"_qs).isConnected());
    // One subscription for the whole run: the player comes and goes under the same name.
    m_recorder = std::make_unique<PropertiesRecorder>();
    // The subscription is by service name and path, so the recorder keeps hearing each new service
    // that init publishes under the same name.
    QVERIFY(QDBusConnection(u"listener"_qs)
                .connect(MprisMediaControls::kServiceName, MprisMediaControls::kObjectPath,
                         u"org.freedesktop.DBus.Properties"_qs, u"PropertiesChanged"_qs, m_recorder.get(),
                         SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))));
}

void TestMediaControls::init() {
    m_plays = m_pauses = m_stops = 0;
    m_volumes.clear();
    // Each test gets a new service over the shared app connection; tests that need callbacks call
    // initializeService themselves.
    m_service = std::make_unique<MediaNotificationService>(makeMediaControls(QDBusConnection(u"app"_qs)));
}

void TestMediaControls::cleanup() {
    m_service.reset();
    // Flush: a round trip on each connection, in the direction the signals travel, so that nothing this
    // test caused reaches the recorder after it forgot.
    for (const QString& name : {u"app"_qs, u"listener"_qs})
        QDBusConnection(name).interface()->call(u"GetId"_qs);
    // Delivers the signals that the round trips pulled in, so the clear below drops them instead
    // of leaving them for the next test.
    QCoreApplication::processEvents();
    m_recorder->changes.clear();
}

ProcessResult TestMediaControls::playerctl(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = m_bus.environment();
    env.insert(u"LC_ALL"_qs, u"C.UTF-8"_qs);
    process.setProcessEnvironment(env);
    // playerctl calls back into this very thread, so wait with the event loop running.
    QEventLoop loop;
    // Whichever comes first, the process ending or the 30 second timer, quits the loop.
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    process.start(m_playerctl, QStringList{u"-p"_qs, kPlayer} + arguments);
    loop.exec();
    // A process still running here means the timer fired; the empty result then carries exitCode
    // -1.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Output is trimmed so that a one-line answer such as Playing compares equal without its
    // newline.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

void TestMediaControls::initializeService() {
    // The first callback bumps m_pauses, the second m_plays and the third m_stops, and the fourth
    // records the volume; tests read each effect from these members.
    m_service->initialize([this] { ++m_pauses; }, [this] { ++m_plays; }, [this] { ++m_stops; },
                          [this](double volume) { m_volumes.append(volume); });
}

void TestMediaControls::transportKeysRunTheCallbacks_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("isPlaying");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("stops");

    QTest::newRow("play") << u"play"_qs << false << 1 << 0 << 0;
    QTest::newRow("pause") << u"pause"_qs << true << 0 << 1 << 0;
    QTest::newRow("stop") << u"stop"_qs << true << 0 << 0 << 1;
    // play-pause is expected to toggle from the state set before it runs: paused yields a play,
    // playing yields a pause.
    QTest::newRow("play-pause while paused") << u"play-pause"_qs << false << 1 << 0 << 0;
    QTest::newRow("play-pause while playing") << u"play-pause"_qs << true << 0 << 1 << 0;
}

void TestMediaControls::transportKeysRunTheCallbacks() {
    QFETCH(QString, command);
    QFETCH(bool, isPlaying);
    initializeService();
    // Sets the playback state that the play-pause rows depend on before playerctl acts.
    m_service->updateNotification(isPlaying, u"Rain"_qs, u"Rain Mix"_qs);

    QCOMPARE(playerctl({command}).exitCode, 0);

    QTEST(m_plays, "plays");
    QTEST(m_pauses, "pauses");
    QTEST(m_stops, "stops");
}

void TestMediaControls::metadataAndStatusFollowUpdates_data() {
    QTest::addColumn<bool>("isPlaying");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("status");

    QTest::newRow("playing preset") << true << u"Rainy Cabin"_qs << u"Rain • Thunder • Fireplace"_qs
                                    << u"Playing"_qs;
    QTest::newRow("paused mix") << false << u"Rain Mix"_qs << u"Rain"_qs << u"Paused"_qs;
    QTest::newRow("silence") << false << u"Tavrin Sanctuary"_qs << u"Silence & Focus"_qs << u"Paused"_qs;
}

void TestMediaControls::metadataAndStatusFollowUpdates() {
    QFETCH(bool, isPlaying);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, status);
    initializeService();

    // Start from the opposite state, so the status has to move.
    m_service->updateNotification(!isPlaying, u"Before"_qs, u"Before Mix"_qs);
    // The service takes the artist before the title, and the checks below read them back as
    // xesam:title and xesam:artist.
    m_service->updateNotification(isPlaying, artist, title);

    const ProcessResult metadata =
        playerctl({u"metadata"_qs, u"--format"_qs, u"{{xesam:title}}|{{xesam:artist}}"_qs});
    QCOMPARE(metadata.exitCode, 0);
    QCOMPARE(metadata.output, title + u'|' + artist);
    const ProcessResult current = playerctl({u"status"_qs});
    QCOMPARE(current.exitCode, 0);
    QCOMPARE(current.output, status);
}

void TestMediaControls::nothingIsSentOrHeardBeforeInitialize() {
    m_service->updateNotification(true, u"Rain"_qs, u"Rain Mix"_qs);
    // Before initialize the player reports Stopped despite the update above, and a play request
    // reaches no callback.
    QCOMPARE(playerctl({u"status"_qs}).output, u"Stopped"_qs);
    QCOMPARE(playerctl({u"play"_qs}).exitCode, 0);
    QCOMPARE(m_plays, 0);

    initializeService();
    m_service->updateNotification(false, u"Wind"_qs, u"Wind Mix"_qs);

    // Signals from one sender keep their order: had the early update gone out, it would come first.
    QTRY_COMPARE(m_recorder->changes.size(), 1);
    // Metadata arrives as a D-Bus dictionary inside the variant, so qdbus_cast is needed to read
    // it as a map.
    const auto metadata = qdbus_cast<QVariantMap>(m_recorder->changes.first().value(u"Metadata"_qs));
    QCOMPARE(metadata.value(u"xesam:title"_qs).toString(), u"Wind Mix"_qs);
    QCOMPARE(m_recorder->changes.first().value(u"PlaybackStatus"_qs).toString(), u"Paused"_qs);
}

void TestMediaControls::secondInitializeKeepsTheFirstCallbacks() {
    int laterPlays = 0;
    initializeService();
    // The second initialize is expected to be ignored, so a play still reaches the first set of
    // callbacks and laterPlays stays 0.
    m_service->initialize([] {}, [&laterPlays] { ++laterPlays; }, [] {});
    m_service->updateNotification(false, u"Rain"_qs, u"Rain Mix"_qs);

    QCOMPARE(playerctl({u"play"_qs}).exitCode, 0);

    QCOMPARE(m_plays, 1);
    QCOMPARE(laterPlays, 0);
}

void TestMediaControls::onlyChangesAreAnnounced() {
    initializeService();
    m_service->updateNotification(true, u"Rain"_qs, u"Rain Mix"_qs);
    // The repeated identical update must produce no signal, and the third changes only the status,
    // so exactly two signals are expected.
    m_service->updateNotification(true, u"Rain"_qs, u"Rain Mix"_qs);
    m_service->updateNotification(false, u"Rain"_qs, u"Rain Mix"_qs);

    QTRY_COMPARE(m_recorder->changes.size(), 2);
    // QVariantMap returns its keys sorted, so this order holds however the service built the map.
    QCOMPARE(m_recorder->changes.at(0).keys(), (QStringList{u"Metadata"_qs, u"PlaybackStatus"_qs}));
    const auto metadata = qdbus_cast<QVariantMap>(m_recorder->changes.at(0).value(u"Metadata"_qs));
    QCOMPARE(metadata.value(u"xesam:artist"_qs).toStringList(), QStringList{u"Rain"_qs});
    QCOMPARE(m_recorder->changes.at(1).keys(), QStringList{u"PlaybackStatus"_qs});
    QCOMPARE(m_recorder->changes.at(1).value(u"PlaybackStatus"_qs).toString(), u"Paused"_qs);
}

void TestMediaControls::volumeIsTheMixLevel_data() {
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("passed");
    QTest::newRow("a level") << 0.3 << 0.3;
    QTest::newRow("silence") << 0.0 << 0.0;
    // Out-of-range requests are expected to reach the callback clamped to the 0 to 1 range: 1.5
    // becomes 1.0 and -0.2 becomes 0.0.
    QTest::newRow("above full") << 1.5 << 1.0;
    QTest::newRow("below silence") << -0.2 << 0.0;
}

// A desktop volume slider reads the mix's level and moves it, held to what the master takes.
void TestMediaControls::volumeIsTheMixLevel() {
    QFETCH(double, asked);
    QFETCH(double, passed);
    initializeService();
    // updateVolume sets what the player reports without running the volume callback; the exact
    // comparison of m_volumes below depends on that.
    m_service->updateVolume(0.4);
    const ProcessResult shown = playerctl({u"volume"_qs});
    QCOMPARE(shown.exitCode, 0);
    QCOMPARE(shown.output.toDouble(), 0.4);
    QTRY_VERIFY(!m_recorder->changes.isEmpty());
    // Reads the newest signal, which is the one updateVolume caused.
    QCOMPARE(m_recorder->changes.constLast().value(u"Volume"_qs).toDouble(), 0.4);

    // Set as a desktop shell sets it, straight through the properties interface.
    QDBusMessage set =
        QDBusMessage::createMethodCall(MprisMediaControls::kServiceName, MprisMediaControls::kObjectPath,
                                       u"org.freedesktop.DBus.Properties"_qs, u"Set"_qs);
    set << MprisMediaControls::kPlayerInterface << u"Volume"_qs << QVariant::fromValue(QDBusVariant(asked));
    // The call is sent asynchronously because the player answers on this same thread; QTRY_VERIFY
    // runs the event loop until the reply arrives.
    QDBusPendingCall reply = QDBusConnection(u"listener"_qs).asyncCall(set);
    QTRY_VERIFY(reply.isFinished());
    QVERIFY2(!reply.isError(), qPrintable(reply.error().message()));
    QCOMPARE(m_volumes, QList<double>{passed});

    // And with playerctl's own volume command.
    QCOMPARE(playerctl({u"volume"_qs, u"0.7"_qs}).exitCode, 0);
    // playerctl sets the volume through the same property, so 0.7 arrives as a second entry in the
    // callback record.
    QCOMPARE(m_volumes.constLast(), 0.7);
}

void TestMediaControls::playerDescribesTheApp() {
    QDBusMessage getAll =
        QDBusMessage::createMethodCall(MprisMediaControls::kServiceName, MprisMediaControls::kObjectPath,
                                       u"org.freedesktop.DBus.Properties"_qs, u"GetAll"_qs);
    // Asks for the root interface rather than the player interface, since that is where the app's
    // identity properties live.
    getAll << u"org.mpris.MediaPlayer2"_qs;
    // Asynchronous: the player answers from this same thread.
    QDBusPendingReply<QVariantMap> reply = QDBusConnection(u"listener"_qs).asyncCall(getAll);
    QTRY_VERIFY(reply.isFinished());
    QVERIFY2(!reply.isError(), qPrintable(reply.error().message()));

    const QVariantMap root = reply.value();
    QCOMPARE(root.value(u"Identity"_qs).toString(), u"Tavrin"_qs);
    // Must equal the desktop file name that main sets before any suite runs.
    QCOMPARE(root.value(u"DesktopEntry"_qs).toString(), QGuiApplication::desktopFileName());
    QCOMPARE(root.value(u"CanQuit"_qs).toBool(), false);
    QCOMPARE(root.value(u"HasTrackList"_qs).toBool(), false);
}

void TestMediaControls::factoryFallsBackWithoutSessionBus() {
    // A connection that never reached a bus makes the factory return the null implementation
    // instead of a D-Bus one.
    const std::unique_ptr<MediaControls> controls = makeMediaControls(unreachableBus());
    QVERIFY(dynamic_cast<NullMediaControls*>(controls.get()));

    // Even with no bus, the service accepts initialize and updates, and it reports itself
    // initialized afterwards.
    MediaNotificationService service(makeMediaControls(unreachableBus()));
    service.initialize([] {}, [] {}, [] {});
    service.updateNotification(true, u"Rain"_qs, u"Rain Mix"_qs);
    QVERIFY(service.isInitialized());
}

int runMediaControlsTests(int argc, char** argv) {
    // Called from main, which adds the failure count returned here to those of the other suites.
    TestMediaControls tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_media_controls.moc"
