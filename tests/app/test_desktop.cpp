// The real tavrin executable on a desktop of the test's own: an X server (Xvfb), a private session bus
// and, where a case needs one, a tray panel. What is checked is what a person or the desktop sees.
#include "app_process.h"
#include "private_sound_server.h"
#include "status_notifier_panel.h"
#include "xvfb_display.h"

#include "core/audio/audio_fixtures.h"
#include "core/platform/private_session_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>

namespace {

const QString kCacheLine = u"[SoundCacheService] Cache directory initialized at "_qs;
const QString kNoTrayLine = u"AppTrayService initialization error: the desktop offers no system tray"_qs;
const QColor kAccent = QColor::fromRgb(0xDE6B48);
// The SDL disk output: 48 kHz stereo float.
constexpr qsizetype kBytesPerSecond = 48000 * 2 * 4;
constexpr int kStartTimeoutMs = 30000;
// Far above the few seconds the app takes: only a hang or a lost sound runs into these.
constexpr int kSoundTimeoutMs = 15000;
constexpr int kExitTimeoutMs = 15000;
const QString kNoDevice = u"No sound device — retrying"_qs;

// The artist line the desktop's media controls show.
QString mediaArtist(const QDBusConnection& bus) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(u"org.mpris.MediaPlayer2.tavrin"_qs, u"/org/mpris/MediaPlayer2"_qs,
                                       u"org.freedesktop.DBus.Properties"_qs, u"Get"_qs);
    call << u"org.mpris.MediaPlayer2.Player"_qs << u"Metadata"_qs;
    const QDBusMessage reply = bus.call(call);
    const auto metadata = qdbus_cast<QVariantMap>(reply.arguments().value(0).value<QDBusVariant>().variant());
    return metadata.value(u"xesam:artist"_qs).toStringList().join(u", "_qs);
}

// The app's sound goes to that server, and only there.
QProcessEnvironment playingOn(const PrivateSoundServer& server) {
    QProcessEnvironment env;
    env.insert(u"SDL_AUDIODRIVER"_qs, u"pulseaudio"_qs);
    server.addClientEnvironment(&env);
    return env;
}

bool isHeard(PrivateSoundServer& server) {
    return QTest::qWaitFor([&server] { return server.recentLoudness(300) > 0.01; }, kSoundTimeoutMs);
}

// The menu as a person reads it, separators as "---".
QStringList labels(const QList<StatusNotifierPanel::MenuEntry>& entries) {
    QStringList result;
    for (const auto& entry : entries)
        result.append(entry.separator ? u"---"_qs : entry.label);
    return result;
}

// Root mean square of the float samples in the output file from byte offset on.
double loudness(const QString& path, qsizetype from) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return 0;
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    const qsizetype count = bytes.size() / qsizetype(sizeof(float));
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / double(count)) : 0;
}

QImage render(const QString& svgPath, int size) {
    QSvgRenderer renderer(svgPath);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The wave crosses the middle row; at small sizes its pixels are blended with the tile.
bool hasWhiteOnRow(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::min({pixel.red(), pixel.green(), pixel.blue()}) > 220)
            return true;
    }
    return false;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void markIsTheIconEverywhere();
    void closesToTheTrayAndEndsFromIt();
    void trayThatComesLaterIsUsed();
    void withoutTrayClosingEndsTheProgram();
    void secondLaunchBringsTheWindowForward_data();
    void secondLaunchBringsTheWindowForward();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void soundSurvivesTheSoundServer_data();
    void soundSurvivesTheSoundServer();
    void quitsWhileTheSoundServerDoesNotAnswer();

private:
    // extra: variables added to the app's environment.
    std::unique_ptr<AppProcess> launch(const QProcessEnvironment& extra = {},
                                       const QStringList& arguments = {});
    // Starts the app and waits for its window; null (with its log) if it does not come.
    std::unique_ptr<AppProcess> launchWithWindow(XvfbDisplay::Window* window,
                                                 const QProcessEnvironment& extra = {});
    // The same with a tray panel running, and the app's icon in it.
    std::unique_ptr<AppProcess> launchWithTray(XvfbDisplay::Window* window, QString* item,
                                               const QProcessEnvironment& extra = {});
    // Plays through a sound server of the test's own; null and skipped where there is none.
    std::unique_ptr<AppProcess> launchOnServer(PrivateSoundServer* server, QString* item);
    QString startPanel();
    QString trayItem();
    // Picks "Play" in the tray menu; true once the menu offers "Pause".
    bool play(const QString& item);
    // The close button; true once the window is gone from the screen.
    bool close(XvfbDisplay::Window window);
    bool isShownSoon(XvfbDisplay::Window window);
    // True when the app ended by itself with status 0; else says how it ended.
    bool endsCleanly(AppProcess& app);

    QTemporaryDir m_home;
    PrivateSessionBus m_bus;
    XvfbDisplay m_display;
    std::unique_ptr<StatusNotifierPanel> m_panel;
    int m_launches = 0;
    int m_panels = 0;
};

void TestDesktop::initTestCase() {
    QVERIFY(m_home.isValid());
    if (const QString error = m_bus.start(); !error.isEmpty())
        QSKIP(qPrintable(error));
    if (const QString error = m_display.start(); !error.isEmpty())
        QSKIP(qPrintable(error));

    // The sounds of the first mix, in the cache where the app looks for them. Where that is, the app says.
    std::unique_ptr<AppProcess> probe = launch();
    QTRY_VERIFY_WITH_TIMEOUT(!probe->lineAfter(kCacheLine).isEmpty(), kStartTimeoutMs);
    const QString cache = probe->lineAfter(kCacheLine);
    probe->signal(SIGTERM);
    QVERIFY(probe->waitForExit());
    QVERIFY(cache.startsWith(m_home.path()));
    for (const char* sound : {"nature_campfire", "rain_rain-on-window", "animals_birds"}) {
        QVERIFY(tavrin::testing::makeFixture(u"sine=frequency=330:duration=3"_qs,
                                             {u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"adts"_qs},
                                             cache + u'/' + QLatin1String(sound) + u".aac"_qs));
    }
}

void TestDesktop::cleanup() {
    m_panel.reset();
}

std::unique_ptr<AppProcess> TestDesktop::launch(const QProcessEnvironment& extra,
                                                const QStringList& arguments) {
    QProcessEnvironment env = m_bus.environment();
    for (const char* name :
         {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME"})
        env.remove(QLatin1String(name));
    const QString home = m_home.path();
    env.insert(u"DISPLAY"_qs, m_display.name());
    env.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    env.insert(u"HOME"_qs, home);
    env.insert(u"XDG_CONFIG_HOME"_qs, home + u"/config"_qs);
    env.insert(u"XDG_DATA_HOME"_qs, home + u"/data"_qs);
    env.insert(u"XDG_DATA_DIRS"_qs, home + u"/share"_qs);
    env.insert(u"XDG_CACHE_HOME"_qs, home + u"/cache"_qs);
    env.insert(u"TMPDIR"_qs, home + u"/tmp"_qs);
    env.insert(u"XDG_RUNTIME_DIR"_qs, home + u"/run"_qs);
    QDir().mkpath(home + u"/tmp"_qs);
    QDir().mkpath(home + u"/run"_qs);
    QFile::setPermissions(home + u"/run"_qs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(u"SDL_AUDIODRIVER"_qs, u"disk"_qs);
    env.insert(u"SDL_DISKAUDIOFILE"_qs, home + u"/output-"_qs + QString::number(++m_launches) + u".raw"_qs);
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    auto app = std::make_unique<AppProcess>(env, arguments);
    if (!app->start())
        return nullptr;
    return app;
}

std::unique_ptr<AppProcess> TestDesktop::launchWithWindow(XvfbDisplay::Window* window,
                                                          const QProcessEnvironment& extra) {
    std::unique_ptr<AppProcess> app = launch(extra);
    if (!app)
        return nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            *window = m_display.mainWindow(app->pid());
            return *window && m_display.isViewable(*window);
        },
        kStartTimeoutMs);
    if (!shown) {
        qWarning().noquote() << app->lines().join(u'\n');
        return nullptr;
    }
    return app;
}

std::unique_ptr<AppProcess> TestDesktop::launchWithTray(XvfbDisplay::Window* window, QString* item,
                                                        const QProcessEnvironment& extra) {
    if (const QString error = startPanel(); !error.isEmpty()) {
        qWarning().noquote() << error;
        return nullptr;
    }
    std::unique_ptr<AppProcess> app = launchWithWindow(window, extra);
    if (!app)
        return nullptr;
    *item = trayItem();
    return item->isEmpty() ? nullptr : std::move(app);
}

bool TestDesktop::play(const QString& item) {
    return m_panel->click(item, u"Play"_qs) &&
           QTest::qWaitFor([&] { return m_panel->menu(item).value(0).label == u"Pause"_qs; },
                           kStartTimeoutMs);
}

bool TestDesktop::close(XvfbDisplay::Window window) {
    m_display.requestClose(window);
    return QTest::qWaitFor([&] { return !m_display.isViewable(window); }, kStartTimeoutMs);
}

bool TestDesktop::isShownSoon(XvfbDisplay::Window window) {
    return QTest::qWaitFor([&] { return m_display.isViewable(window); }, kStartTimeoutMs);
}

bool TestDesktop::endsCleanly(AppProcess& app) {
    if (app.waitForExit() && app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0)
        return true;
    qWarning().noquote() << "running:" << app.isRunning() << "status:" << app.exitStatus()
                         << "code:" << app.exitCode() << '\n'
                         << app.lines().join(u'\n');
    return false;
}

QString TestDesktop::startPanel() {
    m_panel = std::make_unique<StatusNotifierPanel>(m_bus.connect(u"panel"_qs + QString::number(++m_panels)));
    return m_panel->start();
}

QString TestDesktop::trayItem() {
    return QTest::qWaitFor([this] { return m_panel->items().size() == 1; }, kStartTimeoutMs)
               ? m_panel->items().constFirst()
               : QString();
}

// The scalable icon that is installed, the window's icon and the tray's icon are one mark: the white
// wave on the accent tile.
void TestDesktop::markIsTheIconEverywhere() {
    const QImage installed = render(QStringLiteral(TAVRIN_ICON_FILE), 64);
    QCOMPARE(installed.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(installed.pixelColor(6, 32), kAccent);
    QVERIFY(hasWhiteOnRow(installed, 32));

    XvfbDisplay::Window window = 0;
    QString item;
    const std::unique_ptr<AppProcess> app = launchWithTray(&window, &item);
    QVERIFY(app);

    const QImage windowIcon = m_display.icon(window, 32);
    const QImage trayIcon = m_panel->iconPixmap(item, 32);
    QVERIFY(!windowIcon.isNull());
    QCOMPARE(trayIcon, windowIcon);
    QCOMPARE(windowIcon.pixelColor(3, 16), kAccent);
    QVERIFY(hasWhiteOnRow(windowIcon, 16));

    app->signal(SIGTERM);
    QVERIFY(endsCleanly(*app));
}

// Closing hides the window while the mix plays on; the tray's icon and menu bring it back, and the
// menu's "Exit" ends the program.
void TestDesktop::closesToTheTrayAndEndsFromIt() {
    XvfbDisplay::Window window = 0;
    QString item;
    const std::unique_ptr<AppProcess> app = launchWithTray(&window, &item);
    QVERIFY(app);
    QCOMPARE(labels(m_panel->menu(item)),
             (QStringList{u"Play"_qs, u"---"_qs, u"Show Tavrin"_qs, u"---"_qs, u"Exit"_qs}));
    QVERIFY(play(item));

    QVERIFY(close(window));
    const QString output = app->soundOutput();
    const qsizetype hiddenAt = QFile(output).size();
    // A second of sound made while the window is hidden, and it is not silence.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(output).size() >= hiddenAt + kBytesPerSecond, kStartTimeoutMs);
    QVERIFY(app->isRunning());
    QVERIFY2(loudness(output, hiddenAt) > 0.01, qPrintable(QString::number(loudness(output, hiddenAt))));

    QVERIFY(m_panel->activate(item));
    QVERIFY(isShownSoon(window));

    QVERIFY(close(window));
    QVERIFY(m_panel->click(item, u"Show Tavrin"_qs));
    QVERIFY(isShownSoon(window));

    QVERIFY(close(window));
    QVERIFY(m_panel->click(item, u"Exit"_qs));
    QVERIFY(endsCleanly(*app));
}

// A panel that starts after the app still gets its icon, and closing then hides the window.
void TestDesktop::trayThatComesLaterIsUsed() {
    XvfbDisplay::Window window = 0;
    const std::unique_ptr<AppProcess> app = launchWithWindow(&window);
    QVERIFY(app);
    QVERIFY(app->hasLine(kNoTrayLine));

    QCOMPARE(startPanel(), QString());
    const QString item = trayItem();
    QVERIFY(!item.isEmpty());
    QVERIFY(close(window));
    QVERIFY(app->isRunning());

    QVERIFY(m_panel->click(item, u"Exit"_qs));
    QVERIFY(endsCleanly(*app));
}

void TestDesktop::withoutTrayClosingEndsTheProgram() {
    XvfbDisplay::Window window = 0;
    const std::unique_ptr<AppProcess> app = launchWithWindow(&window);
    QVERIFY(app);
    QVERIFY(app->hasLine(kNoTrayLine));

    m_display.requestClose(window);
    QVERIFY(endsCleanly(*app));
}

void TestDesktop::secondLaunchBringsTheWindowForward_data() {
    QTest::addColumn<bool>("hiddenInTray");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("firstLogs");
    QTest::newRow("behind another window") << false << QStringList() << QStringList();
    QTest::newRow("hidden in the tray") << true << QStringList() << QStringList();
    // Opened from the desktop: the mix link reaches the running window, which reads it (one of its two sounds
    // is not in the library); anything else is dropped.
    const QString link =
        u"tavrin:1/"_qs +
        QString::fromLatin1(QByteArray("500\nShared\nbirds,500\nno-such-sound,500")
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    QTest::newRow("with links")
        << true << QStringList{u"https://example.org/"_qs, link}
        << QStringList{u"[ViewServices] Ignored a link that is not a mix link (20 characters)"_qs,
                       u"[MixLinkViewModel] A mix link names 1 sounds this library lacks; they are "
                       u"left out"_qs};
}

// A second start hands over to the running one, which shows, raises and focuses its window; the
// second start ends at once without setting anything up.
void TestDesktop::secondLaunchBringsTheWindowForward() {
    QFETCH(bool, hiddenInTray);
    QFETCH(QStringList, links);
    QFETCH(QStringList, firstLogs);
    XvfbDisplay::Window window = 0;
    QString item;
    const std::unique_ptr<AppProcess> first = launchWithTray(&window, &item);
    QVERIFY(first);
    const XvfbDisplay::Window other = m_display.showOtherWindow();
    QTRY_COMPARE(m_display.focusedWindow(), other);
    if (hiddenInTray)
        QVERIFY(close(window));
    QVERIFY(m_display.isAbove(other, window));

    const std::unique_ptr<AppProcess> second = launch({}, links);
    QVERIFY(second);
    QVERIFY(endsCleanly(*second));
    QVERIFY2(second->lineAfter(kCacheLine).isEmpty(), qPrintable(second->lines().join(u'\n')));

    QVERIFY(isShownSoon(window));
    QTRY_COMPARE(m_display.focusedWindow(), window);
    QVERIFY(m_display.isAbove(window, other));
    QVERIFY(first->isRunning());
    for (const QString& line : firstLogs)
        QTRY_VERIFY2(first->hasLine(line), qPrintable(first->lines().join(u'\n')));

    first->signal(SIGTERM);
    QVERIFY(endsCleanly(*first));
}

void TestDesktop::endsCleanlyOnSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("SIGTERM") << int(SIGTERM) << u"SIGTERM received: exiting"_qs;
    QTest::newRow("SIGINT") << int(SIGINT) << u"SIGINT received: exiting"_qs;
    QTest::newRow("SIGHUP") << int(SIGHUP) << u"SIGHUP received: exiting"_qs;
}

// A logout, kill, Ctrl+C or a closed terminal while the mix plays: the program ends through its exit path,
// status 0.
void TestDesktop::endsCleanlyOnSignal() {
    QFETCH(int, signalNumber);
    QFETCH(QString, logLine);
    // "Pick up where you left off" is on: the mix must be kept on the way out.
    QSettings settings(m_home.path() + u"/config/Tavrin/Tavrin.conf"_qs, QSettings::IniFormat);
    settings.setValue(u"resume_last_mix"_qs, true);
    settings.sync();
    const auto forget = qScopeGuard([&] {
        settings.clear();
        settings.sync();
    });
    XvfbDisplay::Window window = 0;
    QString item;
    const std::unique_ptr<AppProcess> app = launchWithTray(&window, &item);
    QVERIFY(app);
    QVERIFY(play(item));
    // The sound output is open: this is when the signals used to be swallowed.
    const QString output = app->soundOutput();
    QTRY_VERIFY_WITH_TIMEOUT(QFile(output).size() > kBytesPerSecond / 4, kStartTimeoutMs);

    app->signal(signalNumber);
    QVERIFY(endsCleanly(*app));
    QVERIFY(app->hasLine(logLine));
    settings.sync();
    QVERIFY(settings.value(u"last_mix"_qs).toString().contains(u"rain-on-window"_qs));
    for (const QString& line : app->lines())
        QVERIFY2(!line.contains(u"QThread"_qs) && !line.contains(u"QObject"_qs), qPrintable(line));
}

std::unique_ptr<AppProcess> TestDesktop::launchOnServer(PrivateSoundServer* server, QString* item) {
    XvfbDisplay::Window window = 0;
    return launchWithTray(&window, item, playingOn(*server));
}

void TestDesktop::soundSurvivesTheSoundServer_data() {
    QTest::addColumn<bool>("serverFirst");
    QTest::newRow("server restarted while playing") << true;
    QTest::newRow("server started after the app") << false;
}

// The sound server goes away and comes back, or comes only after the app: the mix is heard again
// without anyone touching the app, and meanwhile the media controls say that nothing can be heard.
void TestDesktop::soundSurvivesTheSoundServer() {
    QFETCH(bool, serverFirst);
    if (const QString missing = PrivateSoundServer::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    PrivateSoundServer server;
    if (serverFirst)
        QCOMPARE(server.start(), QString());
    QString item;
    const std::unique_ptr<AppProcess> app = launchOnServer(&server, &item);
    QVERIFY(app);
    QVERIFY(play(item));
    const QDBusConnection remote = m_bus.connect(u"remote"_qs + QString::number(m_launches));
    if (serverFirst) {
        QVERIFY(isHeard(server));
        server.kill();
    }
    QTRY_COMPARE_WITH_TIMEOUT(mediaArtist(remote), kNoDevice, kSoundTimeoutMs);

    QElapsedTimer sinceStart;
    sinceStart.start();
    QCOMPARE(server.start(), QString());
    QVERIFY2(isHeard(server), qPrintable(app->lines().join(u'\n')));
    qDebug() << "heard" << sinceStart.elapsed() << "ms after the server started";
    QTRY_VERIFY(mediaArtist(remote) != kNoDevice);

    app->signal(SIGTERM);
    QVERIFY(endsCleanly(*app));
}

// A sound server that stops answering holds neither the quit nor the next start: the name on the bus
// is free at once, so a new start runs, and each process ends on its own, status 0.
void TestDesktop::quitsWhileTheSoundServerDoesNotAnswer() {
    if (const QString missing = PrivateSoundServer::missingTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    PrivateSoundServer server;
    QCOMPARE(server.start(), QString());
    QString item;
    const std::unique_ptr<AppProcess> first = launchOnServer(&server, &item);
    QVERIFY(first);
    QVERIFY(play(item));
    QVERIFY(isHeard(server));

    server.freeze();
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    first->signal(SIGTERM);
    QDBusConnectionInterface* daemon = m_bus.connect(u"observer"_qs).interface();
    QTRY_VERIFY(!daemon->isServiceRegistered(QStringLiteral(TAVRIN_APP_ID)));
    const std::unique_ptr<AppProcess> second = launch(playingOn(server));
    QVERIFY(second);

    QVERIFY(first->waitForExit(kExitTimeoutMs));
    qDebug() << "ended" << sinceSignal.elapsed() << "ms after SIGTERM";
    QVERIFY(endsCleanly(*first));
    QTRY_VERIFY_WITH_TIMEOUT(!second->lineAfter(kCacheLine).isEmpty(), kStartTimeoutMs);
    second->signal(SIGTERM);
    QVERIFY(second->waitForExit(kExitTimeoutMs));
    QVERIFY(endsCleanly(*second));
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
