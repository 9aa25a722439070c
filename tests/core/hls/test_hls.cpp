/*
 * Checks the transport-stream demuxer and the HLS playlist helpers. For the demuxer, packets are
 * built byte by byte (PAT, PMT, PES starts, stuffing, null packets) and joined into streams with
 * lost, stray or cut bytes; each row gives the audio expected out, the PID it must settle on,
 * whether it gives up with an error, and how many damaged spots it counts. For comparison, ffmpeg
 * writes real streams, single files or HLS segments joined in playlist order, and the demuxer's
 * output must equal ffmpeg's own ADTS copy byte for byte. The remaining tables cover segment
 * names, durations and byte ranges read from playlists, and which segment names and path parts are
 * accepted.
 */
#include "core/hls/hls_playlist.h"
#include "core/hls/ts_demuxer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// The room left after the 4-byte packet header; with 188-byte packets that is 184.
constexpr int kPayloadSize = TsDemuxer::kPacketSize - 4;

// One 188-byte packet whose payload is exactly `payload`; shorter payloads sit behind a stuffing adaptation
// field, as an encoder writes them.
QByteArray tsPacket(int pid, bool unitStart, const QByteArray& payload) {
    // Every packet has a continuity counter of zero; no row depends on it.
    QByteArray packet;
    packet.append(char(0x47));
    packet.append(char((unitStart ? 0x40 : 0) | ((pid >> 8) & 0x1F)));
    packet.append(char(pid & 0xFF));
    // A full payload needs no adaptation field. Otherwise the field's own length byte takes one
    // byte and stuffing fills the rest: a 100-byte payload gets 184 - 1 - 100 = 83 bytes of 0xFF,
    // so 4 + 1 + 83 + 100 = 188.
    if (payload.size() == kPayloadSize) {
        packet.append(char(0x10));
    } else {
        const int adaptationLength = kPayloadSize - 1 - payload.size();
        packet.append(char(0x30));
        packet.append(char(adaptationLength));
        packet.append(QByteArray(adaptationLength, char(0xFF)));
    }
    return packet + payload;
}

// A packet that carries only an adaptation field (a PCR, say) and no payload.
QByteArray adaptationOnlyPacket(int pid) {
    // An empty payload gives a 183-byte stuffing field that fills the packet; byte 3 is then
    // rewritten so the header announces no payload at all.
    QByteArray packet = tsPacket(pid, false, {});
    packet[3] = char(0x20);
    return packet;
}

// The leading zero byte puts the table section directly after the pointer field.
QByteArray section(std::initializer_list<int> bytes) {
    QByteArray out(1, '\0'); // pointer field
    for (int byte : bytes)
        out.append(char(byte));
    return out;
}

// The PMT PID is split across the last two section bytes, so rows can point the PAT at any PMT.
QByteArray patPacket(int pmtPid) {
    return tsPacket(0, true,
                    section({0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x01, 0xE0 | (pmtPid >> 8),
                             pmtPid & 0xFF}));
}

// The first stream's PID sits in the section the same way. This PMT only counts if a PAT naming
// its PID came first (see the "PMT before its PAT" row).
QByteArray pmtPacket(int pmtPid, int firstStreamPid) {
    return tsPacket(pmtPid, true,
                    section({0x02, 0xB0, 0x12, 0x00, 0x01, 0xC1, 0x00, 0x00, 0xE1, 0x00, 0xF0, 0x00, 0x0F,
                             0xE0 | (firstStreamPid >> 8), firstStreamPid & 0xFF, 0xF0, 0x00}));
}

// The start of a PES packet: start code, stream id, length, flags, then `headerData` bytes of header.
QByteArray pesStart(int headerDataLength, const QByteArray& audio) {
    // The two length bytes stay zero here, leaving the PES length open; pesStartAnnouncing writes
    // a real one.
    QByteArray pes = QByteArray::fromHex("000001C000008080");
    // The header is 9 bytes plus `headerDataLength` filler, so pesStart(91, {}) is 100 bytes,
    // exactly the payload of its packet.
    pes.append(char(headerDataLength));
    pes.append(QByteArray(headerDataLength, char(0xAA)));
    return pes + audio;
}

// The same, with the PES packet length announcing `audioLength` bytes of audio in all.
QByteArray pesStartAnnouncing(int audioLength, const QByteArray& audio) {
    QByteArray pes = pesStart(0, audio);
    // The announced length counts the two flag bytes and the header-length byte as well as the
    // audio: 100 bytes of audio announce 103.
    const int length = 3 + audioLength;
    pes[4] = char(length >> 8);
    pes[5] = char(length & 0xFF);
    return pes;
}

// Each fill byte marks which PES packet a piece of output came from when rows are compared.
QByteArray audioBytes(int size, char fill) {
    return {size, fill};
}

// Packets on PID 0x1FFF that carry only 0xFF; used to push the tables further into the stream.
QByteArray nullPackets(int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += tsPacket(0x1FFF, false, QByteArray(kPayloadSize, char(0xFF)));
    return out;
}

} // namespace

// Table-driven test slots, each `_data` method feeding rows to its namesake.
class TestHls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void demuxRules_data();
    void demuxRules();

    void matchesEncoder_data();
    void matchesEncoder();

    void segmentNames_data();
    void segmentNames();
    void playlistTags_data();
    void playlistTags();

    void segmentInsideDirectory_data();
    void segmentInsideDirectory();

    void safePathSegment_data();
    void safePathSegment();

private:
    // Runs ffmpeg in the temporary directory. It returns stderr on failure and an empty array on
    // success, so comparing with an empty array prints the error when it fails.
    QByteArray ffmpeg(const QStringList& arguments);

    // Found on PATH in initTestCase; every encoder row needs it.
    QString m_ffmpeg;
    // Holds every row's stream, playlist, segment and reference files for the whole run.
    QTemporaryDir m_dir;
};

// Fails the whole class up front when ffmpeg is absent, rather than failing row by row.
void TestHls::initTestCase() {
    m_ffmpeg = QStandardPaths::findExecutable(u"ffmpeg"_qs);
    QVERIFY2(!m_ffmpeg.isEmpty(), "the ffmpeg CLI makes the encoder fixtures");
    QVERIFY(m_dir.isValid());
}

QByteArray TestHls::ffmpeg(const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(m_ffmpeg,
                  QStringList{u"-hide_banner"_qs, u"-loglevel"_qs, u"error"_qs, u"-y"_qs} + arguments);
    // A timeout also counts as a failure, so whatever stderr was collected up to then is returned.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return process.readAllStandardError();
    return {};
}

void TestHls::demuxRules_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("expectedPid");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("damagedSpots");

    // The three fills have different sizes: `b` fills a packet exactly, while `a` and `c` need
    // stuffing.
    const QByteArray a = audioBytes(100, 'a');
    const QByteArray b = audioBytes(kPayloadSize, 'b');
    const QByteArray c = audioBytes(150, 'c');

    // With no data the PID still reads 0x100, the default the table-less rows settle on.
    QTest::newRow("empty") << QByteArray() << QByteArray() << 0x100 << false << 0;

    // With no PAT or PMT, PID 256 is taken; its PES header (5 filler bytes) is stripped and the
    // packet on 0x101 is left out.
    QTest::newRow("no tables: PID 256")
        << tsPacket(0x100, true, pesStart(5, a)) + tsPacket(0x100, false, b) + tsPacket(0x101, false, b)
        << a + b << 0x100 << false << 0;

    // The PMT's stream PID wins over 0x100, and the adaptation-only packet between adds nothing.
    QTest::newRow("PMT announces another PID")
        << patPacket(0x1000) + pmtPacket(0x1000, 0x321) + tsPacket(0x100, false, b) +
               tsPacket(0x321, true, pesStart(0, c)) + adaptationOnlyPacket(0x321) + tsPacket(0x321, false, b)
        << c + b << 0x321 << false << 0;

    // 50 null packets fill 9400 bytes, so the tables come too late to be searched and 0x100 stays.
    QTest::newRow("tables beyond 9400 bytes: PID 256")
        << nullPackets(50) + patPacket(0x1000) + pmtPacket(0x1000, 0x321) + tsPacket(0x321, false, b) +
               tsPacket(0x100, false, a.leftJustified(kPayloadSize - 10, 'a'))
        << a.leftJustified(kPayloadSize - 10, 'a') << 0x100 << false << 0;

    // 48 null packets put the PAT at 9024 and the PMT in the 50th packet, ending at 9400. This is
    // the last position still searched, so 0x321 is taken.
    QTest::newRow("tables in the last searched position")
        << nullPackets(48) + patPacket(0x1000) + pmtPacket(0x1000, 0x321) + tsPacket(0x321, false, b) << b
        << 0x321 << false << 0;

    // The PMT is met before any PAT names its PID, so it is ignored and the stream falls back to
    // 0x100.
    QTest::newRow("PMT before its PAT is not seen")
        << pmtPacket(0x1000, 0x321) + patPacket(0x1000) + tsPacket(0x321, false, b) +
               tsPacket(0x100, false, c)
        << c << 0x100 << false << 0;

    // One byte before the first sync counts as a damaged spot, and the packets after it are still
    // read.
    QTest::newRow("stray byte before the first packet")
        << QByteArray(1, '\0') + tsPacket(0x100, true, pesStart(0, a)) + tsPacket(0x100, false, b) << a + b
        << 0x100 << false << 1;

    // A packet starting with something other than the sync byte is dropped whole, costing the
    // continuation `b`.
    QTest::newRow("other bytes than sync skip the whole position")
        << tsPacket(0x100, false, b).replace(0, 1, "H") + tsPacket(0x100, true, pesStart(0, c)) << c << 0x100
        << false << 1;

    QByteArray fullField = tsPacket(0x100, false, audioBytes(1, 'x'));
    // A field length of 184 leaves no room at all, so this packet must yield nothing.
    fullField[4] = char(kPayloadSize); // the field claims the whole packet
    QTest::newRow("adaptation fields without payload")
        << adaptationOnlyPacket(0x100) + fullField + tsPacket(0x100, false, c) << c << 0x100 << false << 0;

    // The header ends exactly at the payload's end, so the first packet gives no audio and `c` is
    // all.
    QTest::newRow("PES header reaching the payload end")
        << tsPacket(0x100, true, pesStart(91, {})) + tsPacket(0x100, false, c) << c << 0x100 << false << 0;

    // With 90 filler bytes, the one byte left after the header is audio and is kept.
    QTest::newRow("PES header one byte short of the end")
        << tsPacket(0x100, true, pesStart(90, a.left(1))) + tsPacket(0x100, false, c) << a.left(1) + c
        << 0x100 << false << 0;

    // A start packet whose first bytes are not 00 00 01 is not a PES packet, so its bytes are
    // dropped.
    QTest::newRow("start packet without start code")
        << tsPacket(0x100, true, QByteArray("\x00\x00\x02", 3) + a) + tsPacket(0x100, false, c) << c << 0x100
        << false << 0;

    // Four bytes are too few for a PES header, so nothing is taken from the packet.
    QTest::newRow("start packet shorter than a PES header")
        << tsPacket(0x100, true, QByteArray("\x00\x00\x01\xC0", 4)) + tsPacket(0x100, false, c) << c << 0x100
        << false << 0;

    // Bytes lost at the end leave the PES packet under way unfinished: it is left out, the ones before kept.
    const QByteArray whole = tsPacket(0x100, true, pesStart(0, a)) + tsPacket(0x100, false, b);
    // The final `c` PES is cut off and dropped, while `a` + `b` before it are complete because a
    // new start followed them.
    QTest::newRow("truncated final audio packet")
        << whole + tsPacket(0x100, true, pesStart(0, c)) + tsPacket(0x100, false, b).left(100) << a + b
        << 0x100 << false << 1;
    // A cut packet on another PID still makes the PES under way (`c`) unfinished.
    QTest::newRow("truncated final packet of another stream")
        << whole + tsPacket(0x100, true, pesStart(0, c)) + tsPacket(0x200, false, b).left(100) << a + b
        << 0x100 << false << 1;
    // Two bytes of a header after `whole`: nothing follows to end that PES, and its length is not
    // announced, so even `a` + `b` are lost.
    QTest::newRow("header cut short")
        // NOLINTNEXTLINE(modernize-raw-string-literal): a packet header's bytes, clearer in hex
        << whole + QByteArray("\x47\x41", 2) << QByteArray() << 0x100 << false << 1;
    // Ten bytes of a PAT is damage, not an error that stops the demuxer.
    QTest::newRow("truncated PAT") << patPacket(0x1000).left(10) << QByteArray() << 0x100 << false << 1;

    // Chunks that arrived a few bytes short, joined: the stream is picked up at the next chunk's first
    // packet, and only the PES packet the loss cut into is left out.
    const QByteArray secondChunk = patPacket(0x1000) + pmtPacket(0x1000, 0x100) +
                                   tsPacket(0x100, true, pesStart(0, c)) + tsPacket(0x100, false, b);
    // Five bytes short: resync happens at the second chunk's PAT, only the cut `c` PES goes, and
    // the second chunk's `c` + `b` follow.
    QTest::newRow("chunk a few bytes short")
        << whole + tsPacket(0x100, true, pesStart(0, c)) + tsPacket(0x100, false, b).chopped(5) + secondChunk
        << a + b + c + b << 0x100 << false << 1;
    // Starting 200 bytes into the second chunk loses its PAT and the head of its PMT, yet PID
    // 0x100 carries on.
    QTest::newRow("chunk short by more than a packet")
        << whole + tsPacket(0x100, true, pesStart(0, c)) + tsPacket(0x100, false, b).chopped(5) +
               secondChunk.mid(200)
        << a + b + c + b << 0x100 << false << 1;
    // Sync bytes inside the lost packet's payload do not count as packets unless others follow them at
    // packet spacing. What the damaged packet belonged to cannot be told, so the PES packet before it goes.
    QTest::newRow("stray sync bytes in the damage")
        << whole + tsPacket(0x100, false, audioBytes(kPayloadSize, 0x47)).chopped(100) + secondChunk << c + b
        << 0x100 << false << 1;
    // Each of the first two `whole` copies sits right before damage and is dropped; only the last
    // one, ended by the end of data, survives. The two damaged spots are counted.
    QTest::newRow("two damaged chunks") << whole + tsPacket(0x100, false, b).chopped(1) + whole +
                                               tsPacket(0x100, false, c).chopped(187) + whole
                                        << a + b << 0x100 << false << 2;
    // Where the PES packet announces its length, a packet lost without losing sync shows, and a whole PES
    // packet just before lost bytes is known to be whole.
    QTest::newRow("announced PES packet missing a packet")
        << tsPacket(0x100, true, pesStartAnnouncing(a.size() + 2 * b.size(), a)) + tsPacket(0x100, false, b) +
               tsPacket(0x100, true, pesStart(0, c))
        << c << 0x100 << false << 0;
    // The last PES announces `a` + `b` but only `a` arrives, so it is dropped without counting
    // damage; the `whole` before it stays.
    QTest::newRow("announced PES packet missing its end")
        << whole + tsPacket(0x100, true, pesStartAnnouncing(a.size() + b.size(), a)) << a + b << 0x100
        << false << 0;
    // The announced length shows `a` + `b` is complete, so the damage on PID 0x200 right after it
    // does not cost it.
    QTest::newRow("whole announced PES packet before lost bytes")
        << tsPacket(0x100, true, pesStartAnnouncing(a.size() + b.size(), a)) + tsPacket(0x100, false, b) +
               tsPacket(0x200, false, b).chopped(9) + secondChunk
        << a + b + c + b << 0x100 << false << 1;
    // A pointer field of 180 sends the section past the end of the packet. This is the only row
    // where the demuxer gives up with an error.
    QTest::newRow("PMT section pointing past the data")
        << patPacket(0x1000) + tsPacket(0x1000, true, char(180) + QByteArray(183, char(0xFF))) << QByteArray()
        << 0x100 << true << 0;
    // 1000 bytes with no sync at all count as one damaged spot, not one per byte.
    QTest::newRow("nothing but noise") << QByteArray(1000, 'x') << QByteArray() << 0x100 << false << 1;
}

// A row's "aborted" column means a non-empty errorString; all four outcomes are checked for every
// row.
void TestHls::demuxRules() {
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    QFETCH(int, expectedPid);
    QFETCH(bool, aborted);
    QFETCH(int, damagedSpots);

    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(data);
    QCOMPARE(aac, expected);
    QCOMPARE(demuxer.audioPid(), expectedPid);
    QCOMPARE(!demuxer.errorString().isEmpty(), aborted);
    QCOMPARE(demuxer.damagedSpots(), damagedSpots);
}

void TestHls::matchesEncoder_data() {
    QTest::addColumn<QStringList>("encoderOptions");
    // In the HLS case segments are joined in playlist order, so packet boundaries and repeated
    // tables between segments are exercised.
    QTest::addColumn<double>("segmentSeconds"); // 0: one file; otherwise HLS segments, joined
    QTest::addColumn<int>("expectedPid");

    const QStringList sine{u"-f"_qs, u"lavfi"_qs, u"-i"_qs, u"sine=frequency=440:duration=3"_qs};
    const QStringList aac{u"-c:a"_qs, u"aac"_qs, u"-b:a"_qs, u"96k"_qs};

    QTest::newRow("defaults") << sine + aac << 0.0 << 0x100;
    QTest::newRow("stereo, one PES per frame")
        << QStringList{u"-f"_qs,  u"lavfi"_qs, u"-i"_qs, u"anoisesrc=duration=2:color=pink"_qs,
                       u"-ac"_qs, u"2"_qs} +
               aac + QStringList{u"-pes_payload_size"_qs, u"0"_qs}
        << 0.0 << 0x100;
    // A fixed mux rate makes the encoder insert packets with only a PCR, plus null packets, among
    // the audio.
    QTest::newRow("constant rate: PCR-only and null packets")
        << sine + aac + QStringList{u"-muxrate"_qs, u"300k"_qs} << 0.0 << 0x100;
    // The audio PID comes from the encoder's start PID, and the PMT sits on another PID, so only
    // the tables can reveal 0x321.
    QTest::newRow("audio PID from the start PID")
        << sine + aac +
               QStringList{u"-mpegts_start_pid"_qs, u"0x321"_qs, u"-mpegts_pmt_start_pid"_qs, u"0x1234"_qs}
        << 0.0 << 0x321;
    QTest::newRow("audio PID from the stream id")
        << sine + aac + QStringList{u"-streamid"_qs, u"0:0x777"_qs} << 0.0 << 0x777;
    // The video stream carries the PCR, so the audio packets hold stuffing only, and the video payload must
    // stay out.
    QTest::newRow("audio listed before a video stream")
        << QStringList{u"-f"_qs,   u"lavfi"_qs,     u"-i"_qs,   u"sine=duration=2"_qs,
                       u"-f"_qs,   u"lavfi"_qs,     u"-i"_qs,   u"testsrc=duration=2:size=64x64:rate=10"_qs,
                       u"-map"_qs, u"0:a"_qs,       u"-map"_qs, u"1:v"_qs,
                       u"-c:v"_qs, u"mpeg2video"_qs} +
               aac
        << 0.0 << 0x100;
    QTest::newRow("one-second segments") << sine + aac << 1.0 << 0x100;
    QTest::newRow("half-second segments") << sine + aac << 0.5 << 0x100;
    QTest::newRow("two-second segments, other PID")
        << sine + aac + QStringList{u"-streamid"_qs, u"0:0x45"_qs} << 2.0 << 0x45;
}

void TestHls::matchesEncoder() {
    QFETCH(QStringList, encoderOptions);
    QFETCH(double, segmentSeconds);
    QFETCH(int, expectedPid);

    // Runs of non-word characters in the row tag become "_", giving each row its own file names.
    const QString name =
        QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression(u"\\W+"_qs), u"_"_qs);
    const QString input = m_dir.filePath(name + u".ts"_qs);
    if (segmentSeconds == 0) {
        QCOMPARE(ffmpeg(encoderOptions + QStringList{u"-f"_qs, u"mpegts"_qs, input}), QByteArray());
    } else {
        // Join the segments in playlist order, as a download does.
        const QString playlistPath = m_dir.filePath(name + u".m3u8"_qs);
        QCOMPARE(ffmpeg(encoderOptions + QStringList{u"-f"_qs, u"hls"_qs, u"-hls_time"_qs,
                                                     QString::number(segmentSeconds), u"-hls_list_size"_qs,
                                                     u"0"_qs, u"-hls_segment_filename"_qs,
                                                     m_dir.filePath(name + u"_%03d.ts"_qs), playlistPath}),
                 QByteArray());
        QFile playlist(playlistPath);
        QVERIFY(playlist.open(QIODevice::ReadOnly));
        // Segment names in the playlist are relative and are looked up in the temporary directory.
        const QStringList segments = hls::parseMediaPlaylist(QString::fromUtf8(playlist.readAll())).uris();
        // At least two segments, or the join across segment boundaries is never tested.
        QVERIFY(segments.size() >= 2);
        QFile joined(input);
        QVERIFY(joined.open(QIODevice::WriteOnly));
        for (const QString& segment : segments) {
            QFile file(m_dir.filePath(segment));
            QVERIFY(file.open(QIODevice::ReadOnly));
            joined.write(file.readAll());
        }
    }
    const QString reference = m_dir.filePath(name + u".aac"_qs);
    // ffmpeg's stream copy to ADTS is the expected output: the same AAC frames with no
    // re-encoding.
    QCOMPARE(ffmpeg({u"-i"_qs, input, u"-map"_qs, u"0:a:0"_qs, u"-c"_qs, u"copy"_qs, u"-f"_qs, u"adts"_qs,
                     reference}),
             QByteArray());

    QFile in(input);
    QFile expected(reference);
    QVERIFY(in.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(in.readAll());
    const QByteArray referenceBytes = expected.readAll();
    // Guards against two empty outputs agreeing.
    QVERIFY(referenceBytes.size() > 1000);
    // The sizes are compared first so that a mismatch shows a readable difference before the full
    // byte comparison.
    QCOMPARE(aac.size(), referenceBytes.size());
    QVERIFY(aac == referenceBytes);
    QCOMPARE(demuxer.audioPid(), expectedPid);
    QCOMPARE(demuxer.errorString(), QString());
    QCOMPARE(demuxer.damagedSpots(), 0);
}

void TestHls::segmentNames_data() {
    QTest::addColumn<QString>("playlist");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QString() << QStringList();
    // Lines starting with "#" and blank lines, including ones holding only spaces, name no
    // segment.
    QTest::newRow("comments and blanks only") << u"#EXTM3U\n\n   \n#EXT-X-ENDLIST\n"_qs << QStringList();
    QTest::newRow("LF") << u"#EXTM3U\n#EXTINF:2.0,\nseg0.ts\n#EXTINF:2.0,\nseg1.ts\n#EXT-X-ENDLIST"_qs
                        << QStringList{u"seg0.ts"_qs, u"seg1.ts"_qs};
    QTest::newRow("CR-LF") << u"#EXTM3U\r\n#EXTINF:2.0,\r\nseg0.ts\r\nseg1.ts\r\n"_qs
                           << QStringList{u"seg0.ts"_qs, u"seg1.ts"_qs};
    // Names are trimmed of spaces and tabs, and an indented "#" line still counts as a comment.
    QTest::newRow("surrounding spaces and tabs")
        << u"  a.ts \n\tb.ts\t\n  # indented comment"_qs << QStringList{u"a.ts"_qs, u"b.ts"_qs};
    QTest::newRow("no final line end") << u"only.ts"_qs << QStringList{u"only.ts"_qs};
}

void TestHls::segmentNames() {
    QFETCH(QString, playlist);
    QFETCH(QStringList, expected);
    const hls::MediaPlaylist parsed = hls::parseMediaPlaylist(playlist);
    QCOMPARE(parsed.uris(), expected);
    QCOMPARE(parsed.error, QString());
}

void TestHls::playlistTags_data() {
    QTest::addColumn<QString>("playlist");
    // E.g. "0+1000 1000+500" means the first segment is bytes 0 to 999 and the second the next
    // 500.
    QTest::addColumn<QString>("ranges"); // "offset+length" per segment, "-" for the whole file
    QTest::addColumn<double>("seconds"); // the total; -1: none
    QTest::addColumn<QString>("error");  // the start of it; empty: readable

    const QString head = u"#EXTM3U\n#EXT-X-VERSION:4\n#EXT-X-TARGETDURATION:2\n"_qs;
    // 2.002 + 1.5 gives 3.502; text after the comma in EXTINF is a title and does not affect the
    // duration.
    QTest::newRow("durations") << head + u"#EXTINF:2.002,\na.ts\n#EXTINF:1.5,title\nb.ts\n"_qs << u"- -"_qs
                               << 3.502 << QString();
    // Once any segment lacks a duration, there is no total at all.
    QTest::newRow("a segment without a duration")
        << head + u"#EXTINF:2,\na.ts\nb.ts\n"_qs << u"- -"_qs << -1.0 << QString();
    QTest::newRow("unusable durations")
        << head + u"#EXTINF:nan,\na.ts\n#EXTINF:-2,\nb.ts\n#EXTINF:inf,\nc.ts\n"_qs << u"- - -"_qs << -1.0
        << QString();
    // As a single-file encoder writes it: the first range with its offset, the later ones following on.
    QTest::newRow("single file")
        << head +
               u"#EXTINF:2,\n#EXT-X-BYTERANGE:1000@0\nall.ts\n#EXTINF:2,\n#EXT-X-BYTERANGE:500\nall.ts\n"
               "#EXTINF:2,\n#EXT-X-BYTERANGE:300@2000\nall.ts\n#EXTINF:2,\n#EXT-X-BYTERANGE:10\r\nall.ts\r\n"_qs
        << u"0+1000 1000+500 2000+300 2300+10"_qs << 8.0 << QString();
    // Ranges that each carry their own offset may name different files; "c.ts" without a range is
    // the whole file.
    QTest::newRow("ranges of two files")
        << u"#EXT-X-BYTERANGE:100@0\na.ts\n#EXT-X-BYTERANGE:100@0\nb.ts\nc.ts\n"_qs << u"0+100 0+100 -"_qs
        << -1.0 << QString();
    // A range with no offset continues from the previous range in the same file, so with nothing
    // before it the playlist is rejected.
    QTest::newRow("first range without an offset")
        << u"#EXT-X-BYTERANGE:100\na.ts\n"_qs << QString() << -1.0 << u"byte range of a.ts without"_qs;
    QTest::newRow("following a range of another file")
        << u"#EXT-X-BYTERANGE:100@0\na.ts\n#EXT-X-BYTERANGE:100\nb.ts\n"_qs << QString() << -1.0
        << u"byte range of b.ts without"_qs;
    // A whole-file segment gives no end to continue from.
    QTest::newRow("following the whole file")
        << u"a.ts\n#EXT-X-BYTERANGE:100\na.ts\n"_qs << QString() << -1.0 << u"byte range of a.ts without"_qs;
    // Non-numbers, negative, zero-length, half-written and overflowing ranges all get the same
    // error.
    for (const QString& range : {u"abc"_qs, u"-5@0"_qs, u"0@0"_qs, u"10@"_qs, u"@10"_qs, u"10@x"_qs,
                                 u"+5@0"_qs, u"99999999999999999999@0"_qs}) {
        QTest::addRow("malformed range %s", qPrintable(range))
            << u"#EXT-X-BYTERANGE:"_qs + range + u"\na.ts\n"_qs << QString() << -1.0
            << u"malformed byte range"_qs;
    }
    // Offset 1 plus a length of the largest 64-bit signed value overflows, and the message quotes
    // the range as written.
    QTest::newRow("range beyond any file")
        << u"#EXT-X-BYTERANGE:9223372036854775807@1\na.ts\n"_qs << QString() << -1.0
        << u"byte range \"9223372036854775807@1\" beyond any file"_qs;
}

void TestHls::playlistTags() {
    QFETCH(QString, playlist);
    QFETCH(QString, ranges);
    QFETCH(double, seconds);
    QFETCH(QString, error);

    const hls::MediaPlaylist parsed = hls::parseMediaPlaylist(playlist);
    // Only the start of the error is compared, so the rest of its wording can name details.
    QVERIFY2(error.isEmpty() ? parsed.error.isEmpty() : parsed.error.startsWith(error),
             qPrintable(parsed.error));
    // When the playlist is rejected, its ranges and total are not checked.
    if (!error.isEmpty())
        return;
    QStringList actual;
    for (const hls::MediaSegment& segment : parsed.segments) {
        actual.append(segment.byteRange
                          ? u"%1+%2"_qs.arg(segment.byteRange->offset).arg(segment.byteRange->length)
                          : u"-"_qs);
    }
    QCOMPARE(actual.join(u' '), ranges);
    const std::optional<double> total = parsed.totalSeconds();
    // -1 stands for "no total" in the table.
    QCOMPARE(total.value_or(-1.0), seconds);
}

void TestHls::segmentInsideDirectory_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("inside");

    QTest::newRow("plain name") << u"segment_001.ts"_qs << true;
    QTest::newRow("subfolder") << u"128k/segment_001.ts"_qs << true;
    // Only the path part is judged, so "../" after "?" is harmless.
    QTest::newRow("query with dots") << u"seg.ts?next=../../x"_qs << true;
    QTest::newRow("dots inside a name") << u"seg..1.ts"_qs << true;
    // "http:" here is just a relative name's first part, not a scheme that leaves the directory.
    QTest::newRow("scheme stays a relative name") << u"http:/x/seg.ts"_qs << true;
    QTest::newRow("parent") << u"../other/seg.ts"_qs << false;
    QTest::newRow("parent deeper") << u"a/../../seg.ts"_qs << false;
    // Percent-encoded dots, slashes, backslashes and NUL are judged after decoding; "%2e%2E" is
    // "..".
    QTest::newRow("encoded parent") << u"%2e%2E/seg.ts"_qs << false;
    QTest::newRow("encoded slash") << u"..%2fseg.ts"_qs << false;
    QTest::newRow("backslash") << u"..\\seg.ts"_qs << false;
    QTest::newRow("encoded backslash") << u"a%5Cb.ts"_qs << false;
    QTest::newRow("NUL") << u"seg%00.ts"_qs << false;
    // Even "." as a path part is refused, not only "..".
    QTest::newRow("current dir") << u"./seg.ts"_qs << false;
}

void TestHls::segmentInsideDirectory() {
    QFETCH(QString, line);
    QFETCH(bool, inside);
    QCOMPARE(hls::isSegmentInsideDirectory(line), inside);
}

void TestHls::safePathSegment_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");

    QTest::newRow("id") << u"rain-on-car-roof"_qs << true;
    // Non-ASCII letters are allowed; only the forms below are refused.
    QTest::newRow("unicode") << u"hujan-deras-\u00e9"_qs << true;
    QTest::newRow("dots inside") << u"a..b"_qs << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << u"."_qs << false;
    QTest::newRow("dot dot") << u".."_qs << false;
    QTest::newRow("traversal") << u"../../x"_qs << false;
    QTest::newRow("absolute") << u"/etc/passwd"_qs << false;
    QTest::newRow("windows absolute") << u"C:\\x"_qs << false;
    // Built with an explicit length of 3 so the NUL stays inside the string instead of ending it.
    QTest::newRow("NUL") << QStringView(u"a\0b", 3).toString() << false;
}

void TestHls::safePathSegment() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(hls::isSafePathSegment(name), safe);
}

QTEST_GUILESS_MAIN(TestHls)
#include "test_hls.moc"
