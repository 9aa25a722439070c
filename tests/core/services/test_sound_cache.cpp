#include "core/hls/ts_demuxer.h"
#include "core/services/sound_cache_service.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavrin;

Q_DECLARE_METATYPE(tavrin::HttpBehaviour)

using tavrin::testing::LogCapture;

namespace {

const QString kSoundFolder = u"/sounds/nature/rain"_qs;
const QString kPlaylistPath = kSoundFolder + u"/playlist.m3u8"_qs;
const QByteArray kPlaylist =
    "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n#EXTINF:1.0,\nseg1.ts\n"
    "#EXTINF:1.0,\nseg2.ts\n#EXT-X-ENDLIST\n";
constexpr int kShortTimeoutMs = 500;

// Server behaviours, one fault each.
HttpBehaviour answering(int status) {
    HttpBehaviour behaviour;
    behaviour.status = status;
    return behaviour;
}

HttpBehaviour delayedBy(int milliseconds) {
    HttpBehaviour behaviour;
    behaviour.delayMs = milliseconds;
    return behaviour;
}

HttpBehaviour cutAfter(qint64 bytes) {
    HttpBehaviour behaviour;
    behaviour.truncateAfter = bytes;
    return behaviour;
}

HttpBehaviour resetting() {
    HttpBehaviour behaviour;
    behaviour.reset = true;
    return behaviour;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the service should write for these joined segment bytes: the AAC payload, or the bytes themselves
// when there is none.
QByteArray expectedFileFor(const QByteArray& joined) {
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(joined);
    return aac.isEmpty() ? joined : aac;
}

// Each actual line must begin with the expected one, after the placeholders are filled in.
void compareLog(const QStringList& actual, QStringList expected, const QHash<QString, QString>& values) {
    for (QString& line : expected) {
        for (auto it = values.begin(); it != values.end(); ++it)
            line.replace(it.key(), it.value());
    }
    if (actual.size() != expected.size())
        qWarning().noquote() << "log was:\n" << actual.join(u'\n');
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (!actual.at(i).startsWith(expected.at(i)))
            QCOMPARE(actual.at(i), expected.at(i));
    }
}

} // namespace

class TestSoundCache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void cacheSizeRule_data();
    void cacheSizeRule();
    void concurrentRequestsShareOneDownload();
    void hostileIds_data();
    void hostileIds();
    void idsArePercentEncoded();
    void initializeOnce();
    void noTemporaryDirectory();
    void unwritableCacheDirectory();
    void withoutNetworkServesOnlyTheCache();

private:
    QString fetch(const QString& categoryId = u"nature"_qs, const QString& soundId = u"rain"_qs);
    QString cachePath() const { return m_service->cacheDirectory() + u"/nature_rain.aac"_qs; }
    QString incompletePath() const { return m_service->cacheDirectory() + u"/incomplete/nature_rain.aac"_qs; }
    void serveSound(const QByteArray& playlist = kPlaylist);

    QList<QByteArray> m_segments;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<SoundCacheService> m_service;
};

void TestSoundCache::initTestCase() {
    // Three real one-second segments of AAC in MPEG-TS.
    QTemporaryDir encoderDir;
    const QString ffmpeg = QStandardPaths::findExecutable(u"ffmpeg"_qs);
    QVERIFY2(!ffmpeg.isEmpty(), "the ffmpeg CLI makes the segment fixtures");
    QProcess process;
    process.start(ffmpeg,
                  {u"-hide_banner"_qs, u"-loglevel"_qs, u"error"_qs, u"-f"_qs, u"lavfi"_qs, u"-i"_qs,
                   u"sine=frequency=330:duration=3"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"hls"_qs,
                   u"-hls_time"_qs, u"1"_qs, u"-hls_list_size"_qs, u"0"_qs, u"-hls_segment_filename"_qs,
                   encoderDir.filePath(u"seg%d.ts"_qs), encoderDir.filePath(u"index.m3u8"_qs)});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    for (int i = 0; i < 3; ++i) {
        m_segments.append(readFile(encoderDir.filePath(u"seg%1.ts"_qs.arg(i))));
        QVERIFY(m_segments.last().size() > 2000);
    }
}

void TestSoundCache::init() {
    m_temp = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    m_network = std::make_unique<QNetworkAccessManager>();
    m_service =
        std::make_unique<SoundCacheService>(m_network.get(), m_server->baseUrl().toString(), m_temp->path());
    m_service->setTransferTimeout(kShortTimeoutMs);
}

void TestSoundCache::cleanup() {
    m_service.reset();
    m_network.reset();
    m_server.reset();
    m_temp.reset();
}

QString TestSoundCache::fetch(const QString& categoryId, const QString& soundId) {
    QFuture<QString> future = m_service->getSoundFile(categoryId, soundId);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000); }();
    return future.isFinished() ? future.result() : u"<unfinished>"_qs;
}

void TestSoundCache::serveSound(const QByteArray& playlist) {
    m_server->serve(kPlaylistPath, playlist);
    for (int i = 0; i < m_segments.size(); ++i)
        m_server->serve(kSoundFolder + u"/seg%1.ts"_qs.arg(i), m_segments.at(i));
}

enum class Outcome { Cached, Incomplete, Nothing };

void TestSoundCache::outcomes_data() {
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<int>("playlistStatus");
    QTest::addColumn<QByteArray>("segment1Body"); // null: the real segment
    QTest::addColumn<HttpBehaviour>("segment1Behaviour");
    QTest::addColumn<bool>("allSegmentsMissing");
    QTest::addColumn<QList<int>>("arrived"); // the segments whose bytes reach the file
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("log"); // after "Cache directory initialized" and "Fetching soundscape"

    const QString downloading = u"[SoundCacheService] Downloading 3 chunks for rain..."_qs;
    const QString cached = u"[SoundCacheService] Cached rain (%BYTES% bytes AAC) to %FILE%"_qs;
    const QString missing =
        u"[SoundCacheService] Some chunks of rain are missing: playing what arrived, fetching again next time"_qs;
    const QString noSegments = u"[SoundCacheService] No segments found in playlist for rain"_qs;
    const QString segmentError = u"[SoundCacheService] Error downloading segment seg1.ts: "_qs;
    const int cachedOutcome = int(Outcome::Cached);
    const int incomplete = int(Outcome::Incomplete);
    const int nothing = int(Outcome::Nothing);
    QByteArray crlf = kPlaylist;
    crlf.replace("\n", "\r\n");
    const QByteArray garbage = QByteArray("not a transport stream, just text. ").repeated(100);

    const QList<int> all{0, 1, 2};
    const QList<int> none;
    const QList<int> withoutMiddle{0, 2};
    const HttpBehaviour ok;

    QTest::newRow("LF playlist") << kPlaylist << 200 << QByteArray() << ok << false << all << cachedOutcome
                                 << QStringList{downloading, cached};
    QTest::newRow("CR-LF playlist") << crlf << 200 << QByteArray() << ok << false << all << cachedOutcome
                                    << QStringList{downloading, cached};
    QTest::newRow("playlist 404") << kPlaylist << 404 << QByteArray() << ok << false << none << nothing
                                  << QStringList{u"[SoundCacheService] Failed fetching playlist: 404"_qs};
    QTest::newRow("empty playlist") << QByteArray() << 200 << QByteArray() << ok << false << none << nothing
                                    << QStringList{noSegments};
    QTest::newRow("comment-only playlist")
        << QByteArray("#EXTM3U\r\n\r\n   \n#EXT-X-ENDLIST\n") << 200 << QByteArray() << ok << false << none
        << nothing << QStringList{noSegments};
    QTest::newRow("playlist not UTF-8")
        << QByteArray("seg0.ts\n\xff\xfe\n") << 200 << QByteArray() << ok << false << none << nothing
        << QStringList{u"[SoundCacheService] Error caching sound rain: invalid UTF-8 in playlist"_qs};
    QTest::newRow("segment 404") << kPlaylist << 200 << QByteArray() << answering(404) << false
                                 << withoutMiddle << incomplete << QStringList{downloading, cached, missing};
    QTest::newRow("segment times out")
        << kPlaylist << 200 << QByteArray() << delayedBy(4 * kShortTimeoutMs) << false << withoutMiddle
        << incomplete
        << QStringList{downloading, segmentError + u"timed out after 500 ms"_qs, cached, missing};
    QTest::newRow("segment connection cut mid-packet")
        << kPlaylist << 200 << QByteArray() << cutAfter(1000) << false << withoutMiddle << incomplete
        << QStringList{downloading, segmentError, cached, missing};
    QTest::newRow("segment connection reset")
        << kPlaylist << 200 << QByteArray() << resetting() << false << withoutMiddle << incomplete
        << QStringList{downloading, segmentError, cached, missing};
    // The server delivers it whole, but the file itself ends inside a packet: the stream is kept unchanged.
    QTest::newRow("segment file cut mid-packet")
        << QByteArray("seg0.ts\nseg1.ts\n") << 200 << m_segments.at(1).left(1000) << ok << false
        << QList<int>{0, 1} << cachedOutcome
        << QStringList{u"[SoundCacheService] Downloading 2 chunks for rain..."_qs,
                       u"[SoundCacheService] Error demuxing TS: packet at offset "_qs, cached};
    QTest::newRow("garbage instead of TS")
        << QByteArray("seg1.ts\n") << 200 << garbage << ok << false << QList<int>{1} << cachedOutcome
        << QStringList{u"[SoundCacheService] Downloading 1 chunks for rain..."_qs, cached};
    QTest::newRow("segment outside the sound's folder")
        << QByteArray("seg0.ts\n../snow/seg1.ts\nseg2.ts\n") << 200 << QByteArray() << ok << false
        << withoutMiddle << incomplete
        << QStringList{downloading,
                       u"[SoundCacheService] Skipping segment outside the sound's folder: ../snow/seg1.ts"_qs,
                       cached, missing};
    QTest::newRow("every segment missing")
        << kPlaylist << 200 << QByteArray() << ok << true << none << nothing
        << QStringList{downloading, u"[SoundCacheService] Combined bytes empty for rain"_qs};
}

void TestSoundCache::outcomes() {
    QFETCH(QByteArray, playlist);
    QFETCH(int, playlistStatus);
    QFETCH(QByteArray, segment1Body);
    QFETCH(HttpBehaviour, segment1Behaviour);
    QFETCH(bool, allSegmentsMissing);
    QFETCH(QList<int>, arrived);
    QFETCH(int, outcome);
    QFETCH(QStringList, log);

    serveSound(playlist);
    m_server->setBehaviour(kPlaylistPath, answering(playlistStatus));
    if (!segment1Body.isNull())
        m_server->serve(kSoundFolder + u"/seg1.ts"_qs, segment1Body);
    m_server->setBehaviour(kSoundFolder + u"/seg1.ts"_qs, segment1Behaviour);
    if (allSegmentsMissing) {
        for (int i = 0; i < m_segments.size(); ++i)
            m_server->setBehaviour(kSoundFolder + u"/seg%1.ts"_qs.arg(i), answering(404));
    }

    LogCapture capture;
    const QString file = fetch();

    // What the service should have written: what arrived, in playlist order.
    QByteArray joined;
    for (int i : arrived)
        joined += i == 1 && !segment1Body.isNull() ? segment1Body : m_segments.at(i);
    const QByteArray expected = expectedFileFor(joined);

    const QStringList head{u"[SoundCacheService] Cache directory initialized at "_qs +
                               m_service->cacheDirectory(),
                           u"[SoundCacheService] Fetching soundscape: nature/rain..."_qs};
    compareLog(capture.lines(), head + log,
               {{u"%BYTES%"_qs, QString::number(expected.size())}, {u"%FILE%"_qs, file}});
    QCOMPARE(m_server->lastRequestHeader("user-agent"), QByteArray("Mozilla/5.0 Tavrin/1.0"));

    switch (Outcome(outcome)) {
    case Outcome::Cached:
        QCOMPARE(file, cachePath());
        QVERIFY(readFile(file) == expected);
        QVERIFY(!QFile::exists(incompletePath()));
        // Served from disk from now on.
        m_server->resetCounters();
        QCOMPARE(fetch(), cachePath());
        QCOMPARE(m_server->totalRequestCount(), 0);
        break;
    case Outcome::Incomplete:
        QCOMPARE(file, incompletePath());
        QVERIFY(readFile(file) == expected);
        QVERIFY(!QFile::exists(cachePath()));
        // Not taken for the sound: the next request downloads again, and a whole download replaces it.
        m_server->clearBehaviour(kSoundFolder + u"/seg1.ts"_qs);
        serveSound();
        QCOMPARE(fetch(), cachePath());
        QCOMPARE(m_server->requestCount(kPlaylistPath), 2);
        QVERIFY(readFile(cachePath()) ==
                expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2)));
        QVERIFY(!QFile::exists(incompletePath()));
        break;
    case Outcome::Nothing:
        QCOMPARE(file, QString());
        QVERIFY(!QFile::exists(cachePath()));
        QVERIFY(!QFile::exists(incompletePath()));
        break;
    }
}

void TestSoundCache::cacheSizeRule_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("empty file") << 0 << true;
    QTest::newRow("1000 bytes") << 1000 << true;
    QTest::newRow("1001 bytes") << 1001 << false;
}

void TestSoundCache::cacheSizeRule() {
    QFETCH(int, size);
    QFETCH(bool, fetched);

    serveSound();
    QVERIFY(m_service->initialize());
    const QByteArray old(size, 'x');
    QVERIFY(writeFile(cachePath(), old));

    QCOMPARE(fetch(), cachePath());
    QCOMPARE(m_server->requestCount(kPlaylistPath), fetched ? 1 : 0);
    const QByteArray now = readFile(cachePath());
    if (fetched)
        QVERIFY(now == expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2)));
    else
        QVERIFY(now == old);
}

void TestSoundCache::concurrentRequestsShareOneDownload() {
    serveSound();
    // The second request arrives while the slow segment of the first is still on its way.
    m_server->setBehaviour(kSoundFolder + u"/seg2.ts"_qs, delayedBy(kShortTimeoutMs / 2));
    LogCapture capture;
    QFuture<QString> first = m_service->getSoundFile(u"nature"_qs, u"rain"_qs);
    QTRY_COMPARE(m_server->requestCount(kPlaylistPath), 1);
    QFuture<QString> second = m_service->getSoundFile(u"nature"_qs, u"rain"_qs);
    QTRY_VERIFY(first.isFinished() && second.isFinished());

    QCOMPARE(first.result(), cachePath());
    QCOMPARE(second.result(), cachePath());
    QCOMPARE(m_server->requestCount(kPlaylistPath), 1);
    for (int i = 0; i < m_segments.size(); ++i)
        QCOMPARE(m_server->requestCount(kSoundFolder + u"/seg%1.ts"_qs.arg(i)), 1);
    QCOMPARE(capture.lines().count(u"[SoundCacheService] Fetching soundscape: nature/rain..."_qs), 1);
}

void TestSoundCache::hostileIds_data() {
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("soundId");

    QTest::newRow("parent folders") << u"nature"_qs << u"../../x"_qs;
    QTest::newRow("dot-dot category") << u".."_qs << u"rain"_qs;
    QTest::newRow("absolute") << u"nature"_qs << u"/tmp/x"_qs;
    QTest::newRow("backslash") << u"nature"_qs << u"..\\..\\x"_qs;
    QTest::newRow("NUL") << u"nature"_qs << QStringView(u"rain\0.txt", 9).toString();
    QTest::newRow("empty") << u"nature"_qs << QString();
}

void TestSoundCache::hostileIds() {
    QFETCH(QString, categoryId);
    QFETCH(QString, soundId);

    serveSound();
    QVERIFY(m_service->initialize());
    LogCapture capture;
    QCOMPARE(fetch(categoryId, soundId), QString());
    QCOMPARE(capture.lines(),
             QStringList{u"[SoundCacheService] Refusing unsafe sound id: "_qs + categoryId + u'/' + soundId});
    QCOMPARE(m_server->totalRequestCount(), 0);
    // Nothing was written anywhere under the temporary directory but the empty cache folder.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"tavrin_ambient_sounds"_qs});
    QCOMPARE(QDir(m_service->cacheDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSoundCache::idsArePercentEncoded() {
    // Characters that mean something in a URL stay inside their path segment.
    const QString soundId = u"rain?x=1#y%20 \u00e9"_qs;
    m_server->serve(u"/sounds/nature/"_qs + soundId + u"/playlist.m3u8"_qs, "seg0.ts\n");
    m_server->serve(u"/sounds/nature/"_qs + soundId + u"/seg0.ts"_qs, m_segments.at(0));

    const QString file = fetch(u"nature"_qs, soundId);
    QCOMPARE(file, m_service->cacheDirectory() + u"/nature_"_qs + soundId + u".aac"_qs);
    QCOMPARE(m_server->requestTargets(),
             (QStringList{u"/sounds/nature/rain%3Fx%3D1%23y%2520%20%C3%A9/playlist.m3u8"_qs,
                          u"/sounds/nature/rain%3Fx%3D1%23y%2520%20%C3%A9/seg0.ts"_qs}));
    QVERIFY(readFile(file) == expectedFileFor(m_segments.at(0)));
}

void TestSoundCache::initializeOnce() {
    LogCapture capture;
    QVERIFY(m_service->initialize());
    QVERIFY(m_service->initialize());
    const QString expected = m_temp->path() + u"/tavrin_ambient_sounds"_qs;
    QCOMPARE(m_service->cacheDirectory(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(capture.lines(),
             QStringList{u"[SoundCacheService] Cache directory initialized at "_qs + expected});
}

void TestSoundCache::noTemporaryDirectory() {
    SoundCacheService service(m_network.get(), m_server->baseUrl().toString(), QString());
    serveSound();
    LogCapture capture;
    QFuture<QString> future = service.getSoundFile(u"nature"_qs, u"rain"_qs);
    QVERIFY(future.isFinished());
    QCOMPARE(future.result(), QString());
    QCOMPARE(service.cacheDirectory(), QString());
    QCOMPARE(capture.lines(),
             QStringList{u"[SoundCacheService] Error creating cache directory: no temporary directory"_qs});
    QCOMPARE(m_server->totalRequestCount(), 0);
}

void TestSoundCache::unwritableCacheDirectory() {
    // A plain file where the cache folder should be: the folder cannot be made, so the write fails later.
    QVERIFY(writeFile(m_temp->filePath(u"tavrin_ambient_sounds"_qs), "in the way"));
    serveSound();
    LogCapture capture;
    QVERIFY(!m_service->initialize());
    QCOMPARE(m_service->cacheDirectory(), m_temp->path() + u"/tavrin_ambient_sounds"_qs);
    QCOMPARE(fetch(), QString());
    compareLog(capture.lines(),
               {u"[SoundCacheService] Error creating cache directory: cannot create "_qs +
                    m_service->cacheDirectory(),
                u"[SoundCacheService] Fetching soundscape: nature/rain..."_qs,
                u"[SoundCacheService] Downloading 3 chunks for rain..."_qs,
                u"[SoundCacheService] Error caching sound rain: "_qs},
               {});
    QCOMPARE(readFile(m_temp->filePath(u"tavrin_ambient_sounds"_qs)), QByteArray("in the way"));
}

void TestSoundCache::withoutNetworkServesOnlyTheCache() {
    SoundCacheService offline(nullptr, m_server->baseUrl().toString(), m_temp->path());
    serveSound();
    QVERIFY(offline.initialize());
    QFuture<QString> missing = offline.getSoundFile(u"nature"_qs, u"rain"_qs);
    QVERIFY(missing.isFinished());
    QCOMPARE(missing.result(), QString());
    QCOMPARE(m_server->totalRequestCount(), 0);

    QVERIFY(writeFile(offline.cacheDirectory() + u"/nature_rain.aac"_qs, QByteArray(2000, 'x')));
    QFuture<QString> cached = offline.getSoundFile(u"nature"_qs, u"rain"_qs);
    QCOMPARE(cached.result(), offline.cacheDirectory() + u"/nature_rain.aac"_qs);
    QCOMPARE(m_server->totalRequestCount(), 0);
}

QTEST_GUILESS_MAIN(TestSoundCache)
#include "test_sound_cache.moc"
