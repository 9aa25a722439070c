// "Pick up where you left off" through the composition the app uses: a mix set up in one run comes
// back paused in the next, when the setting is on.
#include "app/app_services.h"
#include "app/settings_file.h"
#include "mix/home_view_model.h"
#include "support/log_capture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;

namespace {

// One run of the app: the composition, the home view's model, and the way out.
struct Run {
    // Member order matters here: services and owner are declared before home, so both exist when
    // createHomeViewModel runs and the model gets owner as its parent. The services run offline,
    // with no CDN base URL and an en_US locale.
    explicit Run(QSettings* settings)
        : services(settings, {.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true})
        , home(services.createHomeViewModel(&owner)) {}

    // What "Exit", Ctrl+Q or a signal end with.
    void quit() {
        // The quit is queued so that it runs only once exec has started the event loop, which then
        // returns at once. The way out goes through the event loop, as in the app.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    AppServices services;
    QObject owner;
    HomeViewModel* home;
};

} // namespace

class TestLastMix : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Before any QSettings: it works out where its default file is once.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // Without one, a default QSettings has no file.
        QCoreApplication::setOrganizationName(u"tavrin-tests"_qs);
    }

    // Runs before each test. Each test gets a fresh directory and settings file, so no mix saved
    // by one test is seen by the next.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<QSettings>(m_dir->filePath(u"prefs.ini"_qs), QSettings::IniFormat);
    }

    void offByDefault() {
        {
            // The inner block destroys this run before the second one starts, just as one run of
            // the app ends before the next.
            Run first(m_settings.get());
            QVERIFY(!first.services.lastMix()->isEnabled());
            first.home->toggleBiomeActive(u"thunder"_qs);
            first.quit();
        }
        // With the setting off, toggling thunder in the first run wrote no mix. The second run
        // therefore falls back to the default preset.
        QVERIFY(!m_settings->contains(LastMixStore::kMixKey));
        Run second(m_settings.get());
        QCOMPARE(second.home->activePresetId(), u"rainy-cabin"_qs);
    }

    // Layers, their volumes, mute, solo, places and presence, and the master volume come back, paused.
    void mixComesBackPaused() {
        // Declared outside the block so that the first run's mix outlives that run and can be
        // compared with the second.
        MixState before;
        {
            Run first(m_settings.get());
            first.services.lastMix()->setEnabled(true);
            HomeViewModel* home = first.home;
            home->toggleBiomeActive(u"thunder"_qs);
            home->setBiomeVolume(u"thunder"_qs, 0.3);
            home->updateBiomePosition(u"thunder"_qs, -0.6, 0.2);
            home->toggleBiomeMute(u"birds"_qs);
            home->toggleBiomeSolo(u"campfire"_qs);
            home->setBiomePresence(u"birds"_qs, true, 0.2);
            home->setMasterVolume(0.4);
            QVERIFY(home->isPlaying());
            before = home->mixState();
            first.quit();
        }
        // The default mix has three layers (see activeBiomeCount in
        // damagedValueStartsWithTheDefault), and thunder makes four.
        QCOMPARE(before.layers.size(), 4);

        Run second(m_settings.get());
        QVERIFY(!second.home->isPlaying());
        // A restored mix belongs to no preset, even when it started from one.
        QCOMPARE(second.home->activePresetId(), QString());
        QCOMPARE(second.home->mixState(), before);
        QCOMPARE(second.home->masterVolume(), 0.4);
    }

    // A muted master comes back at the level it had; sounds the catalogue lost are left out, and a layer
    // whose presence is unreadable plays throughout.
    void mutedMasterAndUnknownSounds() {
        {
            Run first(m_settings.get());
            first.services.lastMix()->setEnabled(true);
            first.home->setMasterVolume(0.6);
            first.home->toggleMasterMute();
            first.quit();
        }
        const QString saved = m_settings->value(LastMixStore::kMixKey).toString();
        // Two layers go in at the front of the saved list. "gone" is a sound the catalogue lacks,
        // and thunder has a presence value that cannot be read. The other three layers keep the
        // count at 4, and thunder becomes layers.first().
        m_settings->setValue(
            LastMixStore::kMixKey,
            QString(saved).replace(
                u"\"layers\":["_qs,
                u"\"layers\":[{\"id\":\"gone\",\"volume\":0.5,\"muted\":false,"
                u"\"solo\":false,\"x\":0,\"y\":0},{\"id\":\"thunder\",\"volume\":0.5,"
                u"\"muted\":false,\"solo\":false,\"x\":0,\"y\":0,\"sometimes\":\"often\"},"_qs));
        // Set before the second run: this hides the line and also fails the test if the line never
        // comes.
        QTest::ignoreMessage(QtDebugMsg,
                             "[LastMixStore] Ignoring the damaged presence of thunder: it plays always");
        Run second(m_settings.get());
        // The master comes back unmuted but keeps 0.6, the level it had before it was muted.
        QVERIFY(!second.home->isMasterMuted());
        QCOMPARE(second.home->masterVolume(), 0.6);
        QCOMPARE(second.home->activeBiomeCount(), 4);
        QVERIFY(!second.home->mixState().layers.first().presence.sometimes);
    }

    void turningItOffForgetsTheMix() {
        Run run(m_settings.get());
        LastMixStore* store = run.services.lastMix();
        QSignalSpy changed(store, &LastMixStore::enabledChanged);
        store->setEnabled(true);
        // The second call changes nothing, so the spy counts one signal, not two.
        store->setEnabled(true);
        QCOMPARE(changed.size(), 1);
        store->save(run.home->mixState());
        QVERIFY(m_settings->contains(LastMixStore::kMixKey));
        // Turning the setting off emits the second signal, removes the saved mix and stores the
        // setting itself as the text "false".
        store->setEnabled(false);
        QCOMPARE(changed.size(), 2);
        QVERIFY(!m_settings->contains(LastMixStore::kMixKey));
        QCOMPARE(m_settings->value(LastMixStore::kEnabledKey).toString(), u"false"_qs);
    }

    void damagedValueStartsWithTheDefault_data() {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("mix");
        const QString layer =
            u"{\"id\":\"rain\",\"volume\":0.5,\"muted\":false,\"solo\":false,\"x\":0,\"y\":0}"_qs;
        // Wraps a list of layer objects in a mix with a valid master volume, so a row can damage
        // the layers alone.
        const auto mix = [](const QString& layers) -> QString {
            return u"{\"masterVolume\":0.5,\"layers\":["_qs + layers + u"]}"_qs;
        };
        QTest::newRow("not JSON") << u"true"_qs << u"{\"masterVolume\":0.5,"_qs;
        QTest::newRow("not an object") << u"true"_qs << u"[1,2]"_qs;
        QTest::newRow("no layers") << u"true"_qs << u"{\"masterVolume\":0.5}"_qs;
        QTest::newRow("master out of range") << u"true"_qs << u"{\"masterVolume\":7,\"layers\":[]}"_qs;
        QTest::newRow("volume as text")
            << u"true"_qs << mix(QString(layer).replace(u"0.5"_qs, u"\"loud\""_qs));
        QTest::newRow("layer without id") << u"true"_qs << mix(QString(layer).replace(u"rain"_qs, QString()));
        // 5000 nested "[" with nothing closed, to reach the parser's depth handling.
        QTest::newRow("deeply nested") << u"true"_qs << QString(u"["_qs.repeated(5000));
        // One layer more than kMaxLayers, each a copy of the valid rain layer.
        QTest::newRow("more layers than a mix can hold")
            << u"true"_qs << mix(QStringList(LastMixStore::kMaxLayers + 1, layer).join(u','));
        // The mix is valid here; only the enabled value is unreadable.
        QTest::newRow("setting neither on nor off") << u"maybe"_qs << mix(layer);
    }

    // One line in the log, and the first start's mix as if nothing had been saved.
    void damagedValueStartsWithTheDefault() {
        QFETCH(QString, enabled);
        QFETCH(QString, mix);
        // The values are written straight into the file the run reads at start-up.
        m_settings->setValue(LastMixStore::kEnabledKey, enabled);
        m_settings->setValue(LastMixStore::kMixKey, mix);
        // Created before the run, so the messages logged during start-up are captured.
        testing::LogCapture log;
        Run run(m_settings.get());
        QCOMPARE(run.home->activePresetId(), u"rainy-cabin"_qs);
        // The three layers of "rainy-cabin", as on a first start.
        QCOMPARE(run.home->activeBiomeCount(), 3);
        const QStringList lines = log.lines().filter(u"[LastMixStore]"_qs);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(u"starting with the default mix"_qs), qPrintable(lines.first()));
    }

    void oversizedSettingsFileIsKeptAside_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("keptAside");
        // The two rows sit on either side of the limit: one byte over it, and exactly at it.
        QTest::newRow("larger than allowed") << settingsFile::kMaxBytes + 1 << true;
        QTest::newRow("as large as allowed") << settingsFile::kMaxBytes << false;
    }

    // Checked before QSettings reads it at start-up, as main does: one too large is renamed, not read.
    void oversizedSettingsFileIsKeptAside() {
        QFETCH(qint64, size);
        QFETCH(bool, keptAside);
        const QString path = settingsFile::userPath();
        // Removes what an earlier row renamed, so this row finds zero or one kept file.
        QDir(QFileInfo(path).path()).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QByteArray text = "[General]\nresume_last_mix=true\npadding=";
        // The header is 39 bytes. Appending size − 40 'x' bytes and a newline brings the file to
        // exactly size bytes.
        text.append(size - text.size() - 1, 'x').append('\n');
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == size);
        file.close();

        testing::LogCapture log;
        settingsFile::keepAsideIfOversized(path);
        // Made after the check, so it reads whatever is left at the default path. That path comes
        // from XDG_CONFIG_HOME and the organisation name set in initTestCase.
        const QSettings settings;
        QCOMPARE(settings.fileName(), path);
        // The key is in the written file, so it is found only if the file was left in place.
        QCOMPARE(settings.contains(LastMixStore::kEnabledKey), !keptAside);
        const QStringList lines = log.lines().filter(u"[Settings]"_qs);
        const QStringList kept =
            QDir(QFileInfo(path).path()).entryList({u"*.conf.unreadable-*"_qs}, QDir::Files);
        QCOMPARE(lines.size(), keptAside ? 1 : 0);
        QCOMPARE(kept.size(), keptAside ? 1 : 0);
        if (keptAside) {
            // The renamed file is the whole original, the same number of bytes as written.
            QCOMPARE(QFileInfo(QFileInfo(path).path() + u'/' + kept.first()).size(), size);
            QVERIFY2(lines.first().endsWith(u"and starting with the defaults"_qs), qPrintable(lines.first()));
        }
    }

private:
    // The default settings file of every run in this test lives here.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
};

QTEST_MAIN(TestLastMix)
#include "test_last_mix.moc"
