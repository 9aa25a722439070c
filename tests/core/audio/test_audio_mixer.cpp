#include "audio_fixtures.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace tavrin;
using tavrin::testing::makeFixture;
using tavrin::testing::makeWav;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

std::vector<float> renderFrames(AudioMixer& mixer, int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    // Pull in device-sized blocks, as a sound card would.
    for (int done = 0; done < frames; done += 1024)
        mixer.render(out.data() + std::size_t(done) * 2, std::min(1024, frames - done));
    return out;
}

std::vector<float> channel(const std::vector<float>& interleaved, int which, std::size_t from = 0) {
    std::vector<float> out;
    for (std::size_t i = from * 2 + std::size_t(which); i < interleaved.size(); i += 2)
        out.push_back(interleaved[i]);
    return out;
}

float maxStep(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float step = 0.0f;
    for (std::size_t i = from + 1; i < std::min(to, samples.size()); ++i)
        step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

// A stereo sine of whole periods, so that it loops without a seam of its own.
QByteArray sineWav(double seconds, float amplitude = 0.5f, double frequency = 375.0) {
    std::vector<float> samples;
    const int frames = int(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        const float value = amplitude * float(std::sin(2.0 * std::numbers::pi * frequency * i / kRate));
        samples.push_back(value);
        samples.push_back(value);
    }
    return makeWav(samples, 2, kRate);
}

QByteArray constantWav(float value, int frames) {
    return makeWav(std::vector<float>(std::size_t(frames) * 2, value), 2, kRate);
}

} // namespace

class TestAudioMixer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString fixture(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QStringList adts{u"-ac"_qs,  u"2"_qs,    u"-c:a"_qs, u"aac"_qs,
                               u"-b:a"_qs, u"160k"_qs, u"-f"_qs,   u"adts"_qs};
        QVERIFY(makeFixture(u"aevalsrc=0.5*sin(2*PI*375*t):s=48000:d=2"_qs, adts, fixture(u"sine48.aac"_qs)));
        QVERIFY(makeFixture(u"aevalsrc=0.5*sin(2*PI*375*t):s=44100:d=2"_qs, adts, fixture(u"sine44.aac"_qs)));
        QVERIFY(makeFixture(u"anoisesrc=d=2:c=white:r=48000:a=0.3"_qs, adts, fixture(u"noise.aac"_qs)));
        // The cache's fallback: a whole transport stream under the .aac name.
        QVERIFY(makeFixture(u"aevalsrc=0.5*sin(2*PI*375*t):s=48000:d=2"_qs,
                            {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"mpegts"_qs},
                            fixture(u"transport.aac"_qs)));
    }

    // Three passes of a loop: the seams neither fall silent nor jump further than the sound itself does.
    void loopSeamIsSeamless_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("ADTS sine 48 kHz") << u"sine48.aac"_qs;
        QTest::newRow("ADTS sine 44.1 kHz") << u"sine44.aac"_qs;
        QTest::newRow("ADTS white noise") << u"noise.aac"_qs;
        QTest::newRow("MPEG-TS named .aac") << u"transport.aac"_qs;
    }
    void loopSeamIsSeamless() {
        QFETCH(QString, file);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"loop"_qs);
        QVERIFY2(player.playFile(fixture(file)), qPrintable(player.errorString()));
        const auto out = renderFrames(mixer, kRate * 6);
        // Skip the opening glide from silence.
        const auto left = channel(out, 0, 960);

        const std::size_t firstSeam = std::size_t(kRate * 19 / 10);
        const float ownStep = maxStep(left, 0, firstSeam - 2000);
        const float worstStep = maxStep(left);
        QVERIFY2(worstStep <= ownStep * 1.2f,
                 qPrintable(u"step %1 against the sound's own %2"_qs.arg(worstStep).arg(ownStep)));

        const double overall = rms(left, 0, left.size());
        double quietest = overall;
        for (std::size_t at = 0; at + 120 <= left.size(); at += 60)
            quietest = std::min(quietest, rms(left, at, 120));
        QVERIFY2(quietest >= overall * 0.5,
                 qPrintable(u"dropout: %1 against %2"_qs.arg(quietest).arg(overall)));
        QCOMPARE(player.state(), PlayerState::playing);
    }

    // A 44.1 kHz sine through the resampler stays clean: amplitude kept, and distortion plus noise (what
    // is left after fitting the sine) far below the tone, near the 16-bit source's own floor.
    void resampledSineStaysClean_data() {
        QTest::addColumn<double>("frequency");
        QTest::newRow("1 kHz") << 1000.0;
        QTest::newRow("10 kHz") << 10000.0;
    }
    void resampledSineStaysClean() {
        QFETCH(double, frequency);
        constexpr int kSourceRate = 44100;
        std::vector<float> samples;
        for (int i = 0; i < kSourceRate; ++i) {
            const auto value = float(0.5 * std::sin(2.0 * std::numbers::pi * frequency * i / kSourceRate));
            samples.push_back(value);
            samples.push_back(value);
        }
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"tone"_qs);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(makeWav(samples, 2, kSourceRate)));
        // Past the opening glide, before the end.
        const auto left = channel(renderFrames(mixer, kRate * 4 / 5), 0, kRate / 10);

        // Least-squares fit of a sine and a cosine at the tone's frequency.
        double ss = 0.0, cc = 0.0, sc = 0.0, ys = 0.0, yc = 0.0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const double w = 2.0 * std::numbers::pi * frequency * double(i) / kRate;
            const double s = std::sin(w), c = std::cos(w);
            ss += s * s;
            cc += c * c;
            sc += s * c;
            ys += left[i] * s;
            yc += left[i] * c;
        }
        const double det = ss * cc - sc * sc;
        const double a = (ys * cc - yc * sc) / det;
        const double b = (yc * ss - ys * sc) / det;
        double tone = 0.0, rest = 0.0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const double w = 2.0 * std::numbers::pi * frequency * double(i) / kRate;
            const double fit = a * std::sin(w) + b * std::cos(w);
            tone += fit * fit;
            rest += (left[i] - fit) * (left[i] - fit);
        }
        const double amplitude = std::hypot(a, b);
        const double thdN = 10.0 * std::log10(rest / tone);
        QVERIFY2(std::fabs(amplitude - 0.5) < 0.005, qPrintable(QString::number(amplitude)));
        QVERIFY2(thdN < -80.0, qPrintable(u"THD+N %1 dB"_qs.arg(thdN)));
    }

    void balanceScalesTheFarChannel_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("balance");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::newRow("centre") << 1.0 << 0.0 << 1.0f << 1.0f;
        QTest::newRow("half right") << 1.0 << 0.5 << 0.5f << 1.0f;
        QTest::newRow("half left") << 1.0 << -0.5 << 1.0f << 0.5f;
        QTest::newRow("hard right") << 1.0 << 1.0 << 0.0f << 1.0f;
        QTest::newRow("hard left") << 1.0 << -1.0 << 1.0f << 0.0f;
        QTest::newRow("0.7 at 0.25 right") << 0.7 << 0.25 << 0.525f << 0.7f;
        QTest::newRow("beyond the range is clamped") << 1.5 << -3.0 << 1.0f << 0.0f;
    }
    void balanceScalesTheFarChannel() {
        QFETCH(double, volume);
        QFETCH(double, balance);
        QFETCH(float, left);
        QFETCH(float, right);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"dc"_qs);
        player.setVolume(volume);
        player.setBalance(balance);
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 10)));
        const auto out = renderFrames(mixer, kRate / 20);
        QCOMPARE(out[out.size() - 2], 0.5f * left);
        QCOMPARE(out[out.size() - 1], 0.5f * right);
    }

    // Volume, balance and pause glide: no step larger than the sine's own, and the glide ends within 20 ms.
    void changesGlideWithoutClicks_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("volume down") << 0;
        QTest::newRow("balance hard left") << 1;
        QTest::newRow("pause") << 2;
    }
    void changesGlideWithoutClicks() {
        QFETCH(int, change);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"sine"_qs);
        QVERIFY(player.playBytes(sineWav(1.0)));
        const auto before = channel(renderFrames(mixer, kRate / 10), 1);
        const float ownStep = maxStep(before, 960);
        if (change == 0)
            player.setVolume(0.05);
        else if (change == 1)
            player.setBalance(-1.0);
        else
            player.pause();
        const auto after = channel(renderFrames(mixer, kRate / 10), 1);
        const float bound = ownStep * 1.05f;
        QVERIFY2(maxStep(after) <= bound, qPrintable(u"%1 > %2"_qs.arg(maxStep(after)).arg(bound)));
        QVERIFY(std::fabs(after.front() - before.back()) <= bound);
        float tail = 0.0f;
        for (std::size_t i = kRate / 50; i < after.size(); ++i)
            tail = std::max(tail, std::fabs(after[i]));
        QVERIFY2(tail <= 0.5f * 0.05f + 1e-4f, qPrintable(QString::number(tail)));
    }

    void playOnceCompletes() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"once"_qs);
        QSignalSpy states(&player, &AudioPlayer::stateChanged);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(constantWav(0.25f, kRate / 5)));
        const auto out = renderFrames(mixer, kRate / 2);
        QCOMPARE(out[std::size_t(kRate / 10) * 2], 0.25f);
        QCOMPARE(out[std::size_t(kRate / 5 + AudioMixer::kLatencyFrames + 10) * 2], 0.0f);
        QCOMPARE(out.back(), 0.0f);
        QTRY_COMPARE(player.state(), PlayerState::completed);
        QCOMPARE(states.last().at(0).value<PlayerState>(), PlayerState::completed);

        // Played again from the start.
        QVERIFY(player.resume());
        QCOMPARE(renderFrames(mixer, kRate / 10)[std::size_t(kRate / 20) * 2], 0.25f);
    }

    void stopRewindsToTheStart() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"rewind"_qs);
        QVERIFY(player.playBytes(sineWav(1.0, 0.5f, 100.0)));
        const auto first = renderFrames(mixer, 4096);
        renderFrames(mixer, 10000);
        player.stop();
        QCOMPARE(player.state(), PlayerState::stopped);
        renderFrames(mixer, AudioMixer::kLatencyFrames); // what the master bus still held
        QVERIFY(renderFrames(mixer, 2048) == std::vector<float>(4096, 0.0f));
        QVERIFY(player.resume());
        QVERIFY(renderFrames(mixer, 4096) == first);
    }

    void pauseHoldsThePosition() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"paused"_qs);
        QVERIFY(player.setSourceFile(fixture(u"sine48.aac"_qs)));
        QCOMPARE(player.state(), PlayerState::stopped);
        QVERIFY(renderFrames(mixer, 4096) == std::vector<float>(8192, 0.0f));
        QVERIFY(player.resume());
        QVERIFY(rms(renderFrames(mixer, 4096), 4000, 4000) > 0.2);
        player.pause();
        QCOMPARE(player.state(), PlayerState::paused);
        renderFrames(mixer, 1024);
        QVERIFY(renderFrames(mixer, 4096) == std::vector<float>(8192, 0.0f));
    }

    void failuresAreReported_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing file") << u"does-not-exist.aac"_qs << QByteArray();
        QTest::newRow("text named .aac") << u"text.aac"_qs << QByteArray("hello, not a sound\n");
        QTest::newRow("playlist named .aac") << u"list.aac"_qs
                                             << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n"
                                                           "http://127.0.0.1:1/a.ts\n#EXT-X-ENDLIST\n");
        QTest::newRow("empty bytes") << QString() << QByteArray();
        QTest::newRow("garbage bytes") << QString() << QByteArray(5000, '\x5a');
        QTest::newRow("truncated WAV") << QString() << constantWav(0.5f, 100).left(30);
    }
    void failuresAreReported() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"broken"_qs);
        QSignalSpy states(&player, &AudioPlayer::stateChanged);
        bool opened = false;
        if (file.isEmpty()) {
            opened = player.playBytes(bytes);
        } else {
            if (!bytes.isEmpty()) {
                QFile out(fixture(file));
                QVERIFY(out.open(QIODevice::WriteOnly));
                out.write(bytes);
            }
            opened = player.playFile(fixture(file));
        }
        QVERIFY(!opened);
        QVERIFY(!player.errorString().isEmpty());
        QCOMPARE(player.state(), PlayerState::stopped);
        QVERIFY(states.isEmpty());
        QVERIFY(!player.resume());
        QVERIFY(renderFrames(mixer, 1024) == std::vector<float>(2048, 0.0f));
    }

    void disposedPlayerRefusesWork() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"gone"_qs);
        QVERIFY(player.playBytes(constantWav(0.5f, 4800)));
        QCOMPARE(mixer.voiceCount(), 1);
        player.dispose();
        QCOMPARE(player.state(), PlayerState::disposed);
        QCOMPARE(mixer.voiceCount(), 0);
        QVERIFY(!player.playBytes(constantWav(0.5f, 4800)));
        QVERIFY(!player.resume());
        QVERIFY(renderFrames(mixer, 1024) == std::vector<float>(2048, 0.0f));
    }

    void playerOutlivesItsMixer() {
        auto mixer = std::make_unique<AudioMixer>(AudioMixer::Decoding::onRender);
        AudioPlayer player(mixer.get(), u"orphan"_qs);
        QVERIFY(player.playBytes(constantWav(0.5f, 4800)));
        mixer.reset();
        QCOMPARE(player.state(), PlayerState::disposed);
        QVERIFY(!player.resume());
        player.setVolume(0.3);
        player.stop();
    }

    // The decoder thread fills ahead; a pulled mix then equals the offline one.
    void backgroundDecodingMatchesOffline() {
        AudioMixer offline(AudioMixer::Decoding::onRender);
        AudioPlayer reference(&offline, u"a"_qs);
        QVERIFY(reference.playFile(fixture(u"noise.aac"_qs)));
        const auto expected = renderFrames(offline, 4096);

        AudioMixer live;
        AudioPlayer player(&live, u"a"_qs);
        QVERIFY(player.setSourceFile(fixture(u"noise.aac"_qs)));
        // Paused, the ring fills; playing then mixes what the decoder already made.
        QTest::qWait(200);
        QVERIFY(player.resume());
        QVERIFY(renderFrames(live, 4096) == expected);
    }

    void withoutADeviceASilentOutputKeepsTime() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        AudioMixer mixer;
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^\\[AudioMixer\\] No audio output device \\(.+\\); playing silently$"_qs));
        mixer.startOutput();
        QCOMPARE(mixer.outputName(), u"silent"_qs);
        AudioPlayer player(&mixer, u"timed"_qs);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 4)));
        QCOMPARE(player.state(), PlayerState::playing);
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), PlayerState::completed, 5000);
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_GUILESS_MAIN(TestAudioMixer)
#include "test_audio_mixer.moc"
