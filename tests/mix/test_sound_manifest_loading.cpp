/*
 * Tests how SoundManifestService fetches its sound manifest over HTTP from a local TestHttpServer
 * and what it does when the fetch fails or is too large. Each test function gets a fresh server
 * from init(), tells it what to serve at the manifest path and how, then runs loadSounds() and
 * waits on the returned QFuture. A LogCapture created before the load collects the service's log
 * output. The tests expect one of two results: the manifest's sounds in text order with no log, or
 * the built-in catalogue of 89 sounds. A fallback either logs exactly one line of the form prefix,
 * reason, suffix, or logs nothing.
 */
#include "mix/catalog/sound_manifest_service.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <memory>

using namespace tavrin;

// Lets HttpBehaviour be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(tavrin::HttpBehaviour)

using tavrin::testing::LogCapture;

namespace {

const QString kManifestPath = u"/sounds-manifest.json"_qs;
// Every failure line the tests expect is this prefix, then a reason, then kErrorSuffix.
const QString kErrorPrefix = u"[SoundManifestService] Error fetching manifest from CDN: "_qs;
const QString kErrorSuffix = u". Using local defaults."_qs;

// Collects ids in list order, so a whole result can be checked against an expected order with one
// QCOMPARE.
QStringList idsOf(const QList<SoundBiomeItem>& sounds) {
    QStringList ids;
    for (const SoundBiomeItem& sound : sounds)
        ids.append(sound.id());
    return ids;
}

// A manifest of `count` sounds in one category.
QByteArray manifestOf(int count) {
    // Numbers ids from zero: a count of 3 gives {"animals":[{"id":"s0"},{"id":"s1"},{"id":"s2"}]},
    // and 0 gives {"animals":[]}.
    QByteArray entries;
    for (int i = 0; i < count; ++i)
        entries += (i ? "," : "") + QByteArray(R"({"id":"s)") + QByteArray::number(i) + R"("})";
    return R"({"animals":[)" + entries + "]}";
}

// Lists urban before animals, so a sorted result would fail the order check. It mixes a relative
// file, a size, and an entry with only an id.
const QByteArray kGoodManifest = R"({
    "urban": [{"id": "traffic", "file": "sounds/urban/traffic/playlist.m3u8"}],
    "animals": [{"id": "owl", "size": 97309}, {"id": "birds"}]
})";

} // namespace

class SoundManifestLoadingTest : public QObject {
    Q_OBJECT

private:
    // Builds a service for one load and waits up to 15 s for the future. Tests that need other
    // constructor arguments build the service themselves.
    QList<SoundBiomeItem> load(int timeoutMs = SoundManifestService::kDefaultConnectionTimeoutMs) {
        SoundManifestService service(&m_network, m_server->baseUrl().toString(), timeoutMs);
        QFuture<QList<SoundBiomeItem>> future = service.loadSounds();
        // QTRY_VERIFY_WITH_TIMEOUT returns from its function on failure, which cannot compile in a
        // function returning a list. The void lambda takes that return, the failure is still
        // recorded, and the next line then yields an empty list.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000); }();
        return future.isFinished() ? future.result() : QList<SoundBiomeItem>();
    }

    QNetworkAccessManager m_network;
    // Held by pointer so that a test can destroy the server and leave its port unserved.
    std::unique_ptr<TestHttpServer> m_server;

private Q_SLOTS:
    // Runs before every test function, so served bodies and request counts never carry over from
    // an earlier test.
    void init() {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
    }

    void defaultTimeoutIsEightSeconds() { QCOMPARE(SoundManifestService::kDefaultConnectionTimeoutMs, 8000); }

    void goodManifestKeepsItsOrder() {
        m_server->serve(kManifestPath, kGoodManifest);
        LogCapture log;
        const QList<SoundBiomeItem> sounds = load();

        QCOMPARE(idsOf(sounds), (QStringList{u"traffic"_qs, u"owl"_qs, u"birds"_qs}));
        QCOMPARE(sounds[0].category(), SoundCategory::urban);
        // A relative file is joined to the base URL with one slash.
        QCOMPARE(sounds[0].url(), m_server->baseUrl().toString() + u"/sounds/urban/traffic/playlist.m3u8"_qs);
        QCOMPARE(sounds[1].size(), std::optional<qint64>(97309));
        // birds comes with only an id yet is active; it is one of the three active sounds in the
        // built-in catalogue.
        QVERIFY(sounds[2].isActive());
        // A successful load makes exactly one request.
        QCOMPARE(m_server->requestCount(kManifestPath), 1);
        QCOMPARE(log.lines(), QStringList());
    }

    // The own sounds' id prefix and category are the person's: a manifest cannot claim either.
    void ownSoundsCannotBeClaimed() {
        m_server->serve(kManifestPath, R"({
            "own": [{"id": "fan"}],
            "rain": [{"id": "own:0123456789abcdef"}, {"id": "storm"}]
        })");
        LogCapture log;
        const QList<SoundBiomeItem> sounds = load();
        // The "own" key is read like any unknown category key and lands in nature. The rain entry
        // with the "own:" id prefix is dropped, while storm from the same array is kept.
        QCOMPARE(idsOf(sounds), (QStringList{u"fan"_qs, u"storm"_qs}));
        QCOMPARE(sounds[0].category(), SoundCategory::nature);
        QVERIFY(!sounds[0].isOwn());
        // The dropped entry is reported in exactly one log line, which names its id.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().constFirst().contains(u"own:0123456789abcdef"_qs));
    }

    // The logged column separates the two kinds of fallback. An HTTP error status, or JSON that
    // parses but holds no entry arrays, falls back silently. The "500 with a good body" row shows
    // the body is ignored when the status fails. Transport errors and bodies that are not a JSON
    // object are logged.
    void fallsBackToBuiltInCatalogue_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<HttpBehaviour>("behaviour");
        QTest::addColumn<bool>("logged");

        QTest::newRow("404") << QByteArray("Not here") << HttpBehaviour().withStatus(404) << false;
        QTest::newRow("500 with a good body") << kGoodManifest << HttpBehaviour().withStatus(500) << false;
        QTest::newRow("empty object") << QByteArray("{}") << HttpBehaviour() << false;
        QTest::newRow("only non-array members")
            << QByteArray(R"({"animals": {"id": "owl"}, "rain": 3})") << HttpBehaviour() << false;
        QTest::newRow("array at top level")
            << QByteArray(R"([{"animals": [{"id": "owl"}]}])") << HttpBehaviour() << true;
        QTest::newRow("malformed UTF-8")
            << QByteArray("{\"animals\": [{\"id\": \"ow\xC3\x28l\"}]}") << HttpBehaviour() << true;
        QTest::newRow("not JSON") << QByteArray("{\"animals\": [") << HttpBehaviour() << true;
        QTest::newRow("empty body") << QByteArray() << HttpBehaviour() << true;
        // The full body is the valid object followed by spaces and a stray tail. Its first 28
        // bytes are exactly {"animals": [{"id": "owl"}]}, so the cut leaves parseable JSON. The
        // test passes only if the short read itself is noticed.
        QTest::newRow("connection reset") << kGoodManifest << HttpBehaviour().resettingConnection() << true;
        // A body cut short can still be valid JSON; it must not pass for the whole manifest.
        QTest::newRow("truncated body")
            << QByteArray(R"({"animals": [{"id": "owl"}]})" + QByteArray(64, ' ') + R"(, "rain": [])")
            << HttpBehaviour().truncatedAfter(28) << true;
    }

    void fallsBackToBuiltInCatalogue() {
        QFETCH(QByteArray, body);
        QFETCH(HttpBehaviour, behaviour);
        QFETCH(bool, logged);
        m_server->serve(kManifestPath, body, behaviour);
        LogCapture log;
        const QList<SoundBiomeItem> sounds = load();

        // 89 is the size of the built-in catalogue, which the next line compares id for id.
        QCOMPARE(sounds.size(), 89);
        QCOMPARE(idsOf(sounds), idsOf(SoundManifestService::defaultBiomes()));
        // Counted as at least one, so a retry after a failure is allowed.
        QVERIFY(m_server->requestCount(kManifestPath) >= 1);
        if (!logged) {
            QCOMPARE(log.lines(), QStringList());
            return;
        }
        QCOMPARE(log.lines().size(), 1);
        const QString line = log.lines().first();
        QVERIFY2(line.startsWith(kErrorPrefix) && line.endsWith(kErrorSuffix), qPrintable(line));
        // Requires a non-empty reason between the prefix and the suffix.
        QVERIFY(line.size() > kErrorPrefix.size() + kErrorSuffix.size());
    }

    // Each row breaks exactly one limit, and the log must name that limit in an exact sentence.
    void refusesWhatIsTooMuch_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<HttpBehaviour>("behaviour");
        QTest::addColumn<QString>("error");

        // 2^40 bytes, far beyond the byte cap.
        constexpr qint64 terabyte = qint64(1) << 40;
        const QString tooLarge =
            u"the manifest is larger than %1 bytes"_qs.arg(SoundManifestService::kMaxManifestBytes);
        const int depth = 100000;
        // The brackets balance, so the text is valid JSON; only its depth of 100000 can be
        // refused.
        QTest::newRow("id nested 100,000 arrays deep")
            << R"({"animals":[{"id":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}]}"
            << HttpBehaviour() << u"JSON nested more than 64 levels deep"_qs;
        // Pads the good manifest with spaces to a total of kMaxManifestBytes + 1. The padding
        // keeps the JSON valid, so only the size can trigger the refusal.
        QTest::newRow("one byte over the size cap")
            << kGoodManifest +
                   QByteArray(SoundManifestService::kMaxManifestBytes + 1 - kGoodManifest.size(), ' ')
            << HttpBehaviour() << tooLarge;
        QTest::newRow("a terabyte announced")
            << QByteArray() << HttpBehaviour().withGeneratedBody(terabyte) << tooLarge;
        // Differs from the row above only in the second argument to withGeneratedBody; both must
        // end with the same size message.
        QTest::newRow("endless body")
            << QByteArray() << HttpBehaviour().withGeneratedBody(terabyte, false) << tooLarge;
        QTest::newRow("one sound over the cap")
            << manifestOf(SoundManifestService::kMaxSounds + 1) << HttpBehaviour()
            << u"the manifest lists more than %1 sounds"_qs.arg(SoundManifestService::kMaxSounds);
    }

    // Besides the fallback, exactly one log line is allowed, and it must match the row's reason.
    void refusesWhatIsTooMuch() {
        QFETCH(QByteArray, body);
        QFETCH(HttpBehaviour, behaviour);
        QFETCH(QString, error);
        m_server->serve(kManifestPath, body, behaviour);
        LogCapture log;
        const QList<SoundBiomeItem> sounds = load();

        QCOMPARE(idsOf(sounds), idsOf(SoundManifestService::defaultBiomes()));
        QCOMPARE(log.lines(), QStringList{kErrorPrefix + error + kErrorSuffix});
    }

    // The boundary case for the sound cap: exactly kMaxSounds entries are all kept.
    void takesAsManySoundsAsTheCap() {
        const QByteArray manifest = manifestOf(SoundManifestService::kMaxSounds);
        // Keeps the byte cap from being what is tested here.
        QVERIFY(manifest.size() < SoundManifestService::kMaxManifestBytes);
        m_server->serve(kManifestPath, manifest);
        const QList<SoundBiomeItem> sounds = load();
        QCOMPARE(sounds.size(), SoundManifestService::kMaxSounds);
        // The last id is kMaxSounds - 1 because manifestOf numbers from zero.
        QCOMPARE(sounds.last().id(), u"s%1"_qs.arg(SoundManifestService::kMaxSounds - 1));
    }

    void trickleEndsAtTheDeadline() {
        // One byte every 50 ms is progress enough for the connection time-out; only the deadline ends it.
        m_server->serve(kManifestPath, kGoodManifest, HttpBehaviour().dripping(50));
        LogCapture log;
        // The fourth argument is the overall deadline in ms, which the expected message quotes.
        // Dripping the good manifest at one byte per 50 ms takes well over a second.
        SoundManifestService service(&m_network, m_server->baseUrl().toString(),
                                     SoundManifestService::kDefaultConnectionTimeoutMs, 1000);
        QFuture<QList<SoundBiomeItem>> future = service.loadSounds();
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 15000);

        QCOMPARE(idsOf(future.result()), idsOf(SoundManifestService::defaultBiomes()));
        QCOMPARE(log.lines(),
                 QStringList{kErrorPrefix + u"no whole answer within 1000 ms"_qs + kErrorSuffix});
    }

    void slowServerTimesOut() {
        // The 3000 ms delay far exceeds the 200 ms connection time-out passed to load.
        m_server->serve(kManifestPath, kGoodManifest, HttpBehaviour().withDelay(3000));
        LogCapture log;
        const QList<SoundBiomeItem> sounds = load(200);

        QCOMPARE(sounds.size(), 89);
        // The reason is the text Qt reports for a cancelled reply.
        QCOMPARE(log.lines(), QStringList{kErrorPrefix + u"Operation canceled"_qs + kErrorSuffix});
    }

    void unreachableServerFallsBack() {
        const QString baseUrl = m_server->baseUrl().toString();
        // Frees the port, so the request is refused at once rather than timing out.
        m_server.reset(); // nobody listens on that port any more
        LogCapture log;
        SoundManifestService service(&m_network, baseUrl);
        QFuture<QList<SoundBiomeItem>> future = service.loadSounds();
        QTRY_VERIFY(future.isFinished());

        QCOMPARE(future.result().size(), 89);
        QCOMPARE(log.lines(), QStringList{kErrorPrefix + u"Connection refused"_qs + kErrorSuffix});
        m_server = std::make_unique<TestHttpServer>();
    }

    // The service is destroyed before the delayed reply arrives, yet the future must still finish
    // with the parsed manifest. The URLs must still use the service's base URL.
    void replyMayOutliveTheService() {
        m_server->serve(kManifestPath, kGoodManifest, HttpBehaviour().withDelay(200));
        QFuture<QList<SoundBiomeItem>> future;
        {
            SoundManifestService service(&m_network, m_server->baseUrl().toString());
            future = service.loadSounds();
        }
        QTRY_VERIFY(future.isFinished());
        QCOMPARE(idsOf(future.result()), (QStringList{u"traffic"_qs, u"owl"_qs, u"birds"_qs}));
        QCOMPARE(future.result()[0].url(),
                 m_server->baseUrl().toString() + u"/sounds/urban/traffic/playlist.m3u8"_qs);
    }
};

// A QCoreApplication event loop is enough for the network stack; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(SoundManifestLoadingTest)
#include "test_sound_manifest_loading.moc"
