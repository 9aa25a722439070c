// Exporting a mix as the screens ask for it: the outcome of each kind of request, the estimate while it
// runs, and an export that is cancelled or whose owner goes away part-way, which leaves no file.
#include "core/audio/audio_fixtures.h"
#include "fake_mix_engine.h"
#include "mix/home_view_model.h"
#include "mix/mix_export_view_model.h"
#include "mix/tick_source.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavrin;
using namespace tavrin::testing;
using namespace std::chrono_literals;

namespace {

// Wires a home view model and an exporter to one fake engine. engine is declared first, so it is
// built before home and exporter, which are given its address, and destroyed after them. The
// constructor leaves the mix holding only the wind sound and maps that id to the generated clip in
// engine.files.
struct Fixture {
    FakeMixEngine engine;
    TickSource tick{24h};
    HomeViewModel home{[this] {
                           HomeViewModel::Services services;
                           services.engine = &engine;
                           return services;
                       }(),
                       &tick};
    // Held by unique_ptr so ownerGoingAwayLeavesNothing can destroy the exporter mid-render while
    // the engine and home view model stay alive.
    std::unique_ptr<MixExportViewModel> exporter = std::make_unique<MixExportViewModel>(&engine);

    explicit Fixture(const QString& windFile) {
        exporter->setViewModels(&home, nullptr);
        home.clearActiveMix();
        home.toggleBiomeActive(u"wind"_qs);
        engine.files.insert(u"wind"_qs, windFile);
    }
};

} // namespace

class TestMixExportViewModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_wind;

    // Every export goes under out/. written() lists only the files there, sorted by name, so any
    // partial file left behind shows up in the comparison.
    QString out(const QString& name) const { return m_dir.filePath(u"out/"_qs + name); }
    QStringList written() const { return QDir(m_dir.filePath(u"out"_qs)).entryList(QDir::Files, QDir::Name); }

private Q_SLOTS:
    // Generates the wind clip once for all tests: a three-second noise source encoded as
    // two-channel AAC in an ADTS stream.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_wind = m_dir.filePath(u"wind.aac"_qs);
        QVERIFY(makeFixture(u"anoisesrc=c=pink:a=0.3:d=3"_qs,
                            {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"adts"_qs}, m_wind));
    }

    // Runs before each test function, so written() only sees what the current test produced.
    void init() {
        QDir(m_dir.filePath(u"out"_qs)).removeRecursively();
        QDir().mkpath(m_dir.filePath(u"out"_qs));
    }

    // starts is what start() returns. An unknown format or an empty mix is refused at once, while
    // a sound with no file starts and then fails. "night" with wav shows the suffix being appended
    // to give night.wav.
    void outcomes_data() {
        QTest::addColumn<bool>("clearMix");
        QTest::addColumn<bool>("soundCached");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("written") << false << true << u"opus"_qs << u"night.opus"_qs << true
                                 << u"Saved “night.opus”"_qs << QStringList{u"night.opus"_qs};
        QTest::newRow("the format's suffix is added")
            << false << true << u"wav"_qs << u"night"_qs << true << u"Saved “night.wav”"_qs
            << QStringList{u"night.wav"_qs};
        QTest::newRow("a sound that cannot be had")
            << false << false << u"flac"_qs << u"night.flac"_qs << true
            << u"Export failed: some of its sounds could not be loaded"_qs << QStringList{};
        QTest::newRow("an unknown format")
            << false << true << u"mp3"_qs << u"night.mp3"_qs << false
            << u"Export failed: choose a length, a format and a file"_qs << QStringList{};
        QTest::newRow("an empty mix") << true << true << u"flac"_qs << u"night.flac"_qs << false
                                      << u"Export failed: the mix has no sounds"_qs << QStringList{};
    }
    void outcomes() {
        QFETCH(bool, clearMix);
        QFETCH(bool, soundCached);
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        QFETCH(QStringList, files);
        Fixture fixture(m_wind);
        if (clearMix)
            fixture.home.clearActiveMix();
        // Emptying engine.files leaves wind in the mix with no file behind it.
        if (!soundCached)
            fixture.engine.files.clear();
        MixExportViewModel& exporter = *fixture.exporter;
        QSignalSpy exported(&exporter, &MixExportViewModel::exported);

        QCOMPARE(exporter.start({}, 1, format, QUrl::fromLocalFile(out(fileName))), starts);
        // Polls the event loop for up to 30 seconds, so the render can finish before its outcome
        // is read.
        QTRY_VERIFY_WITH_TIMEOUT(!exporter.busy(), 30000);
        QCOMPARE(exporter.message(), message);
        // failed() is expected exactly when no file is written, so each refused or failed row must
        // report failure.
        QCOMPARE(exporter.failed(), files.isEmpty());
        QCOMPARE(written(), files);
        // exported fires once per saved file, carrying the output path as its first argument.
        QCOMPARE(exported.size(), files.size());
        if (!files.isEmpty()) {
            QCOMPARE(exported.constFirst().constFirst().toString(), out(files.constFirst()));
            QCOMPARE(exporter.progress(), 1.0);
        }
    }

    // While a long export runs the bar moves and the time left is told; Cancel stops it, leaving nothing.
    void cancelledWhileTellingTheTimeLeft() {
        Fixture fixture(m_wind);
        MixExportViewModel& exporter = *fixture.exporter;
        // The second argument is 600 here against 1 in outcomes, so the render runs long enough
        // for an estimate to appear and for Cancel to land part-way.
        QVERIFY(exporter.start({}, 600, u"flac"_qs, QUrl::fromLocalFile(out(u"long.flac"_qs))));
        QTRY_VERIFY_WITH_TIMEOUT(!exporter.timeLeft().isEmpty(), 30000);
        // Progress must lie strictly between 0 and 1, showing the estimate appears before the end.
        QVERIFY(exporter.progress() > 0.0 && exporter.progress() < 1.0);
        // Only two phrasings are accepted, and QVERIFY2 prints the actual text when neither
        // matches.
        QVERIFY2(QRegularExpression(u"^(About \\d+ min left|Less than a minute left)$"_qs)
                     .match(exporter.timeLeft())
                     .hasMatch(),
                 qPrintable(exporter.timeLeft()));
        exporter.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!exporter.busy(), 30000);
        QCOMPARE(exporter.message(), u"Export cancelled; nothing was saved"_qs);
        // Cancelling is not a failure, unlike the refused rows, yet it still leaves no file.
        QCOMPARE(exporter.failed(), false);
        QCOMPARE(written(), QStringList{});
    }

    // The home view closes (the program quits) part-way: the render stops and its file goes.
    void ownerGoingAwayLeavesNothing() {
        Fixture fixture(m_wind);
        QVERIFY(fixture.exporter->start({}, 600, u"wav"_qs, QUrl::fromLocalFile(out(u"long.wav"_qs))));
        // Waiting for some progress makes the destruction happen during the render rather than
        // before it starts.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.exporter->progress() > 0.0, 30000);
        fixture.exporter.reset();
        // Checked right after reset() with no waiting, so the partial file must already be gone
        // when the destructor returns.
        QCOMPARE(written(), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestMixExportViewModel)
#include "test_mix_export_view_model.moc"
