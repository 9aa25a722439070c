#include "audio_fixtures.h"

#include "core/audio/adts_frames.h"
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/audio/audio_source.h"
#include "core/audio/cycle_store.h"
#include "core/audio/master_limiter.h"
#include "core/audio/null_audio_output.h"
#include "support/loop_checks.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <future>
#include <mutex>
#include <numbers>
#include <optional>

using namespace tavrin;
using tavrin::testing::makeFixture;
using tavrin::testing::makeWav;
using tavrin::testing::maxStep;
using tavrin::testing::quietest;
using tavrin::testing::rms;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;
// The limiter's threshold, -1 dBFS, give or take a float's rounding.
constexpr float kLimit = MasterLimiter::kThreshold * 1.0001f;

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

// Stereo white noise of the given peak, as 16-bit values (so that a WAV of it reads back exactly).
std::vector<float> noise(int frames, float peak, quint32 seed) {
    QRandomGenerator random(seed);
    std::vector<float> samples(std::size_t(frames) * 2);
    for (float& sample : samples)
        sample = float(std::lround((random.generateDouble() * 2.0 - 1.0) * peak * 32767.0)) / 32768.0f;
    return samples;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

// The true peak as a meter finds it: every channel interpolated 8x with a long windowed sinc.
float truePeak(const std::vector<float>& interleaved) {
    constexpr int kOversampling = 8;
    constexpr int kReach = 32;
    float peak = peakOf(interleaved);
    const auto frames = int(interleaved.size() / 2);
    for (int c = 0; c < 2; ++c) {
        for (int i = kReach; i + kReach < frames; ++i) {
            for (int p = 1; p < kOversampling; ++p) {
                const double t = i + double(p) / kOversampling;
                double value = 0.0;
                for (int j = i - kReach + 1; j <= i + kReach; ++j) {
                    const double d = t - j;
                    const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / kReach);
                    value += interleaved[std::size_t(j) * 2 + std::size_t(c)] *
                             std::sin(std::numbers::pi * d) / (std::numbers::pi * d) * window;
                }
                peak = std::max(peak, float(std::fabs(value)));
            }
        }
    }
    return peak;
}

// Runs a signal through a limiter in uneven blocks, as devices ask for them.
std::vector<float> limited(MasterLimiter& limiter, std::vector<float> samples) {
    const int blocks[] = {1024, 37, 500, 1};
    std::size_t done = 0;
    for (int b = 0; done < samples.size() / 2; b = (b + 1) % 4) {
        const int count = int(std::min<std::size_t>(std::size_t(blocks[b]), samples.size() / 2 - done));
        limiter.process(samples.data() + done * 2, count);
        done += std::size_t(count);
    }
    return samples;
}

std::vector<float> sine(int frames, double frequency, double amplitude) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const auto value = float(amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / kRate));
        samples.push_back(value);
        samples.push_back(value);
    }
    return samples;
}

// A sound device the test controls: it pulls like a real one, can refuse to open, go away, or hang
// when closed, as a sound server that stopped answering does.
struct DeviceControl {
    std::atomic<int> failuresLeft{0};
    std::atomic<int> attempts{0};
    std::atomic<int> opened{0};
    std::atomic<int> closed{0};
    std::atomic<bool> lost{false};
    std::atomic<bool> hangOnStop{false};
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;

    void release() {
        {
            std::lock_guard lock(mutex);
            isReleased = true;
        }
        released.notify_all();
    }
};

class FakeDevice final : public AudioOutput {
public:
    explicit FakeDevice(std::shared_ptr<DeviceControl> control)
        : m_control(std::move(control)) {}

    bool start(AudioMixer* mixer, QString* error) override {
        ++m_control->attempts;
        if (m_control->failuresLeft > 0) {
            --m_control->failuresLeft;
            *error = u"Connection refused"_qs;
            return false;
        }
        m_control->lost = false;
        ++m_control->opened;
        return m_pull.start(mixer, error);
    }
    void stop() override {
        m_pull.stop();
        ++m_control->closed;
        if (!m_control->hangOnStop)
            return;
        m_control->stopping = true;
        std::unique_lock lock(m_control->mutex);
        m_control->released.wait(lock, [this] { return m_control->isReleased; });
    }
    void setPaused(bool paused) override { m_pull.setPaused(paused); }
    bool isLost() const override { return m_control->lost; }
    QString name() const override { return u"fake device"_qs; }

private:
    std::shared_ptr<DeviceControl> m_control;
    NullAudioOutput m_pull;
};

AudioMixer::DeviceOpener fakeDevices(const std::shared_ptr<DeviceControl>& control) {
    return [control] { return std::make_unique<FakeDevice>(control); };
}

// Retries a hundred times faster than the app does, so that a test sees several.
constexpr AudioMixer::DeviceRetry kQuickRetry{.first = std::chrono::milliseconds(5),
                                              .longest = std::chrono::milliseconds(50),
                                              .watch = std::chrono::milliseconds(5)};
// The same, and a device paused for 50 ms is closed.
constexpr AudioMixer::DeviceRetry kQuickSleep = [] {
    AudioMixer::DeviceRetry retry = kQuickRetry;
    retry.sleepAfter = std::chrono::milliseconds(50);
    return retry;
}();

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

        const auto firstSeam = std::size_t(kRate * 19 / 10);
        const float ownStep = maxStep(left, 0, firstSeam - 2000);
        const float worstStep = maxStep(left);
        QVERIFY2(worstStep <= ownStep * 1.2f,
                 qPrintable(u"step %1 against the sound's own %2"_qs.arg(worstStep).arg(ownStep)));

        const double overall = rms(left, 0, left.size());
        const double low = quietest(left, 0, left.size(), 120);
        QVERIFY2(low >= overall * 0.5, qPrintable(u"dropout: %1 against %2"_qs.arg(low).arg(overall)));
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

    // ADTS frames are found whole, however the stream is wrapped or damaged: a tag in front or between
    // frames, foreign bytes, a false sync, a frame cut short at the end.
    void adtsFramesAreFoundWhole_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("between");
        QTest::addColumn<QByteArray>("after");
        const QByteArray tag = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x05", 10) + QByteArray(5, 'x');
        QTest::newRow("plain") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("tags in front and between") << tag << tag << QByteArray();
        QTest::newRow("foreign bytes and a false sync") << QByteArray("junk") << QByteArray("\xFF\xF1\x50", 3)
                                                        << QByteArray("\xFF\xF1\x50\x80\x7F\xFF\xFC", 7);
        QTest::newRow("a tag cut short") << QByteArray() << QByteArray() << tag.left(12);
    }
    void adtsFramesAreFoundWhole() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, between);
        QFETCH(QByteArray, after);
        QFile file(fixture(u"sine48.aac"_qs));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray clean = file.readAll();
        const auto framesOf = [](const QByteArray& bytes) {
            AdtsFrames reader(reinterpret_cast<const unsigned char*>(bytes.constData()),
                              std::size_t(bytes.size()));
            QList<QByteArray> frames;
            const unsigned char* frame = nullptr;
            int size = 0;
            while (reader.next(&frame, &size))
                frames.append(QByteArray(reinterpret_cast<const char*>(frame), size));
            return frames;
        };
        const auto frames = framesOf(clean);
        QVERIFY(frames.size() > 90);
        // The clean stream is nothing but its frames.
        QCOMPARE(frames.join().size(), clean.size());

        QByteArray wrapped = before + frames.mid(0, 10).join() + between + frames.mid(10).join() + after;
        // A last frame cut short is not a frame.
        wrapped += frames.first().left(frames.first().size() - 1);
        QCOMPARE(framesOf(wrapped), frames);
    }

    // A cycle held in memory comes back as it went in, written and read in uneven pieces across its
    // blocks: 16-bit sound exactly, a block peaking above full scale in its shape, within half a step;
    // and it takes no more than it has room for.
    void cycleStoreKeepsTheSound_data() {
        QTest::addColumn<std::vector<float>>("sound");
        QTest::addColumn<float>("tolerance");
        QTest::newRow("16-bit noise") << noise(3 * CycleStore::kBlockFrames + 1234, 0.9f, 5) << 0.0f;
        QTest::newRow("a tone peaking at +8 dB")
            << sine(2 * CycleStore::kBlockFrames + 77, 1000.0, 2.5) << 2.5f / 32767.0f / 2.0f;
        QTest::newRow("silence") << std::vector<float>(2 * 1000, 0.0f) << 0.0f;
    }
    void cycleStoreKeepsTheSound() {
        QFETCH(std::vector<float>, sound);
        QFETCH(float, tolerance);
        const auto frames = int(sound.size() / 2);
        auto store = CycleStore::reserve(frames);
        QVERIFY(store);
        const int pieces[] = {CycleStore::kBlockFrames, 1000, 4096, 37, 8191};
        for (int done = 0, p = 0; done < frames; p = (p + 1) % 5) {
            const int count = std::min(pieces[p], frames - done);
            QVERIFY(store->append(sound.data() + std::ptrdiff_t(done) * 2, count));
            done += count;
        }
        // Full: one frame more does not fit.
        QVERIFY(!store->append(sound.data(), 1));
        store->finish(frames);
        std::vector<float> out(sound.size());
        for (int done = 0, p = 4; done < frames; p = (p + 1) % 5) {
            const int count = std::min(pieces[p], frames - done);
            store->read(done, out.data() + std::ptrdiff_t(done) * 2, count);
            done += count;
        }
        for (std::size_t i = 0; i < sound.size(); ++i)
            QVERIFY2(std::fabs(out[i] - sound[i]) <= tolerance, qPrintable(QString::number(i)));
    }

    // A loop repeats with exactly the length of its sound: not a frame of padding more, not a frame of
    // sound less, whatever the rate and whether or not the end meets the start.
    void loopRepeatsWithExactlyTheSourceLength_data() {
        QTest::addColumn<QString>("lavfi");
        QTest::addColumn<int>("sourceRate");
        QTest::addColumn<int>("sourceFrames");
        QTest::newRow("pink noise, 48 kHz")
            << u"anoisesrc=c=pink:r=48000:a=0.3:d=1.5:s=7"_qs << 48000 << 72000;
        QTest::newRow("tone cut mid-wave, 44.1 kHz")
            << u"aevalsrc=0.4*sin(2*PI*437.3*t):s=44100:d=2.5"_qs << 44100 << 110250;
        QTest::newRow("a 24 s brown-noise bed, 44.1 kHz")
            << u"anoisesrc=c=brown:r=44100:a=0.5:d=24:s=3"_qs << 44100 << 1058400;
    }
    void loopRepeatsWithExactlyTheSourceLength() {
        QFETCH(QString, lavfi);
        QFETCH(int, sourceRate);
        QFETCH(int, sourceFrames);
        const QString file = fixture(u"cycle-%1.aac"_qs.arg(sourceFrames));
        QVERIFY(makeFixture(
            lavfi, {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-b:a"_qs, u"128k"_qs, u"-f"_qs, u"adts"_qs},
            file));

        QString error;
        auto source = AudioSource::openFile(file, &error);
        QVERIFY2(source, qPrintable(error));
        source->setLooping(true);
        std::vector<float> scratch(8192);
        while (source->cycleFrames() < 0)
            source->read(scratch.data(), 4096);
        QCOMPARE(source->cycleFrames(), std::int64_t(sourceFrames));
        QVERIFY(source->isCached());

        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"cycle"_qs);
        QVERIFY(player.playFile(file));
        const int period = int(std::int64_t(sourceFrames) * kRate / sourceRate);
        const auto out = renderFrames(mixer, 3 * period + 8192);
        // The second and the third pass, seams included, are the same to the bit; one frame off is not.
        const auto second = out.begin() + std::ptrdiff_t(period + 4096) * 2;
        QVERIFY(std::equal(second, second + std::ptrdiff_t(period) * 2, second + std::ptrdiff_t(period) * 2));
        QVERIFY(!std::equal(second, second + std::ptrdiff_t(period) * 2,
                            second + std::ptrdiff_t(period - 1) * 2));
    }

    // A person's own file, whatever its format: one whose end does not flow into its start (a recording
    // that fades down over its length) is joined with a crossfade long enough that its level swells back
    // rather than jumping, and the seam clicks no more than the sound does.
    void ownFilesLoopWithoutAStep_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("flac") << u"fading.flac"_qs << QStringList();
        QTest::newRow("m4a aac") << u"fading.m4a"_qs
                                 << QStringList{u"-c:a"_qs, u"aac"_qs, u"-b:a"_qs, u"192k"_qs};
        QTest::newRow("opus") << u"fading.opus"_qs
                              << QStringList{u"-c:a"_qs, u"libopus"_qs, u"-b:a"_qs, u"160k"_qs};
        QTest::newRow("mp3") << u"fading.mp3"_qs
                             << QStringList{u"-c:a"_qs, u"libmp3lame"_qs, u"-b:a"_qs, u"192k"_qs};
        QTest::newRow("ogg vorbis") << u"fading.ogg"_qs
                                    << QStringList{u"-c:a"_qs, u"libvorbis"_qs, u"-q:a"_qs, u"6"_qs};
    }
    void ownFilesLoopWithoutAStep() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        // White noise falling by 12 dB over its 3 seconds.
        QVERIFY(makeFixture(u"anoisesrc=d=3:c=white:r=48000:a=0.4:s=5,volume='1-0.75*t/3':eval=frame"_qs,
                            QStringList{u"-ac"_qs, u"2"_qs} + options, fixture(file)));
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"own"_qs);
        QVERIFY2(player.playFile(fixture(file)), qPrintable(player.errorString()));
        const auto left = channel(renderFrames(mixer, kRate * 8), 0, kRate / 10);

        // Level in 20 ms windows: nowhere does it change by more than 3 dB from one to the next.
        const std::size_t window = kRate / 50;
        double worstJump = 0.0;
        double previous = 0.0;
        for (std::size_t at = 0; at + window <= left.size(); at += window) {
            const double level = 20.0 * std::log10(std::max(rms(left, at, window), 1e-9));
            if (at > 0)
                worstJump = std::max(worstJump, std::fabs(level - previous));
            previous = level;
        }
        QVERIFY2(worstJump < 3.0, qPrintable(u"the level jumps by %1 dB"_qs.arg(worstJump)));
        const float ownStep = maxStep(left, 0, std::size_t(kRate) * 2);
        QVERIFY2(maxStep(left) <= ownStep * 1.2f,
                 qPrintable(u"step %1 against %2"_qs.arg(maxStep(left)).arg(ownStep)));
    }

    // A file whose end runs into its start (a tone of whole periods) repeats exactly its own length.
    void ownFileThatFlowsRepeatsExactly_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("wav") << u"whole.wav"_qs;
        QTest::newRow("flac") << u"whole.flac"_qs;
    }
    void ownFileThatFlowsRepeatsExactly() {
        QFETCH(QString, file);
        QVERIFY(
            makeFixture(u"aevalsrc=0.5*sin(2*PI*375*t):s=48000:d=2"_qs, {u"-ac"_qs, u"2"_qs}, fixture(file)));
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"own"_qs);
        QVERIFY(player.playFile(fixture(file)));
        const int period = 2 * kRate;
        const auto out = renderFrames(mixer, 3 * period + 8192);
        const auto second = out.begin() + std::ptrdiff_t(period + 4096) * 2;
        QVERIFY(std::equal(second, second + std::ptrdiff_t(period) * 2, second + std::ptrdiff_t(period) * 2));
        QVERIFY(!std::equal(second, second + std::ptrdiff_t(period) * 2,
                            second + std::ptrdiff_t(period - 1) * 2));
    }

    // The demo library's sounds start at their full level and keep their last milliseconds: a loop of
    // one is exactly 24 s long and no 5 ms around its seam falls below the sound.
    void demoLibraryLoopsCleanly() {
        const QString generator = qEnvironmentVariable("TAVRIN_SOURCE_DIR") + u"/tools/make-demo-library"_qs;
        QVERIFY(QFile::exists(generator));
        QProcess make;
        make.start(u"bash"_qs, {generator, u"--one"_qs, m_dir.path(), u"noise"_qs, u"pink-noise"_qs});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
        QDir folder(m_dir.filePath(u"sounds/noise/pink-noise"_qs));
        QByteArray stream;
        for (const QString& segment : folder.entryList({u"*.ts"_qs}, QDir::Files, QDir::Name)) {
            QFile part(folder.filePath(segment));
            QVERIFY(part.open(QIODevice::ReadOnly));
            stream += part.readAll();
        }

        QString error;
        auto source = AudioSource::openBytes(stream, &error);
        QVERIFY2(source, qPrintable(error));
        source->setLooping(true);
        constexpr int kFrames = 24 * 44100;
        std::vector<float> twoPasses(std::size_t(kFrames) * 4);
        for (std::size_t done = 0; done < twoPasses.size() / 2;)
            done += std::size_t(source->read(twoPasses.data() + done * 2,
                                             int(std::min<std::size_t>(4096, twoPasses.size() / 2 - done))));
        QCOMPARE(source->cycleFrames(), std::int64_t(kFrames));

        const auto left = channel(twoPasses, 0);
        const double overall = rms(left, 0, left.size());
        constexpr std::size_t kFive = 44100 / 200;
        const double low = std::min(
            quietest(left, kFrames - 4410, std::size_t(kFrames) + 4410 + kFive, kFive), rms(left, 0, kFive));
        QVERIFY2(low >= overall / 2,
                 qPrintable(u"%1 dB below the sound"_qs.arg(20 * std::log10(overall / low))));
    }

    // Below its threshold the limiter hands the mix on bit for bit, only later.
    void limiterPassesAQuietMixUnchanged_data() {
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("frequency");
        QTest::newRow("noise at -12 dBFS") << 0.25 << 0.0;
        QTest::newRow("a tone at -1.5 dBFS") << 0.84 << 1000.0;
        QTest::newRow("near silence") << 0.0001 << 0.0;
    }
    void limiterPassesAQuietMixUnchanged() {
        QFETCH(double, peak);
        QFETCH(double, frequency);
        const auto input = frequency > 0 ? sine(kRate, frequency, peak) : noise(kRate, float(peak), 11);
        MasterLimiter limiter(kRate);
        const auto output = limited(limiter, input);
        const auto delay = std::ptrdiff_t(MasterLimiter::kLookahead) * 2;
        QVERIFY(std::all_of(output.begin(), output.begin() + delay, [](float v) { return v == 0.0f; }));
        QVERIFY(std::equal(output.begin() + delay, output.end(), input.begin()));
    }

    // However loud the sum, no sample leaves full scale and the true peak stays near -1 dBTP.
    void limiterHoldsEveryPeakBelowFullScale_data() {
        QTest::addColumn<std::vector<float>>("input");
        QTest::newRow("a tone at +12 dB") << sine(kRate / 2, 997.0, 4.0);
        // Decoded layers carry little near the Nyquist frequency: the noise is smoothed as a codec would.
        auto loudNoise = noise(kRate / 2, 8.0f, 5);
        for (std::size_t i = loudNoise.size() - 1; i >= 4; --i)
            loudNoise[i] = 0.25f * loudNoise[i] + 0.5f * loudNoise[i - 2] + 0.25f * loudNoise[i - 4];
        QTest::newRow("noise at +18 dB") << loudNoise;
        auto impulse = noise(kRate / 2, 0.1f, 3);
        impulse[std::size_t(kRate / 4) * 2] = 20.0f;
        QTest::newRow("one click of +26 dB in quiet noise") << impulse;
        auto steps = sine(kRate / 2, 5000.0, 0.2);
        for (std::size_t i = std::size_t(kRate / 8) * 2; i < std::size_t(kRate / 4) * 2; ++i)
            steps[i] *= 15.0f;
        QTest::newRow("a high tone jumping by 24 dB") << steps;
    }
    void limiterHoldsEveryPeakBelowFullScale() {
        QFETCH(std::vector<float>, input);
        MasterLimiter limiter(kRate);
        const auto output = limited(limiter, input);
        QVERIFY2(peakOf(output) <= kLimit, qPrintable(QString::number(peakOf(output))));
        const double truePeakDb = 20.0 * std::log10(truePeak(output));
        QVERIFY2(truePeakDb <= -0.8, qPrintable(u"%1 dBTP"_qs.arg(truePeakDb)));
    }

    // The gain ramps down ahead of a burst, stays steady while it lasts, even on a low tone, and comes
    // back to unity without a step; from then on the signal passes untouched again.
    void limiterNeitherClicksNorPumps_data() {
        QTest::addColumn<double>("frequency");
        QTest::newRow("200 Hz") << 200.0;
        QTest::newRow("50 Hz") << 50.0;
    }
    void limiterNeitherClicksNorPumps() {
        QFETCH(double, frequency);
        auto input = sine(kRate * 5, frequency, 0.3);
        for (std::size_t i = std::size_t(kRate / 2) * 2; i < std::size_t(kRate) * 2; ++i)
            input[i] *= 6.0f;
        MasterLimiter limiter(kRate);
        std::vector<float> gains;
        auto output = input;
        for (std::size_t i = 0; i < output.size() / 2; ++i) {
            limiter.process(output.data() + i * 2, 1);
            gains.push_back(limiter.gain());
        }
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < gains.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(gains[i] - gains[i - 1]));
        QVERIFY2(largestStep < 0.01f, qPrintable(QString::number(largestStep)));

        const auto lag = std::size_t(MasterLimiter::kLookahead);
        const auto loudFrom = gains.begin() + std::ptrdiff_t(kRate / 2 + kRate / 20 + lag);
        const auto loudTo = gains.begin() + std::ptrdiff_t(kRate + lag);
        const auto [low, high] = std::minmax_element(loudFrom, loudTo);
        QVERIFY2(*high - *low < 0.005f, qPrintable(u"%1 .. %2"_qs.arg(*low).arg(*high)));
        QVERIFY(std::is_sorted(loudTo, gains.end()));
        QCOMPARE(gains.back(), 1.0f);
        const auto tail = std::ptrdiff_t(kRate / 2) * 2;
        QVERIFY(std::equal(output.end() - tail, output.end(), input.end() - tail - std::ptrdiff_t(lag) * 2));
    }

    // 89 loud layers at full volume: the master bus never leaves full scale.
    void manyLoudLayersNeverExceedFullScale() {
        const QByteArray loudNoise = makeWav(noise(kRate, 0.9f, 1), 2, kRate);
        const QByteArray loudTone = sineWav(1.0, 0.9f, 375.0);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        std::vector<std::unique_ptr<AudioPlayer>> players;
        for (int i = 0; i < 89; ++i) {
            auto player = std::make_unique<AudioPlayer>(&mixer, u"layer%1"_qs.arg(i));
            player->setBalance(double(i % 5 - 2) / 2.0);
            if (i % 3 == 2)
                QVERIFY(player->playFile(fixture(u"noise.aac"_qs)));
            else
                QVERIFY(player->playBytes(i % 3 == 0 ? loudNoise : loudTone));
            players.push_back(std::move(player));
        }
        const auto out = renderFrames(mixer, kRate * 2);
        QVERIFY2(peakOf(out) <= kLimit, qPrintable(QString::number(peakOf(out))));
        QVERIFY(peakOf(out) > 0.8f);
    }

    // Two layers well below full scale come out as their exact sum.
    void aQuietMixComesOutUnchanged() {
        const auto rain = noise(kRate, 0.25f, 21);
        const auto tone = sine(kRate, 375.0, 0.3);
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer first(&mixer, u"rain"_qs);
        AudioPlayer second(&mixer, u"tone"_qs);
        QVERIFY(first.playBytes(makeWav(rain, 2, kRate)));
        QVERIFY(second.playBytes(makeWav(tone, 2, kRate)));
        const auto out = renderFrames(mixer, kRate / 2);
        std::vector<float> toneRead;
        toneRead.reserve(tone.size());
        for (float sample : tone)
            toneRead.push_back(float(std::lround(sample * 32768.0f)) / 32768.0f);
        // Past the opening glide: what the bus adds up, frame for frame, only later.
        for (std::size_t i = 1000; i < std::size_t(kRate / 2 - AudioMixer::kLatencyFrames); ++i) {
            for (std::size_t c = 0; c < 2; ++c) {
                const std::size_t k = i * 2 + c;
                const float expected = 0.0f + rain[k] + toneRead[k];
                QCOMPARE(out[k + std::size_t(AudioMixer::kLatencyFrames) * 2], expected);
            }
        }
    }

    // Nothing playing: the device is paused; a player starting resumes it, one pausing lets it rest again.
    void theOutputRestsWhileNothingPlays() {
        AudioMixer mixer;
        QVERIFY(mixer.startOutput(std::make_unique<NullAudioOutput>()));
        QTRY_VERIFY_WITH_TIMEOUT(mixer.isOutputPaused(), 5000);
        AudioPlayer player(&mixer, u"resting"_qs);
        QVERIFY(player.setSourceBytes(sineWav(1.0)));
        QTRY_VERIFY_WITH_TIMEOUT(mixer.isOutputPaused(), 5000);
        QVERIFY(player.resume());
        QVERIFY(!mixer.isOutputPaused());
        player.pause();
        QTRY_VERIFY_WITH_TIMEOUT(mixer.isOutputPaused(), 5000);
        QVERIFY(player.resume());
        QVERIFY(!mixer.isOutputPaused());
        player.dispose();
        QTRY_VERIFY_WITH_TIMEOUT(mixer.isOutputPaused(), 5000);
    }

    // The device opens on a thread of its own: a sound started meanwhile plays once it is there.
    void withoutADeviceASilentOutputKeepsTime() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        AudioMixer mixer;
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^\\[AudioMixer\\] No audio output device \\(.+\\); playing silently$"_qs));
        mixer.startOutput();
        AudioPlayer player(&mixer, u"timed"_qs);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 4)));
        QCOMPARE(player.state(), PlayerState::playing);
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), PlayerState::completed, 5000);
        QCOMPARE(mixer.outputName(), u"silent"_qs);
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void deviceComesBackWhileTimeGoesOn_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("lostWhilePlaying");
        QTest::newRow("no server at start") << 3 << false;
        QTest::newRow("server gone while playing") << 0 << true;
        QTest::newRow("gone, and slow to return") << 3 << true;
    }

    // A device that is missing or goes away is opened again while the mix plays; meanwhile the silent
    // output keeps time and the mixer says the device is missing.
    void deviceComesBackWhileTimeGoesOn() {
        QFETCH(int, failures);
        QFETCH(bool, lostWhilePlaying);
        const auto device = std::make_shared<DeviceControl>();
        device->failuresLeft = lostWhilePlaying ? 0 : failures;
        AudioMixer mixer;
        QSignalSpy missing(&mixer, &AudioMixer::deviceMissingChanged);
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^\\[AudioMixer\\] (No audio output device|Audio output device lost).*"_qs));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^\\[AudioMixer\\] Audio output device open again: fake device$"_qs));
        mixer.startOutput(fakeDevices(device), kQuickRetry);
        AudioPlayer player(&mixer, u"looping"_qs);
        QVERIFY(player.playBytes(sineWav(0.5)));
        QTRY_COMPARE_WITH_TIMEOUT(mixer.outputName(), u"fake device"_qs, 5000);
        if (lostWhilePlaying) {
            device->failuresLeft = failures;
            device->lost = true;
        }
        QTRY_COMPARE_WITH_TIMEOUT(device->opened.load(), lostWhilePlaying ? 2 : 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(missing.size(), 2, 5000);
        QCOMPARE(missing.at(0).first().toBool(), true);
        QCOMPARE(missing.at(1).first().toBool(), false);
        QVERIFY(!mixer.isDeviceMissing());
        QCOMPARE(device->attempts.load(), device->opened.load() + failures);
        QCOMPARE(mixer.outputName(), u"fake device"_qs);
    }

    // Without a device a short sound still plays to its end in time; a paused mix stops asking for the
    // device, and playing again asks at once.
    void missingDeviceIsTriedOnlyWhilePlaying() {
        const auto device = std::make_shared<DeviceControl>();
        device->failuresLeft = 1000000;
        AudioMixer mixer;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(u"^\\[AudioMixer\\] No audio output device .*"_qs));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(u"^\\[AudioMixer\\] Audio output device open again: fake device$"_qs));
        mixer.startOutput(fakeDevices(device), kQuickRetry);
        QTRY_VERIFY_WITH_TIMEOUT(mixer.isDeviceMissing(), 5000);
        AudioPlayer player(&mixer, u"timed"_qs);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 4)));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), PlayerState::completed, 5000);
        QCOMPARE(mixer.outputName(), u"silent"_qs);
        QVERIFY(device->attempts > 2);

        QTRY_VERIFY_WITH_TIMEOUT(mixer.isOutputPaused(), 5000);
        QTest::qWait(50);
        const int attemptsWhilePaused = device->attempts;
        QTest::qWait(200);
        QCOMPARE(device->attempts.load(), attemptsWhilePaused);

        device->failuresLeft = 0;
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 4)));
        QTRY_COMPARE_WITH_TIMEOUT(mixer.outputName(), u"fake device"_qs, 1000);
        QVERIFY(!mixer.isDeviceMissing());
    }

    void aRestingDeviceClosesAndPlayOpensIt_data() {
        QTest::addColumn<bool>("layerPaused");
        QTest::addColumn<int>("failuresOnWaking");
        QTest::newRow("no layer") << false << 0;
        QTest::newRow("a layer paused") << true << 0;
        QTest::newRow("server gone while closed") << true << 2;
    }

    // A device paused for a while is closed, so that no thread of it wakes, and stays closed; the next play
    // opens it again and is heard through it (or through the silent output while the server is away), and
    // it closes again once that ends.
    void aRestingDeviceClosesAndPlayOpensIt() {
        QFETCH(bool, layerPaused);
        QFETCH(int, failuresOnWaking);
        const auto device = std::make_shared<DeviceControl>();
        AudioMixer mixer;
        QSignalSpy missing(&mixer, &AudioMixer::deviceMissingChanged);
        mixer.startOutput(fakeDevices(device), kQuickSleep);
        std::optional<AudioPlayer> paused;
        if (layerPaused) {
            paused.emplace(&mixer, u"paused"_qs);
            QVERIFY(paused->playBytes(sineWav(1.0)));
            QTRY_COMPARE_WITH_TIMEOUT(mixer.outputName(), u"fake device"_qs, 5000);
            QTest::qWait(100);
            paused->pause();
        }
        QTRY_COMPARE_WITH_TIMEOUT(device->closed.load(), 1, 5000);
        QVERIFY(mixer.isOutputPaused());
        QVERIFY(mixer.outputName().isEmpty());
        QTest::qWait(200);
        QCOMPARE(device->attempts.load(), 1);
        QCOMPARE(device->closed.load(), 1);

        if (failuresOnWaking > 0) {
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(u"^\\[AudioMixer\\] No audio output device .*"_qs));
            QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression(u"^\\[AudioMixer\\] Audio output device open again: fake device$"_qs));
        }
        device->failuresLeft = failuresOnWaking;
        AudioPlayer player(&mixer, u"woken"_qs);
        player.setReleaseMode(ReleaseMode::stop);
        QVERIFY(player.playBytes(constantWav(0.5f, kRate / 4)));
        // Only the device (or the silent output) pulls the mix: the sound plays to its end.
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), PlayerState::completed, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(device->opened.load(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(device->closed.load(), 2, 5000);
        QCOMPARE(device->attempts.load(), 2 + failuresOnWaking);
        QCOMPARE(missing.size(), failuresOnWaking > 0 ? 2 : 0);
        QVERIFY(!mixer.isDeviceMissing());
    }

    // A device that hangs while closing (a stopped sound server) holds no lock: the players and the
    // decoder go on, and a deadline ends the wait.
    void closingAHungDeviceBlocksNothing() {
        const auto device = std::make_shared<DeviceControl>();
        device->hangOnStop = true;
        AudioMixer mixer;
        mixer.startOutput(fakeDevices(device), kQuickRetry);
        QTRY_COMPARE_WITH_TIMEOUT(mixer.outputName(), u"fake device"_qs, 5000);
        AudioPlayer player(&mixer, u"playing"_qs);
        QVERIFY(player.playBytes(sineWav(0.5)));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!mixer.stopOutput(std::chrono::milliseconds(300)));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(device->stopping);

        // Every other thread of the mixer still gets its turn.
        auto work = std::async(std::launch::async, [&mixer] { return mixer.isOutputPaused(); });
        QCOMPARE(work.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        player.pause();
        QVERIFY(player.resume());
        device->release();
    }
};

QTEST_GUILESS_MAIN(TestAudioMixer)
#include "test_audio_mixer.moc"
