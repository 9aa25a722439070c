// A mix written to a sound file through the real mixer and encoders: sample for sample what tavrin-tool
// render makes of the same layers, under the fades; tagged; and a cancelled or failed write (a full disk)
// leaves no file behind.
#include "audio_fixtures.h"

#include "core/audio/audio_file_writer.h"
#include "core/audio/offline_mix.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace tavrin;
using namespace tavrin::testing;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << process.readAllStandardError();
        return {};
    }
    return process.readAllStandardOutput();
}

// The file's sound as 16-bit stereo at 48 kHz, decoded by the ffmpeg command-line tool.
std::vector<qint16> decode(const QString& path) {
    const QByteArray pcm = run(u"ffmpeg"_qs, {u"-v"_qs, u"error"_qs, u"-i"_qs, path, u"-f"_qs, u"s16le"_qs,
                                              u"-ac"_qs, u"2"_qs, u"-ar"_qs, u"48000"_qs, u"-"_qs});
    std::vector<qint16> samples(std::size_t(pcm.size()) / 2);
    std::memcpy(samples.data(), pcm.constData(), samples.size() * 2);
    return samples;
}

QJsonObject probe(const QString& path) {
    return QJsonDocument::fromJson(run(u"ffprobe"_qs, {u"-v"_qs, u"error"_qs, u"-of"_qs, u"json"_qs,
                                                       u"-show_format"_qs, u"-show_streams"_qs, path}))
        .object();
}

// Writes stop at `bytes` per file while it lives, as on a disk that is full: write() fails with EFBIG
// instead of the signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class TestMixFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tone;
    QString m_noise;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Two layers, one a steady tone, one noise that comes and goes; both wander and drift.
    MixFileRequest request(AudioFileFormat format, double seconds, const QString& name) const {
        return {.layers = {{.path = m_tone,
                            .gain = 0.8,
                            .pan = -0.3,
                            .presence = {},
                            .living = {.variation = true, .drift = true, .seed = 1}},
                           {.path = m_noise,
                            .gain = 0.6,
                            .pan = 0.4,
                            .presence = {.sometimes = true, .frequency = 0.8},
                            .living = {.variation = true, .drift = true, .seed = 2}}},
                .frames = std::llround(seconds * kRate),
                .fadeFrames = kRate,
                .format = format,
                .tags = {.title = u"Hujan Malam"_qs, .artist = u"Rain • Ocean Waves"_qs},
                .path = path(name)};
    }

    // Only the finished file, never a part of one.
    void expectOnly(const QStringList& names) {
        QCOMPARE(QDir(m_dir.path()).entryList({u"mix*"_qs}, QDir::Files, QDir::Name), names);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_tone = path(u"tone.aac"_qs);
        m_noise = path(u"noise.aac"_qs);
        QVERIFY(makeFixture(u"sine=frequency=330:duration=3:sample_rate=44100"_qs,
                            {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"adts"_qs}, m_tone));
        QVERIFY(makeFixture(u"anoisesrc=d=2.5:c=pink:a=0.3:r=48000"_qs,
                            {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"adts"_qs}, m_noise));
    }

    void cleanup() { QFile::remove(path(u"mix.out"_qs)); }

    // A lossless export is the tool's render of the same layers, faded in over the first second and out
    // over the last.
    void matchesTheToolsRender_data() {
        QTest::addColumn<AudioFileFormat>("format");
        QTest::newRow("wav") << AudioFileFormat::wav;
        QTest::newRow("flac") << AudioFileFormat::flac;
    }
    void matchesTheToolsRender() {
        QFETCH(AudioFileFormat, format);
        constexpr double kSeconds = 6.0;
        const QString reference = path(u"reference.wav"_qs);
        QVERIFY(!run(QString::fromLocal8Bit(qgetenv("TAVRIN_TOOL")),
                     {u"render"_qs, u"--seconds"_qs, QString::number(kSeconds), u"--out"_qs, reference,
                      u"--variation"_qs, u"on"_qs, u"--drift"_qs, u"on"_qs, u"--seed"_qs, u"1"_qs,
                      m_tone + u":0.8:-0.3:0"_qs, u"--sometimes"_qs, u"0.8"_qs, m_noise + u":0.6:0.4:0"_qs})
                     .isEmpty());
        const std::atomic<bool> never{false};
        const MixFileRequest mix = request(format, kSeconds, u"mix.out"_qs);
        const MixFileResult result = renderMixFile(mix, never);
        QCOMPARE(result.outcome, MixFileResult::Outcome::written);
        expectOnly({u"mix.out"_qs});

        const std::vector<qint16> expected = decode(reference);
        const std::vector<qint16> exported = decode(mix.path);
        QCOMPARE(exported.size(), std::size_t(kSeconds * kRate * 2));
        QCOMPARE(exported.size(), expected.size());
        double loudness = 0.0;
        for (std::size_t i = 0; i < exported.size(); ++i) {
            const auto frame = std::int64_t(i / 2);
            const double fade =
                std::min(1.0, double(std::min(frame + 1, mix.frames - frame)) / double(kRate));
            // The tool's samples are already rounded to 16 bits: a faded one may round a step apart.
            if (std::abs(exported[i] - expected[i] * fade) > 1.0)
                QFAIL(qPrintable(u"sample %1 of frame %2: %3, the tool's %4 faded by %5"_qs.arg(i % 2)
                                     .arg(frame)
                                     .arg(exported[i])
                                     .arg(expected[i])
                                     .arg(fade)));
            loudness = std::max(loudness, std::abs(double(expected[i])));
        }
        // Not two silences agreeing.
        QVERIFY2(loudness > 3000, qPrintable(QString::number(loudness)));
    }

    // Every format names the mix and its sounds where players look for them, and lasts as long as asked.
    void carriesTagsAndLength_data() {
        QTest::addColumn<AudioFileFormat>("format");
        QTest::addColumn<QString>("codec");
        QTest::newRow("flac") << AudioFileFormat::flac << u"flac"_qs;
        QTest::newRow("opus") << AudioFileFormat::opus << u"opus"_qs;
        QTest::newRow("wav") << AudioFileFormat::wav << u"pcm_s16le"_qs;
    }
    void carriesTagsAndLength() {
        QFETCH(AudioFileFormat, format);
        QFETCH(QString, codec);
        const std::atomic<bool> never{false};
        const MixFileRequest mix = request(format, 3.0, u"mix.out"_qs);
        QCOMPARE(renderMixFile(mix, never).outcome, MixFileResult::Outcome::written);

        const QJsonObject info = probe(mix.path);
        const QJsonObject stream = info[u"streams"_qs].toArray().at(0).toObject();
        QCOMPARE(stream[u"codec_name"_qs].toString(), codec);
        QCOMPARE(stream[u"sample_rate"_qs].toString(), u"48000"_qs);
        QCOMPARE(stream[u"channels"_qs].toInt(), 2);
        QVERIFY(std::abs(info[u"format"_qs][u"duration"_qs].toString().toDouble() - 3.0) < 0.03);
        // FLAC and WAV keep them with the file, Ogg with the stream; tag names differ in case.
        QVariantMap tags = info[u"format"_qs][u"tags"_qs].toObject().toVariantMap();
        tags.insert(stream[u"tags"_qs].toObject().toVariantMap());
        QVariantMap byName;
        for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
            byName.insert(tag.key().toLower(), tag.value());
        QCOMPARE(byName.value(u"title"_qs).toString(), u"Hujan Malam"_qs);
        QCOMPARE(byName.value(u"artist"_qs).toString(), u"Rain • Ocean Waves"_qs);
    }

    // Cancelled part-way: no file, no part of one, and an older file of that name is as it was.
    void cancelLeavesNothing() {
        const MixFileRequest mix = request(AudioFileFormat::flac, 600.0, u"mix.out"_qs);
        {
            QFile older(mix.path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        std::atomic<bool> cancelled{false};
        double reached = 0.0;
        const MixFileResult result = renderMixFile(mix, cancelled, [&](double progress) {
            reached = progress;
            if (progress > 0.01)
                cancelled = true;
        });
        QCOMPARE(result.outcome, MixFileResult::Outcome::cancelled);
        QVERIFY(reached > 0.01 && reached < 0.1);
        expectOnly({u"mix.out"_qs});
        QFile older(mix.path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    }

    // A disk that fills up part-way: the export fails, says why, and leaves nothing.
    void fullDiskLeavesNothing_data() {
        QTest::addColumn<AudioFileFormat>("format");
        QTest::newRow("flac") << AudioFileFormat::flac;
        QTest::newRow("opus") << AudioFileFormat::opus;
        QTest::newRow("wav") << AudioFileFormat::wav;
    }
    void fullDiskLeavesNothing() {
        QFETCH(AudioFileFormat, format);
        const std::atomic<bool> never{false};
        MixFileResult result;
        {
            const FileSizeLimit full(64 * 1024);
            result = renderMixFile(request(format, 30.0, u"mix.out"_qs), never);
        }
        QCOMPARE(result.outcome, MixFileResult::Outcome::failed);
        QVERIFY2(result.error.contains(u"too large"_qs), qPrintable(result.error));
        expectOnly({});
    }

    // A layer whose file does not play stops the export before anything is written.
    void unplayableLayerLeavesNothing() {
        const std::atomic<bool> never{false};
        MixFileRequest mix = request(AudioFileFormat::flac, 3.0, u"mix.out"_qs);
        mix.layers[1].path = path(u"missing.aac"_qs);
        const MixFileResult result = renderMixFile(mix, never);
        QCOMPARE(result.outcome, MixFileResult::Outcome::failed);
        QVERIFY2(result.error.contains(u"missing.aac"_qs), qPrintable(result.error));
        expectOnly({});
    }
};

QTEST_GUILESS_MAIN(TestMixFile)
#include "test_mix_file.moc"
