/*
 * Exercises the sound cache service end to end against a local HTTP test server. Each test serves
 * an HLS playlist and transport-stream chunks, asks the service for a sound, and checks the
 * returned path, the captured log lines, the server's request counts and the bytes left on disk.
 * initTestCase builds real AAC fixtures once with the ffmpeg CLI. init and cleanup give every test
 * and data row a fresh temporary root, server, network manager and service. The helpers shape one
 * server fault each, build ADTS and transport-stream bytes, and compare logs by prefix; some tests
 * call the playable_audio checks directly or probe the cache folder's file-system rules.
 */
#include "core/hls/ts_demuxer.h"
#include "core/services/playable_audio.h"
#include "core/services/sound_cache_service.h"
#include "core/services/sound_download.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavrin;

// Registers HttpBehaviour with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before it can travel as a data column.
Q_DECLARE_METATYPE(tavrin::HttpBehaviour)

using tavrin::testing::LogCapture;

namespace {

// Server folder of the default sound; requests for category nature and sound rain are served from
// under it.
const QString kSoundFolder = u"/sounds/nature/rain"_qs;
const QString kPlaylistPath = kSoundFolder + u"/playlist.m3u8"_qs;
// Three one-second entries naming seg0.ts to seg2.ts relative to the playlist, matching the three
// segments initTestCase encodes; serveSound pairs names and segments by index.
const QByteArray kPlaylist =
    "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n#EXTINF:1.0,\nseg1.ts\n"
    "#EXTINF:1.0,\nseg2.ts\n#EXT-X-ENDLIST\n";
// Transfer time-out that init sets on every service; short so time-out rows end quickly, while
// tests that need long transfers raise it themselves.
constexpr int kShortTimeoutMs = 500;

// Server behaviours, one fault each.
HttpBehaviour answering(int status) {
    // Starts from a default-constructed behaviour, which the data rows use as the plain answer,
    // and changes only the status; outcomes uses answering(200) for a normal playlist.
    HttpBehaviour behaviour;
    behaviour.status = status;
    return behaviour;
}

// Sets only the delay; outcomes delays a chunk by four transfer time-outs, 2000 ms against 500 ms,
// so that request must fail.
HttpBehaviour delayedBy(int milliseconds) {
    HttpBehaviour behaviour;
    behaviour.delayMs = milliseconds;
    return behaviour;
}

// Ends the body after this many bytes; 1000 is not a whole number of 188-byte packets (five
// packets are 940 bytes), so the connection drops inside the sixth packet.
HttpBehaviour cutAfter(qint64 bytes) {
    HttpBehaviour behaviour;
    behaviour.truncateAfter = bytes;
    return behaviour;
}

// Sets only the reset flag, so the connection is dropped rather than answered with a status.
HttpBehaviour resetting() {
    HttpBehaviour behaviour;
    behaviour.reset = true;
    return behaviour;
}

// A missing or unreadable file yields empty bytes, so a comparison against expected content fails
// instead of aborting.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; an empty array counts as fully
// written, which the empty-file row of cacheSizeRule relies on.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the ffmpeg CLI quietly; its output file's bytes, or empty bytes when it failed.
QByteArray encode(const QStringList& arguments, const QString& output) {
    // Without ffmpeg on the path the result is empty, and the size checks in initTestCase then
    // fail. The fixed flags keep stderr to errors only, and the output path goes last.
    const QString ffmpeg = QStandardPaths::findExecutable(u"ffmpeg"_qs);
    if (ffmpeg.isEmpty())
        return {};
    QProcess process;
    process.start(ffmpeg, QStringList{u"-hide_banner"_qs, u"-loglevel"_qs, u"error"_qs} + arguments +
                              QStringList{output});
    // A minute is allowed per encode; running past it or a non-zero exit code both give empty
    // bytes.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return readFile(output);
}

// Transport-stream stuffing: packets of the null PID, which every reader skips.
QByteArray nullPackets(int count) {
    // Every packet is 188 bytes of 0xFF filler behind a four-byte header, and repeated() lays
    // count copies end to end, so 60 packets make 11280 bytes.
    QByteArray packet(188, char(0xFF));
    packet[0] = 0x47;
    packet[1] = 0x1F;
    packet[2] = char(0xFF);
    packet[3] = 0x10;
    return packet.repeated(count);
}

QByteArray randomBytes(qsizetype size) {
    // The fixed seed makes every call produce the same sequence, so two calls with the same size
    // return identical bytes and each run sees the same noise.
    QRandomGenerator generator(16);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// One ADTS frame: this header (without a CRC) with its length set to carry this payload.
QByteArray adtsFrame(QByteArray header, const QByteArray& payload) {
    // The 13-bit frame length is spread over three header bytes: its top two bits go into the low
    // bits of byte 3, the next eight fill byte 4, and the low three go into the top of byte 5,
    // with the other bits kept. For a 7-byte header and a 193-byte payload the length is 200, so
    // byte 3 gains 0, byte 4 becomes 25 and byte 5's top bits become 0. The header must hold at
    // least six bytes.
    const int length = int(header.size() + payload.size());
    header[3] = char((header[3] & 0xFC) | ((length >> 11) & 0x03));
    header[4] = char((length >> 3) & 0xFF);
    header[5] = char((header[5] & 0x1F) | ((length & 0x07) << 5));
    return header + payload;
}

// The leading whole frames of an ADTS stream: as many as fit in `atMost` bytes, or, with `atLeast`, the
// fewest that pass `atMost`.
QByteArray adtsFrames(const QByteArray& adts, qsizetype atMost, bool atLeast = false) {
    // Walks the frames by their length fields. With 200-byte frames and atMost 1000, the fifth
    // frame ends exactly at 1000 and is kept, while the sixth would end at 1200, so 1000 bytes
    // come back, or 1200 with atLeast.
    qsizetype end = 0;
    // Stops once fewer than seven bytes remain past end, since the length field sits in bytes 3 to
    // 5 of a header; such a tail is never included.
    while (end + 6 < adts.size()) {
        const auto* header = reinterpret_cast<const uchar*>(adts.constData()) + end;
        const qsizetype next = end + (((header[3] & 0x03) << 11) | (header[4] << 3) | (header[5] >> 5));
        if (next > atMost)
            return adts.left(atLeast ? next : end);
        end = next;
    }
    return adts.left(end);
}

// A playlist of segments seg0.ts, seg1.ts, ...
QByteArray playlistOf(int segments) {
    // Only the header, one one-second entry per segment and the end tag; refusesOversizedSounds
    // builds playlists beyond the service's caps with it.
    QByteArray playlist = "#EXTM3U\n";
    for (int i = 0; i < segments; ++i)
        playlist += "#EXTINF:1.0,\nseg" + QByteArray::number(i) + ".ts\n";
    return playlist + "#EXT-X-ENDLIST\n";
}

mode_t modeOf(const QString& path) {
    // lstat reports on the entry itself, so a symbolic link shows as a link rather than as its
    // target; a missing entry yields 0, which neither S_ISDIR nor S_ISREG accepts.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

uid_t ownerOf(const QString& path) {
    struct stat status {};
    // A missing entry yields uid_t(-1), so the owner checks fail instead of reading an unset
    // value.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_uid : uid_t(-1);
}

// Another local user's id, for tests that may hand files to them (only root may).
constexpr uid_t kOtherUser = 65534;

bool giveToOtherUser(const QString& path) {
    // Checks for root first, so a run as any other user returns false without calling lchown and
    // the caller skips the test; lchown changes a link itself, not its target.
    return ::geteuid() == 0 && ::lchown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
}

// What the service should write for these joined segment bytes: the AAC payload, or the bytes themselves
// when there is none.
QByteArray expectedFileFor(const QByteArray& joined) {
    // Runs the joined bytes through TsDemuxer; when extraction yields nothing, as for the stream
    // whose tables lie late, the joined bytes themselves are the reference.
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(joined);
    return aac.isEmpty() ? joined : aac;
}

// Each actual line must begin with the expected one, after the placeholders are filled in.
void compareLog(const QStringList& actual, QStringList expected, const QHash<QString, QString>& values) {
    // Placeholders such as %BYTES% and %FILE% are replaced in every expected line before any
    // comparison.
    for (QString& line : expected) {
        for (auto it = values.begin(); it != values.end(); ++it)
            line.replace(it.key(), it.value());
    }
    // The whole log is printed before the count check, so a length mismatch can be read from the
    // test output.
    if (actual.size() != expected.size())
        fprintf(stderr, "log was:\n%s\n", qPrintable(actual.join(u'\n')));
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        // Only a line that does not start with its expected text reaches QCOMPARE, which then
        // fails and prints both; a matching prefix lets trailing detail such as error text vary.
        if (!actual.at(i).startsWith(expected.at(i)))
            QCOMPARE(actual.at(i), expected.at(i));
    }
}

} // namespace

// Each private slot is one test. Qt Test calls initTestCase once, then init, the slot and cleanup
// around every slot and every data row; the fixture members carry state between these calls.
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
    void damagedCacheFileIsFetchedAgain_data();
    void damagedCacheFileIsFetchedAgain();
    void streamFaults_data();
    void streamFaults();
    void concurrentRequestsShareOneDownload();
    void keepsOnlyRealAudio_data();
    void keepsOnlyRealAudio();
    void playableAudio_data();
    void playableAudio();
    void refusesOversizedSounds_data();
    void refusesOversizedSounds();
    void boundsTheRequestsInFlight();
    void stalledDownloadEndsAtItsDeadlineAndIsTriedAgain_data();
    void stalledDownloadEndsAtItsDeadlineAndIsTriedAgain();
    void cacheFolderIsPrivate_data();
    void cacheFolderIsPrivate();
    void foreignCacheFolderIsNeverUsed_data();
    void foreignCacheFolderIsNeverUsed();
    void cacheFilesAreNeverFollowed_data();
    void cacheFilesAreNeverFollowed();
    void defaultRootIsThePerUserCache();
    void hostileIds_data();
    void hostileIds();
    void idsArePercentEncoded();
    void initializeOnce();
    void noCacheLocation();
    void unwritableCacheDirectory();
    void withoutNetworkServesOnlyTheCache();

private:
    QString fetch(const QString& categoryId = u"nature"_qs, const QString& soundId = u"rain"_qs);
    // Where the whole default sound is expected: category and sound joined by an underscore, with
    // an .aac suffix, directly in the cache folder.
    QString cachePath() const { return m_service->cacheDirectory() + u"/nature_rain.aac"_qs; }
    // A sound with chunks missing is written under an incomplete subfolder instead, so it is never
    // found as the whole cache file.
    QString incompletePath() const { return m_service->cacheDirectory() + u"/incomplete/nature_rain.aac"_qs; }
    void serveSound(const QByteArray& playlist = kPlaylist);

    // The three encoded one-second segments, each checked to exceed 2000 bytes; index i is served
    // as seg<i>.ts.
    QList<QByteArray> m_segments;
    QByteArray m_aac;                // what the three segments hold: the file the service writes for them
    QByteArray m_singleFile;         // six seconds as one file, cut into chunks by byte ranges
    QByteArray m_singleFilePlaylist; // names it in five ranges
    QByteArray m_videoOnly;          // a transport stream with a picture and no sound
    QByteArray m_audioPastTables;    // real audio on PID 0x101 whose tables lie past the first 50 packets
    // Fresh root for every test; the service creates its tavrin_ambient_sounds folder inside it.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Built in init from m_network, m_server and m_temp, so cleanup destroys it first.
    std::unique_ptr<SoundCacheService> m_service;
};

// Fixtures are built once for all tests. The segment encode runs here directly rather than through
// encode, so that any stderr output fails the test instead of being discarded.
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
    // ffmpeg numbers the segment files from 0 through the %d pattern; each must be large enough to
    // hold real audio frames.
    for (int i = 0; i < 3; ++i) {
        m_segments.append(readFile(encoderDir.filePath(u"seg%1.ts"_qs.arg(i))));
        QVERIFY(m_segments.last().size() > 2000);
    }
    // The file the service should write after a whole download: the AAC extracted from the three
    // segments joined in order.
    m_aac = expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2));
    // encode returns the bytes of its output argument, here single.m3u8, so this first result is
    // the playlist text; the media file all.ts is read separately just below.
    m_singleFile = encode({u"-f"_qs, u"lavfi"_qs, u"-i"_qs, u"sine=frequency=330:duration=6"_qs, u"-c:a"_qs,
                           u"aac"_qs, u"-f"_qs, u"hls"_qs, u"-hls_time"_qs, u"1.5"_qs, u"-hls_list_size"_qs,
                           u"0"_qs, u"-hls_flags"_qs, u"single_file"_qs, u"-hls_segment_filename"_qs,
                           encoderDir.filePath(u"all.ts"_qs)},
                          encoderDir.filePath(u"single.m3u8"_qs));
    m_singleFilePlaylist = m_singleFile;
    m_singleFile = readFile(encoderDir.filePath(u"all.ts"_qs));
    // Six seconds in 1.5-second chunks inside one file means the playlist names byte ranges; at
    // least four are required, and streamFaults expects five.
    QVERIFY(m_singleFilePlaylist.count("#EXT-X-BYTERANGE:") >= 4);
    QVERIFY(m_singleFile.size() > 20000);
    // A picture-only stream, for checking that a real transport stream without sound is refused.
    m_videoOnly = encode({u"-f"_qs, u"lavfi"_qs, u"-i"_qs, u"testsrc=size=64x48:rate=10:duration=1"_qs,
                          u"-c:v"_qs, u"mpeg2video"_qs, u"-f"_qs, u"mpegts"_qs},
                         encoderDir.filePath(u"video.ts"_qs));
    QVERIFY(m_videoOnly.size() > 2000);
    // Sixty null packets go in front of a one-second stream whose PIDs start at 0x101, pushing its
    // tables past packet 50; the stuffing alone is 60 × 188 = 11280 bytes.
    m_audioPastTables =
        nullPackets(60) +
        encode({u"-f"_qs, u"lavfi"_qs, u"-i"_qs, u"sine=frequency=440:duration=1"_qs, u"-c:a"_qs, u"aac"_qs,
                u"-mpegts_start_pid"_qs, u"0x101"_qs, u"-f"_qs, u"mpegts"_qs},
               encoderDir.filePath(u"pid101.ts"_qs));
    QVERIFY(m_audioPastTables.size() > 60 * 188 + 2000);
}

void TestSoundCache::init() {
    // Each test gets a new root, a server on its own port and a service pointed at that server.
    // The service is not initialized here; tests either call initialize() themselves or let the
    // first fetch do it, which is why outcomes expects the initialization line before the fetch
    // line.
    m_temp = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    m_network = std::make_unique<QNetworkAccessManager>();
    m_service =
        std::make_unique<SoundCacheService>(m_network.get(), m_server->baseUrl().toString(), m_temp->path());
    // Every test starts with the short time-out; the slow-transfer tests set a longer one
    // afterwards.
    m_service->setTransferTimeout(kShortTimeoutMs);
}

void TestSoundCache::cleanup() {
    // Torn down in reverse dependency order: the service uses the network manager and writes under
    // the temporary folder, so it goes first, and the folder goes last, removing everything
    // written.
    m_service.reset();
    m_network.reset();
    m_server.reset();
    m_temp.reset();
}

QString TestSoundCache::fetch(const QString& categoryId, const QString& soundId) {
    // getSoundFile answers with a future; the event loop must run for downloads to progress, which
    // the QTRY macro does while polling for up to 20 seconds.
    QFuture<QString> future = m_service->getSoundFile(categoryId, soundId);
    // QTRY macros return without a value on failure, so they sit in a lambda returning void, since
    // fetch itself must return a QString.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 20000); }();
    // After a time-out this returns a text that matches no path, so the caller's comparisons fail
    // instead of reading an unfinished future.
    return future.isFinished() ? future.result() : u"<unfinished>"_qs;
}

void TestSoundCache::serveSound(const QByteArray& playlist) {
    // Serves the given playlist and all three real segments under the sound's folder; rows that
    // change one segment override it afterwards.
    m_server->serve(kPlaylistPath, playlist);
    for (int i = 0; i < m_segments.size(); ++i)
        m_server->serve(kSoundFolder + u"/seg%1.ts"_qs.arg(i), m_segments.at(i));
}

// What a fetch leaves behind: the whole file at cachePath, a partial file at incompletePath, or an
// empty answer with neither file.
enum class Outcome { Cached, Incomplete, Nothing };

// Each row gives the playlist and its status, an optional replacement body and behaviour for
// seg1.ts, whether every segment answers 404, which segments reach the file, the outcome, and the
// log after the two lines every fetch begins with.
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
    // The same playlist with CR-LF line ends, which must parse exactly as the LF one does.
    QByteArray crlf = kPlaylist;
    crlf.replace("\n", "\r\n");
    // Text repeated to 3500 bytes, long enough for a chunk but with no transport-stream packet at
    // byte 0.
    const QByteArray garbage = QByteArray("not a transport stream, just text. ").repeated(100);

    const QList<int> all{0, 1, 2};
    const QList<int> none;
    const QList<int> withoutMiddle{0, 2};
    // A default-constructed behaviour: the plain answer.
    const HttpBehaviour ok;

    QTest::newRow("LF playlist") << kPlaylist << 200 << QByteArray() << ok << false << all << cachedOutcome
                                 << QStringList{downloading, cached};
    QTest::newRow("CR-LF playlist") << crlf << 200 << QByteArray() << ok << false << all << cachedOutcome
                                    << QStringList{downloading, cached};
    // A failed playlist ends the fetch before any chunk is downloaded, so its log holds one line.
    QTest::newRow("playlist 404") << kPlaylist << 404 << QByteArray() << ok << false << none << nothing
                                  << QStringList{u"[SoundCacheService] Failed fetching playlist: 404"_qs};
    QTest::newRow("empty playlist") << QByteArray() << 200 << QByteArray() << ok << false << none << nothing
                                    << QStringList{noSegments};
    QTest::newRow("comment-only playlist")
        << QByteArray("#EXTM3U\r\n\r\n   \n#EXT-X-ENDLIST\n") << 200 << QByteArray() << ok << false << none
        << nothing << QStringList{noSegments};
    // The bytes 0xFF 0xFE cannot occur in UTF-8, so the whole playlist is rejected rather than
    // read line by line.
    QTest::newRow("playlist not UTF-8")
        << QByteArray("seg0.ts\n\xff\xfe\n") << 200 << QByteArray() << ok << false << none << nothing
        << QStringList{u"[SoundCacheService] Error caching sound rain: invalid UTF-8 in playlist"_qs};
    // Only the middle chunk fails, so seg0 and seg2 are joined and written as an incomplete file;
    // the cached line comes before the missing one.
    QTest::newRow("segment 404") << kPlaylist << 200 << QByteArray() << answering(404) << false
                                 << withoutMiddle << incomplete << QStringList{downloading, cached, missing};
    // The 2000 ms delay runs past the 500 ms transfer time-out, and the error text names the
    // time-out.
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
    // The server delivers it whole, but the file itself ends inside a packet: the frames before the loss are
    // played, and the sound is fetched again next time.
    QTest::newRow("segment file cut mid-packet")
        << QByteArray("seg0.ts\nseg1.ts\n") << 200 << m_segments.at(1).left(1000) << ok << false
        << QList<int>{0, 1} << incomplete
        << QStringList{
               u"[SoundCacheService] Downloading 2 chunks for rain..."_qs,
               u"[SoundCacheService] Bytes are missing at 1 places in the chunks of rain: kept the whole "
               "frames around them"_qs,
               cached, missing};
    // The lone chunk is text, so nothing is written and the log ends with the refusal.
    QTest::newRow("garbage instead of TS")
        << QByteArray("seg1.ts\n") << 200 << garbage << ok << false << none << nothing
        << QStringList{u"[SoundCacheService] Downloading 1 chunks for rain..."_qs,
                       u"[SoundCacheService] Not caching rain: no transport-stream packet at byte 0"_qs};
    // Nothing to extract from the PID the tables name, but the stream is real audio: it is kept as it is.
    QTest::newRow("audio past the table search")
        << QByteArray("seg1.ts\n") << 200 << m_audioPastTables << ok << false << QList<int>{1}
        << cachedOutcome << QStringList{u"[SoundCacheService] Downloading 1 chunks for rain..."_qs, cached};
    // The climbing path is skipped and counted as missing, so the outcome matches a failed middle
    // chunk.
    QTest::newRow("segment outside the sound's folder")
        << QByteArray("seg0.ts\n../snow/seg1.ts\nseg2.ts\n") << 200 << QByteArray() << ok << false
        << withoutMiddle << incomplete
        << QStringList{downloading,
                       u"[SoundCacheService] Skipping segment outside the sound's folder: ../snow/seg1.ts"_qs,
                       cached, missing};
    // allSegmentsMissing turns all three chunks into 404s, so nothing joins and no file is
    // written.
    QTest::newRow("every segment missing")
        << kPlaylist << 200 << QByteArray() << ok << true << none << nothing
        << QStringList{downloading, u"[SoundCacheService] Combined bytes empty for rain"_qs};
}

// Sets up the server for the row, fetches once under log capture, then checks the log, the user
// agent, the file and the next fetch according to the outcome.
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
    // The playlist behaviour is set on every row, 200 for most, so the status column alone decides
    // the answer.
    m_server->setBehaviour(kPlaylistPath, answering(playlistStatus));
    // A null body column keeps the real seg1.ts; only rows that give bytes replace it.
    if (!segment1Body.isNull())
        m_server->serve(kSoundFolder + u"/seg1.ts"_qs, segment1Body);
    // Set even when the behaviour is the plain answer, which leaves seg1.ts answering normally.
    m_server->setBehaviour(kSoundFolder + u"/seg1.ts"_qs, segment1Behaviour);
    if (allSegmentsMissing) {
        for (int i = 0; i < m_segments.size(); ++i)
            m_server->setBehaviour(kSoundFolder + u"/seg%1.ts"_qs.arg(i), answering(404));
    }

    LogCapture capture;
    const QString file = fetch();

    // What the service should have written: what arrived, in playlist order.
    QByteArray joined;
    // Segment 1 takes the replaced body when the row has one; every other index comes from
    // m_segments.
    for (int i : arrived)
        joined += i == 1 && !segment1Body.isNull() ? segment1Body : m_segments.at(i);
    const QByteArray expected = expectedFileFor(joined);

    const QStringList head{u"[SoundCacheService] Cache directory initialized at "_qs +
                               m_service->cacheDirectory(),
                           u"[SoundCacheService] Fetching soundscape: nature/rain..."_qs};
    // %BYTES% becomes the size of the expected file and %FILE% the path fetch returned.
    compareLog(capture.lines(), head + log,
               {{u"%BYTES%"_qs, QString::number(expected.size())}, {u"%FILE%"_qs, file}});
    // The last request, chunk or playlist, must carry the service's fixed user agent.
    QCOMPARE(m_server->lastRequestHeader("user-agent"), QByteArray("Mozilla/5.0 Tavrin/1.0"));

    switch (Outcome(outcome)) {
    // resetCounters clears the request counts, so a total of zero afterwards proves the second
    // fetch was answered from disk.
    case Outcome::Cached:
        QCOMPARE(file, cachePath());
        QVERIFY(readFile(file) == expected);
        QVERIFY(!QFile::exists(incompletePath()));
        // Served from disk from now on.
        m_server->resetCounters();
        QCOMPARE(fetch(), cachePath());
        QCOMPARE(m_server->totalRequestCount(), 0);
        break;
    // The counts are not reset here, so a playlist count of 2 means one request from each fetch;
    // once the whole file exists, the incomplete one must be gone.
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
    // Neither file may exist, so a refused or failed sound leaves nothing on disk.
    case Outcome::Nothing:
        QCOMPARE(file, QString());
        QVERIFY(!QFile::exists(cachePath()));
        QVERIFY(!QFile::exists(incompletePath()));
        break;
    }
}

// Old cache files of whole ADTS frames on either side of 1000 bytes: adtsFrames gives the most
// frames within 1000, or with atLeast the fewest beyond it, and only the latter is kept.
void TestSoundCache::cacheSizeRule_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("whole frames, 1000 bytes or fewer") << adtsFrames(m_aac, 1000) << true;
    QTest::newRow("whole frames, just over 1000 bytes") << adtsFrames(m_aac, 1000, true) << false;
}

// initialize creates the cache folder so the old file can be planted before the first fetch.
void TestSoundCache::cacheSizeRule() {
    QFETCH(QByteArray, old);
    QFETCH(bool, fetched);

    serveSound();
    QVERIFY(m_service->initialize());
    QVERIFY(writeFile(cachePath(), old));

    QCOMPARE(fetch(), cachePath());
    // The playlist is requested only when the old file is set aside; a kept file must come back
    // byte for byte.
    QCOMPARE(m_server->requestCount(kPlaylistPath), fetched ? 1 : 0);
    QVERIFY(readFile(cachePath()) == (fetched ? m_aac : old));
}

void TestSoundCache::damagedCacheFileIsFetchedAgain_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("problem"); // the start of it; empty: the file is used as it is

    const QByteArray stream = m_segments.at(0) + m_segments.at(1) + m_segments.at(2);
    // Forty 200-byte frames reusing the first 7-byte header of m_aac with 193 random bytes each;
    // the headers chain over all 8000 bytes but the content does not decode, and randomBytes gives
    // every frame the same payload.
    QByteArray undecodable;
    for (int i = 0; i < 40; ++i)
        undecodable += adtsFrame(m_aac.left(7), randomBytes(193));
    // One byte over the download cap, with the real AAC at its start so only the size is wrong.
    QByteArray oversized(SoundDownload::kMaxSoundBytes + 1, '\0');
    oversized.replace(0, m_aac.size(), m_aac);

    // Whole ADTS and a whole transport stream are both accepted as they stand.
    QTest::newRow("whole ADTS") << m_aac << QString();
    QTest::newRow("whole transport stream") << stream << QString();
    QTest::newRow("random bytes") << randomBytes(5000) << u"no ADTS frame header at byte 0"_qs;
    QTest::newRow("ADTS cut inside its last frame") << m_aac.chopped(10) << u"the ADTS frame at byte "_qs;
    // Random bytes replace bytes 3000 to 3499 of the AAC, breaking the frame chain part-way; the
    // expected text stops before the byte offset.
    QTest::newRow("ADTS with noise inside")
        << m_aac.left(3000) + randomBytes(500) + m_aac.mid(3500) << u"no ADTS frame header at byte "_qs;
    QTest::newRow("transport stream cut inside a packet")
        << stream.chopped(100) << u"the transport stream ends inside a packet"_qs;
    QTest::newRow("frames that do not decode") << undecodable << u"its first frames do not decode: "_qs;
    QTest::newRow("larger than any download")
        << oversized << u"it is larger than %1 bytes"_qs.arg(SoundDownload::kMaxSoundBytes);
}

// Plants the row's bytes as the cache file and checks first an offline service on the same root,
// then the normal one.
void TestSoundCache::damagedCacheFileIsFetchedAgain() {
    QFETCH(QByteArray, old);
    QFETCH(QString, problem);

    serveSound();
    QVERIFY(m_service->initialize());
    QVERIFY(writeFile(cachePath(), old));
    // Start of the damaged-file line; the offline and online checks below each add their own
    // ending.
    const QString damaged = u"[SoundCacheService] Cached file of rain is damaged ("_qs + problem;

    // Offline, a damaged file is not handed out either.
    SoundCacheService offline(nullptr, m_server->baseUrl().toString(), m_temp->path());
    QVERIFY(offline.initialize());
    LogCapture offlineLog;
    QFuture<QString> offlineFile = offline.getSoundFile(u"nature"_qs, u"rain"_qs);
    QTRY_VERIFY(offlineFile.isFinished());
    QCOMPARE(offlineFile.result(), problem.isEmpty() ? cachePath() : QString());
    if (!problem.isEmpty()) {
        QCOMPARE(offlineLog.lines().size(), 1);
        QVERIFY2(offlineLog.lines().constFirst().startsWith(damaged),
                 qPrintable(offlineLog.lines().join(u'\n')));
        // The offline service ends the line with not using it, where the online one fetches again.
        QVERIFY(offlineLog.lines().constFirst().endsWith(u"): not using it"_qs));
    }

    LogCapture capture;
    // The online service refetches a damaged file and replaces it with m_aac, but leaves a sound
    // file as it is without any request.
    QCOMPARE(fetch(), cachePath());
    QCOMPARE(m_server->requestCount(kPlaylistPath), problem.isEmpty() ? 0 : 1);
    QVERIFY(readFile(cachePath()) == (problem.isEmpty() ? old : m_aac));
    // Only the damaged-file line is checked, so the download's own log lines do not matter here.
    const QStringList lines = capture.lines().filter(u"is damaged"_qs);
    if (problem.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().startsWith(damaged), qPrintable(lines.constFirst()));
        QVERIFY(lines.constFirst().endsWith(u"): fetching it again"_qs));
        // The fresh file is trusted from now on.
        m_server->resetCounters();
        QCOMPARE(fetch(), cachePath());
        QCOMPARE(m_server->totalRequestCount(), 0);
    }
}

// names and bodies pair up by index, each named file served beside the playlist; the seconds bound
// how long the kept ADTS plays.
void TestSoundCache::streamFaults_data() {
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<QStringList>("names"); // the files served beside the playlist
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("log");   // lines that must appear, each the start of one
    QTest::addColumn<double>("minSeconds"); // how long what is kept plays
    QTest::addColumn<double>("maxSeconds");

    const QStringList threeSegments{u"seg0.ts"_qs, u"seg1.ts"_qs, u"seg2.ts"_qs};
    const QString notWhole = u"[SoundCacheService] Some chunks of rain are missing"_qs;
    // Only the start of this line is fixed; the rest varies with what arrived.
    const QString tooShort = u"[SoundCacheService] Only "_qs;
    // Each segment loses its last five bytes and so ends inside a packet: three places with
    // missing bytes.
    QList<QByteArray> fewBytesShort;
    for (const QByteArray& segment : m_segments)
        fewBytesShort.append(segment.chopped(5));
    // Whole packets, but the sound stops half-way through the middle chunk.
    const QList<QByteArray> halfMissing{m_segments.at(0), m_segments.at(1).left(188 * 12), m_segments.at(2)};

    // Three chunks each short of a few bytes must still play between two and three seconds.
    QTest::newRow("chunks a few bytes short")
        << kPlaylist << threeSegments << fewBytesShort << int(Outcome::Incomplete)
        << QStringList{u"[SoundCacheService] Bytes are missing at 3 places in the chunks of rain"_qs,
                       notWhole}
        << 2.0 << 3.0;
    QTest::newRow("chunk missing its second half")
        << kPlaylist << threeSegments << halfMissing << int(Outcome::Incomplete)
        << QStringList{tooShort, notWhole} << 2.0 << 2.8;
    // Five byte ranges of all.ts, fetched with one request; the kept sound must last six seconds
    // within a tenth.
    QTest::newRow("single file in byte ranges")
        << m_singleFilePlaylist << QStringList{u"all.ts"_qs} << QList<QByteArray>{m_singleFile}
        << int(Outcome::Cached) << QStringList{u"[SoundCacheService] Downloading 5 chunks for rain..."_qs}
        << 5.9 << 6.1;
    // Moving one range's start a byte later makes it end one byte past the file, as the expected
    // line shows; that chunk is left out and the rest is kept.
    QByteArray rangePastEnd = m_singleFilePlaylist;
    rangePastEnd.replace("@59032", "@59033");
    QTest::newRow("byte range past the end of its file")
        << rangePastEnd << QStringList{u"all.ts"_qs} << QList<QByteArray>{m_singleFile}
        << int(Outcome::Incomplete)
        << QStringList{u"[SoundCacheService] Chunk 5 of rain lies outside all.ts: bytes 59033 to 59785 of 59784"_qs,
                       notWhole}
        << 5.8 << 6.05;
    // Deleting the offset after @ leaves a range the playlist reader rejects outright, so no chunk
    // is requested and nothing is written.
    QByteArray malformed = m_singleFilePlaylist;
    malformed.replace("#EXT-X-BYTERANGE:14852@15040", "#EXT-X-BYTERANGE:14852@");
    QTest::newRow("malformed byte range")
        << malformed << QStringList{u"all.ts"_qs} << QList<QByteArray>{m_singleFile} << int(Outcome::Nothing)
        << QStringList{u"[SoundCacheService] Refusing rain: its playlist cannot be read: malformed byte "
                       u"range "
                       "\"14852@\""_qs}
        << 0.0 << 0.0;
}

// Serves the row's files, fetches once, checks the log lines and request count, then measures what
// was kept.
void TestSoundCache::streamFaults() {
    QFETCH(QByteArray, playlist);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(int, outcome);
    QFETCH(QStringList, log);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);

    m_server->serve(kPlaylistPath, playlist);
    for (qsizetype i = 0; i < names.size(); ++i)
        m_server->serve(kSoundFolder + u'/' + names.at(i), bodies.at(i));
    LogCapture capture;
    const QString file = fetch();

    // Each expected line need only start some captured line, in any order.
    for (const QString& line : log) {
        QVERIFY2(std::any_of(capture.lines().cbegin(), capture.lines().cend(),
                             [&line](const QString& actual) { return actual.startsWith(line); }),
                 qPrintable(line + u"\nnot in:\n"_qs + capture.lines().join(u'\n')));
    }
    // Each file is fetched once, however many chunks it holds; none for a playlist that cannot be read.
    QCOMPARE(m_server->totalRequestCount(), 1 + (Outcome(outcome) == Outcome::Nothing ? 0 : names.size()));
    switch (Outcome(outcome)) {
    case Outcome::Cached:
        QCOMPARE(file, cachePath());
        break;
    case Outcome::Incomplete:
        QCOMPARE(file, incompletePath());
        break;
    // A refused playlist leaves nothing to measure, so the row ends here.
    case Outcome::Nothing:
        QCOMPARE(file, QString());
        QVERIFY(!QFile::exists(cachePath()) && !QFile::exists(incompletePath()));
        return;
    }
    const QByteArray kept = readFile(file);
    // Whatever was kept, even from a partial download, must itself pass the ADTS check.
    QCOMPARE(playable_audio::problemWithAdts(kept), QString());
    const double seconds = playable_audio::adtsSeconds(kept);
    QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));

    // What was not kept whole is fetched again at the next use.
    m_server->resetCounters();
    fetch();
    // A whole cached file leads to no playlist request at the next use, an incomplete one to
    // exactly one.
    QCOMPARE(m_server->requestCount(kPlaylistPath), Outcome(outcome) == Outcome::Incomplete ? 1 : 0);
}

// seg2.ts is slowed by 250 ms, half the transfer time-out, so the first download is still running
// when the second request is made without failing.
void TestSoundCache::concurrentRequestsShareOneDownload() {
    serveSound();
    // The second request arrives while the slow segment of the first is still on its way.
    m_server->setBehaviour(kSoundFolder + u"/seg2.ts"_qs, delayedBy(kShortTimeoutMs / 2));
    LogCapture capture;
    QFuture<QString> first = m_service->getSoundFile(u"nature"_qs, u"rain"_qs);
    // Waits until the first download has asked for the playlist, so the second request overlaps
    // it.
    QTRY_COMPARE(m_server->requestCount(kPlaylistPath), 1);
    QFuture<QString> second = m_service->getSoundFile(u"nature"_qs, u"rain"_qs);
    QTRY_VERIFY(first.isFinished() && second.isFinished());

    QCOMPARE(first.result(), cachePath());
    QCOMPARE(second.result(), cachePath());
    // One request per file across both futures, plus a single Fetching line below, show the second
    // request joined the first download.
    QCOMPARE(m_server->requestCount(kPlaylistPath), 1);
    for (int i = 0; i < m_segments.size(); ++i)
        QCOMPARE(m_server->requestCount(kSoundFolder + u"/seg%1.ts"_qs.arg(i)), 1);
    QCOMPARE(capture.lines().count(u"[SoundCacheService] Fetching soundscape: nature/rain..."_qs), 1);
}

// The segment list is empty in the portal row, where the fallback page answers every path, the
// playlist included.
void TestSoundCache::keepsOnlyRealAudio_data() {
    QTest::addColumn<QList<QByteArray>>("segments"); // the bodies of seg0.ts, seg1.ts, ...
    QTest::addColumn<bool>("portal");                // a login page answers every request instead
    QTest::addColumn<QString>("refusal");

    const QString notCaching = u"[SoundCacheService] Not caching rain: "_qs;
    QTest::newRow("captive portal page for every request")
        << QList<QByteArray>() << true << notCaching + u"no transport-stream packet at byte 0"_qs;
    // Two identical 5000-byte bodies, since randomBytes is seeded; the byte offset in the refusal
    // is left open.
    QTest::newRow("random bytes") << QList<QByteArray>{randomBytes(5000), randomBytes(5000)} << false
                                  << notCaching + u"no transport-stream packet at byte "_qs;
    QTest::newRow("transport stream without audio")
        << QList<QByteArray>{m_videoOnly} << false << notCaching + u"no ADTS frame header at byte 0"_qs;
}

void TestSoundCache::keepsOnlyRealAudio() {
    QFETCH(QList<QByteArray>, segments);
    QFETCH(bool, portal);
    QFETCH(QString, refusal);

    if (portal) {
        m_server->serveFallback("<!DOCTYPE html>\n<html><head><title>Sign in to the network</title></head>\n"
                                "<body><form method=\"post\" action=\"/login\"><input name=\"user\"></form>"
                                "</body></html>\n");
    } else {
        m_server->serve(kPlaylistPath, playlistOf(int(segments.size())));
        for (int i = 0; i < segments.size(); ++i)
            m_server->serve(kSoundFolder + u"/seg%1.ts"_qs.arg(i), segments.at(i));
    }
    LogCapture capture;
    QCOMPARE(fetch(), QString());
    QVERIFY2(capture.lines().last().startsWith(refusal), qPrintable(capture.lines().join(u'\n')));
    // Exactly one refusal line, and the cache folder holds no file, not even a hidden one.
    QCOMPARE(capture.lines().filter(u"Not caching"_qs).size(), 1);
    QCOMPARE(QDir(m_service->cacheDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(incompletePath()));

    // The network recovers: the next use fetches the sound again and keeps it.
    serveSound();
    m_server->resetCounters();
    QCOMPARE(fetch(), cachePath());
    // One playlist request after the reset shows the refusal left nothing behind that would be
    // served instead.
    QCOMPARE(m_server->requestCount(kPlaylistPath), 1);
    QVERIFY(readFile(cachePath()) == expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2)));
}

void TestSoundCache::playableAudio_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("transportStream"); // else ADTS
    QTest::addColumn<QString>("problem");      // the start of the answer; empty: playable

    const QByteArray stream = m_segments.at(0) + m_segments.at(1);
    // The reference ADTS is the AAC extracted from the first two segments.
    const QByteArray adts = TsDemuxer().extractElementaryAac(stream);
    // Frames whose headers chain from start to end, but whose content is noise to the decoder.
    QByteArray undecodable;
    for (int i = 0; i < 40; ++i)
        undecodable += adtsFrame(adts.left(7), randomBytes(193));

    QTest::newRow("ADTS") << adts << false << QString();
    QTest::newRow("ADTS cut inside its last frame")
        << adts.chopped(10) << false << u"the ADTS frame at byte "_qs;
    // One stray byte in front means no header at offset 0, though every frame after it is whole.
    QTest::newRow("ADTS after a stray byte") << "x" + adts << false << u"no ADTS frame header at byte 0"_qs;
    QTest::newRow("empty ADTS") << QByteArray() << false << u"no ADTS frame header at byte 0"_qs;
    QTest::newRow("ADTS frames that do not decode")
        << undecodable << false << u"its first frames do not decode"_qs;
    QTest::newRow("transport stream") << stream << true << QString();
    QTest::newRow("transport stream with its tables late") << m_audioPastTables << true << QString();
    QTest::newRow("transport stream cut inside a packet")
        << stream.chopped(100) << true << u"the transport stream ends inside a packet"_qs;
    QTest::newRow("transport stream without audio")
        << m_videoOnly << true << u"its first frames do not decode: "_qs;
    QTest::newRow("empty transport stream")
        << QByteArray() << true << u"no transport-stream packet at byte 0"_qs;
    // A random packet inserted after three real ones starts at 188 × 3 = 564, the offset the check
    // must name.
    QTest::newRow("stray packet in a transport stream")
        << stream.left(188 * 3) + randomBytes(188) + stream.mid(188 * 3) << true
        << u"no transport-stream packet at byte 564"_qs;
}

// Calls the checks directly: an empty answer means playable, otherwise the row gives the start of
// the answer.
void TestSoundCache::playableAudio() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, transportStream);
    QFETCH(QString, problem);

    const QString answer = transportStream ? playable_audio::problemWithTransportStream(bytes)
                                           : playable_audio::problemWithAdts(bytes);
    if (problem.isEmpty())
        QCOMPARE(answer, QString());
    else
        QVERIFY2(answer.startsWith(problem), qPrintable(answer));
}

void TestSoundCache::refusesOversizedSounds_data() {
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<HttpBehaviour>("playlistBehaviour");
    QTest::addColumn<HttpBehaviour>("segmentBehaviour"); // for every segment
    QTest::addColumn<bool>("segmentsRequested");
    QTest::addColumn<QString>("refusal");

    const QString tooManyBytes =
        u"[SoundCacheService] Refusing rain: its chunks come to more than %1 bytes"_qs.arg(
            SoundDownload::kMaxSoundBytes);
    const QString longPlaylist =
        u"[SoundCacheService] Refusing rain: its playlist is larger than %1 bytes"_qs.arg(
            SoundDownload::kMaxPlaylistBytes);
    const HttpBehaviour ok;
    // 2^40 bytes, far beyond any cap, so only the size limit can end those bodies.
    constexpr qint64 terabyte = qint64(1) << 40;

    // 100,000 entries push the playlist past kMaxPlaylistBytes; like the next two rows it is
    // refused before any chunk is asked for.
    QTest::newRow("playlist of 100,000 chunks") << playlistOf(100000) << ok << ok << false << longPlaylist;
    QTest::newRow("playlist announcing a terabyte")
        << QByteArray() << HttpBehaviour().withGeneratedBody(terabyte) << ok << false << longPlaylist;
    QTest::newRow("endless playlist")
        << QByteArray() << HttpBehaviour().withGeneratedBody(terabyte, false) << ok << false << longPlaylist;
    // kMaxSegments + 1 entries: one over the chunk cap, refused with both numbers in the line.
    QTest::newRow("one chunk more than the cap")
        << playlistOf(SoundDownload::kMaxSegments + 1) << ok << ok << false
        << u"[SoundCacheService] Refusing rain: its playlist names %1 chunks, more than %2"_qs
               .arg(SoundDownload::kMaxSegments + 1)
               .arg(SoundDownload::kMaxSegments);
    QTest::newRow("chunk announcing a terabyte")
        << kPlaylist << ok << HttpBehaviour().withGeneratedBody(terabyte) << true << tooManyBytes;
    QTest::newRow("endless chunk") << kPlaylist << ok << HttpBehaviour().withGeneratedBody(terabyte, false)
                                   << true << tooManyBytes;
    // Each within the cap on its own; together beyond it.
    QTest::newRow("chunks too large together")
        << kPlaylist << ok << HttpBehaviour().withGeneratedBody(SoundDownload::kMaxSoundBytes / 2) << true
        << tooManyBytes;
}

void TestSoundCache::refusesOversizedSounds() {
    QFETCH(QByteArray, playlist);
    QFETCH(HttpBehaviour, playlistBehaviour);
    QFETCH(HttpBehaviour, segmentBehaviour);
    QFETCH(bool, segmentsRequested);
    QFETCH(QString, refusal);

    // A ten-second transfer time-out makes the size caps, not the time-out, end the generated
    // bodies.
    m_service->setTransferTimeout(10000);
    m_server->serve(kPlaylistPath, playlist, playlistBehaviour);
    // The three segment paths get the row's behaviour without bodies of their own; the behaviour
    // generates what they send.
    for (int i = 0; i < 3; ++i)
        m_server->setBehaviour(kSoundFolder + u"/seg%1.ts"_qs.arg(i), segmentBehaviour);
    LogCapture capture;
    QCOMPARE(fetch(), QString());

    QCOMPARE(capture.lines().last(), refusal);
    QCOMPARE(capture.lines().filter(u"Refusing"_qs).size(), 1);
    // More than one request means a chunk was asked for after the playlist.
    QCOMPARE(m_server->totalRequestCount() > 1, segmentsRequested);
    QCOMPARE(QDir(m_service->cacheDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(incompletePath()));
}

void TestSoundCache::boundsTheRequestsInFlight() {
    // Two sounds of nine chunks, switched on together, each chunk taking most of the transfer time-out to
    // answer: three rounds of six. Were they all sent at once, the later ones would wait in Qt's queue while
    // their time-out ran.
    constexpr int transferTimeoutMs = 1500;
    // Nine chunks per sound cycle through the three real segments, each delayed by 900 ms of the
    // 1500 ms time-out.
    constexpr int chunks = 9;
    m_service->setTransferTimeout(transferTimeoutMs);
    QByteArray joined;
    for (const QString& sound : {u"rain"_qs, u"snow"_qs}) {
        const QString folder = u"/sounds/nature/"_qs + sound;
        m_server->serve(folder + u"/playlist.m3u8"_qs, playlistOf(chunks));
        for (int i = 0; i < chunks; ++i)
            m_server->serve(folder + u"/seg%1.ts"_qs.arg(i), m_segments.at(i % 3),
                            delayedBy(transferTimeoutMs * 6 / 10));
    }
    for (int i = 0; i < chunks; ++i)
        joined += m_segments.at(i % 3);
    LogCapture capture;
    QFuture<QString> rain = m_service->getSoundFile(u"nature"_qs, u"rain"_qs);
    QFuture<QString> snow = m_service->getSoundFile(u"nature"_qs, u"snow"_qs);
    QTRY_VERIFY_WITH_TIMEOUT(rain.isFinished() && snow.isFinished(), 20000);

    QCOMPARE(rain.result(), cachePath());
    QCOMPARE(snow.result(), m_service->cacheDirectory() + u"/nature_snow.aac"_qs);
    // The server's peak of open requests must equal the cap: reaching it shows the chunks run in
    // parallel, and not passing it shows they are bounded.
    QCOMPARE(m_server->peakOpenRequests(), SoundDownload::kMaxRequestsInFlight);
    // Two playlists and eighteen chunks, 20 requests in all, so no chunk was retried.
    QCOMPARE(m_server->totalRequestCount(), 2 * (chunks + 1));
    QCOMPARE(capture.lines().filter(u"Error downloading segment"_qs), QStringList());
    QVERIFY(readFile(rain.result()) == expectedFileFor(joined));
    QVERIFY(readFile(snow.result()) == expectedFileFor(joined));
}

void TestSoundCache::stalledDownloadEndsAtItsDeadlineAndIsTriedAgain_data() {
    QTest::addColumn<QString>("drippingPath");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("logLine");

    // A dripping playlist ends the fetch with nothing; a dripping chunk leaves an incomplete file
    // with that chunk out.
    QTest::newRow("playlist")
        << kPlaylistPath << int(Outcome::Nothing)
        << u"[SoundCacheService] Error caching sound rain: no whole answer within 1000 ms"_qs;
    QTest::newRow("one chunk")
        << kSoundFolder + u"/seg1.ts"_qs << int(Outcome::Incomplete)
        << u"[SoundCacheService] Download of rain passed its deadline of 1000 ms: 1 chunks left out"_qs;
}

void TestSoundCache::stalledDownloadEndsAtItsDeadlineAndIsTriedAgain() {
    QFETCH(QString, drippingPath);
    QFETCH(int, outcome);
    QFETCH(QString, logLine);

    // One byte every 50 ms is progress enough for any transfer time-out; only the deadline ends it.
    m_service->setTransferTimeout(10000);
    // The whole download gets one second, however steadily bytes arrive.
    m_service->setDownloadDeadline(1000);
    serveSound();
    // One path sends a byte every 50 ms while the rest answer normally.
    m_server->setBehaviour(drippingPath, HttpBehaviour().dripping(50));
    LogCapture capture;
    const QString first = fetch();
    QCOMPARE(first, Outcome(outcome) == Outcome::Nothing ? QString() : incompletePath());
    // Exactly one line mentions the deadline, naming the playlist failure or the one chunk left
    // out.
    QCOMPARE(capture.lines().filter(u"1000 ms"_qs), QStringList{logLine});

    // Switched on again in the same run, once the server has recovered: fetched again, and kept.
    m_server->clearBehaviour(drippingPath);
    // The playlist count of 2 covers both fetches, since counters are not reset; the second one
    // must produce the whole file.
    QCOMPARE(fetch(), cachePath());
    QCOMPARE(m_server->requestCount(kPlaylistPath), 2);
    QVERIFY(readFile(cachePath()) == expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2)));
}

void TestSoundCache::cacheFolderIsPrivate_data() {
    QTest::addColumn<bool>("existsOpen"); // left open to everyone by an earlier run
    QTest::newRow("new") << false;
    QTest::newRow("left open") << true;
}

// A new folder must be made at 0700, and one left at 0777 must be tightened to 0700, owned by the
// effective user, with only the initialization line logged.
void TestSoundCache::cacheFolderIsPrivate() {
    QFETCH(bool, existsOpen);
    const QString folder = m_temp->filePath(u"tavrin_ambient_sounds"_qs);
    if (existsOpen) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }
    LogCapture capture;
    QVERIFY(m_service->initialize());
    QCOMPARE(m_service->cacheDirectory(), folder);
    QVERIFY(S_ISDIR(modeOf(folder)));
    // The 07777 mask takes in setuid, setgid and sticky along with the permission bits, so none of
    // them may be set.
    QCOMPARE(modeOf(folder) & 07777, mode_t(0700));
    QCOMPARE(ownerOf(folder), ::geteuid());
    QCOMPARE(capture.lines(),
             QStringList{u"[SoundCacheService] Cache directory initialized at "_qs + folder});

    // A sound with missing chunks goes to a folder of the same kind.
    serveSound();
    m_server->setBehaviour(kSoundFolder + u"/seg1.ts"_qs, answering(404));
    QCOMPARE(fetch(), incompletePath());
    // The incomplete subfolder must be private as well.
    QCOMPARE(modeOf(QFileInfo(incompletePath()).path()) & 07777, mode_t(0700));
}

void TestSoundCache::foreignCacheFolderIsNeverUsed_data() {
    QTest::addColumn<bool>("otherUsersFolder"); // else a symbolic link to a folder elsewhere
    QTest::newRow("symbolic link") << false;
    QTest::newRow("another user's folder") << true;
}

// Plants a cache folder the user does not own, either another user's or a link to elsewhere, and
// checks the service refuses it and touches nothing inside.
void TestSoundCache::foreignCacheFolderIsNeverUsed() {
    QFETCH(bool, otherUsersFolder);
    // Someone else made the folder first and put a "sound" of theirs in it.
    const QString folder = m_temp->filePath(u"tavrin_ambient_sounds"_qs);
    const QString elsewhere = m_temp->filePath(u"elsewhere"_qs);
    const QByteArray planted = expectedFileFor(m_segments.at(2));
    if (otherUsersFolder) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QVERIFY(writeFile(folder + u"/nature_rain.aac"_qs, planted));
        // Skipped unless running as root, since only root can change ownership.
        if (!giveToOtherUser(folder) || !giveToOtherUser(folder + u"/nature_rain.aac"_qs))
            QSKIP("only root can hand a folder to another user");
    } else {
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(writeFile(elsewhere + u"/nature_rain.aac"_qs, planted));
        // The cache folder's path becomes a link to elsewhere, which holds the planted file.
        QVERIFY(QFile::link(elsewhere, folder));
    }
    serveSound();

    LogCapture capture;
    // initialize fails, and the fetch below requests nothing.
    QVERIFY(!m_service->initialize());
    QCOMPARE(fetch(), QString());
    QCOMPARE(m_server->totalRequestCount(), 0);
    const QString reason = otherUsersFolder ? u" belongs to another user"_qs : u" is not a folder"_qs;
    const QString line = u"[SoundCacheService] Error creating cache directory: "_qs + folder + reason;
    // Two identical lines: one from initialize and one from the fetch, which tries again and stops
    // before any request.
    QCOMPARE(capture.lines(), (QStringList{line, line}));
    // Left as it was found.
    QCOMPARE(readFile(folder + u"/nature_rain.aac"_qs), planted);
    // The folder, or the link's target, holds only the planted file, byte for byte.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"nature_rain.aac"_qs});
}

void TestSoundCache::cacheFilesAreNeverFollowed_data() {
    QTest::addColumn<int>("plantedSize");
    QTest::addColumn<bool>("otherUsersFile"); // else a symbolic link to a file elsewhere
    // 37 bytes falls under the 1000-byte rule and 5000 over it, so a link must be replaced whether
    // the size rule or the damaged-file check rejects it.
    QTest::newRow("link to a small file of the user's") << 37 << false;
    QTest::newRow("link to a large file elsewhere") << 5000 << false;
    QTest::newRow("another user's file") << 5000 << true;
}

// Plants a link or another user's file at the cache path and checks that a fresh download replaces
// the entry without writing through it.
void TestSoundCache::cacheFilesAreNeverFollowed() {
    QFETCH(int, plantedSize);
    QFETCH(bool, otherUsersFile);
    QVERIFY(m_service->initialize());
    const QByteArray planted(plantedSize, 'p');
    const QString target = m_temp->filePath(u"victim.txt"_qs);
    if (otherUsersFile) {
        QVERIFY(writeFile(cachePath(), planted));
        if (!giveToOtherUser(cachePath()))
            QSKIP("only root can hand a file to another user");
    } else {
        QVERIFY(writeFile(target, planted));
        QVERIFY(QFile::link(target, cachePath()));
    }
    serveSound();

    QCOMPARE(fetch(), cachePath());
    QCOMPARE(m_server->requestCount(kPlaylistPath), 1);
    // The entry itself was replaced by a file of the user's; whatever it pointed to is untouched.
    QVERIFY(S_ISREG(modeOf(cachePath())));
    QCOMPARE(ownerOf(cachePath()), ::geteuid());
    QVERIFY(readFile(cachePath()) == expectedFileFor(m_segments.at(0) + m_segments.at(1) + m_segments.at(2)));
    if (!otherUsersFile)
        QCOMPARE(readFile(target), planted);
}

// The default root must equal Qt's writable cache location.
void TestSoundCache::defaultRootIsThePerUserCache() {
    // Not the shared temporary folder, where another user could make the cache folder first.
    QCOMPARE(SoundCacheService::defaultRootDirectory(),
             QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QVERIFY(!SoundCacheService::defaultRootDirectory().startsWith(QDir::tempPath()));
}

void TestSoundCache::hostileIds_data() {
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("soundId");

    // Each row breaks out of the cache folder or the URL path in a different way; all must be
    // refused before any request.
    QTest::newRow("parent folders") << u"nature"_qs << u"../../x"_qs;
    QTest::newRow("dot-dot category") << u".."_qs << u"rain"_qs;
    QTest::newRow("absolute") << u"nature"_qs << u"/tmp/x"_qs;
    QTest::newRow("backslash") << u"nature"_qs << u"..\\..\\x"_qs;
    // An explicit length of 9 keeps the embedded NUL and the four characters after it in the id.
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
    // The refusal line carries the raw ids, joined by a slash.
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
    // Served under the raw id; requestTargets below records the request targets in their encoded
    // form.
    m_server->serve(u"/sounds/nature/"_qs + soundId + u"/playlist.m3u8"_qs, "seg0.ts\n");
    m_server->serve(u"/sounds/nature/"_qs + soundId + u"/seg0.ts"_qs, m_segments.at(0));

    const QString file = fetch(u"nature"_qs, soundId);
    // The cache file name keeps the id as given, unencoded.
    QCOMPARE(file, m_service->cacheDirectory() + u"/nature_"_qs + soundId + u".aac"_qs);
    // Each special character is percent-encoded as UTF-8: ? = # become %3F %3D %23, the percent
    // sign becomes %25 so %20 turns into %2520, the space becomes %20 and é becomes %C3%A9.
    QCOMPARE(m_server->requestTargets(),
             (QStringList{u"/sounds/nature/rain%3Fx%3D1%23y%2520%20%C3%A9/playlist.m3u8"_qs,
                          u"/sounds/nature/rain%3Fx%3D1%23y%2520%20%C3%A9/seg0.ts"_qs}));
    QVERIFY(readFile(file) == expectedFileFor(m_segments.at(0)));
}

// A second initialize succeeds without a second log line, leaving the same folder in place.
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

// An empty root leaves nowhere for the folder: the future is finished at once with an empty path,
// and nothing is requested.
void TestSoundCache::noCacheLocation() {
    SoundCacheService service(m_network.get(), m_server->baseUrl().toString(), QString());
    serveSound();
    LogCapture capture;
    QFuture<QString> future = service.getSoundFile(u"nature"_qs, u"rain"_qs);
    QVERIFY(future.isFinished());
    QCOMPARE(future.result(), QString());
    QCOMPARE(service.cacheDirectory(), QString());
    QCOMPARE(capture.lines(),
             QStringList{u"[SoundCacheService] Error creating cache directory: no cache location"_qs});
    QCOMPARE(m_server->totalRequestCount(), 0);
}

// A plain file takes the folder's place, so every attempt to initialize fails.
void TestSoundCache::unwritableCacheDirectory() {
    // A plain file where the cache folder should be: the folder cannot be made.
    QVERIFY(writeFile(m_temp->filePath(u"tavrin_ambient_sounds"_qs), "in the way"));
    serveSound();
    LogCapture capture;
    QVERIFY(!m_service->initialize());
    // cacheDirectory still names the intended folder although it could not be made.
    QCOMPARE(m_service->cacheDirectory(), m_temp->path() + u"/tavrin_ambient_sounds"_qs);
    QCOMPARE(fetch(), QString());
    // Tried again at every request, and nothing is downloaded while it fails.
    const QString line = u"[SoundCacheService] Error creating cache directory: "_qs +
                         m_service->cacheDirectory() + u" is not a folder"_qs;
    QCOMPARE(capture.lines(), (QStringList{line, line}));
    QCOMPARE(m_server->totalRequestCount(), 0);
    // The file in the way is left untouched.
    QCOMPARE(readFile(m_temp->filePath(u"tavrin_ambient_sounds"_qs)), QByteArray("in the way"));
}

// A service without a network manager serves only what is already on disk.
void TestSoundCache::withoutNetworkServesOnlyTheCache() {
    SoundCacheService offline(nullptr, m_server->baseUrl().toString(), m_temp->path());
    serveSound();
    QVERIFY(offline.initialize());
    QFuture<QString> missing = offline.getSoundFile(u"nature"_qs, u"rain"_qs);
    // With no network and no file, the empty answer is ready at once.
    QVERIFY(missing.isFinished());
    QCOMPARE(missing.result(), QString());
    QCOMPARE(m_server->totalRequestCount(), 0);

    QVERIFY(writeFile(offline.cacheDirectory() + u"/nature_rain.aac"_qs, m_aac));
    QFuture<QString> cached = offline.getSoundFile(u"nature"_qs, u"rain"_qs);
    // A file on disk is checked before it is handed out, so this future is waited for rather than
    // required to be finished at once.
    QTRY_VERIFY(cached.isFinished());
    QCOMPARE(cached.result(), offline.cacheDirectory() + u"/nature_rain.aac"_qs);
    QCOMPARE(m_server->totalRequestCount(), 0);
}

// Runs the tests under a QCoreApplication without a GUI; the moc include supplies the meta-object
// code for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(TestSoundCache)
#include "test_sound_cache.moc"
