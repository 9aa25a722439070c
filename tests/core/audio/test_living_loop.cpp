// A living mix, rendered offline through the real mixer: loops that wander through their cycle instead of
// repeating it, levels that drift, layers that come and go, and the whole mix sinking to silence at the
// end of a sleep timer.
#include "audio_fixtures.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/audio/presence.h"
#include "core/audio/splice_points.h"
#include "support/loop_checks.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using namespace tavrin;
using namespace tavrin::testing;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;

std::vector<float> left(const std::vector<float>& interleaved, std::size_t fromFrame = 0) {
    std::vector<float> out;
    out.reserve(interleaved.size() / 2);
    for (std::size_t i = fromFrame * 2; i < interleaved.size(); i += 2)
        out.push_back(interleaved[i]);
    return out;
}

double decibels(double ratio) {
    return 20.0 * std::log10(ratio);
}

// Levels of the left channel over consecutive windows.
std::vector<double> levels(const std::vector<float>& interleaved, std::size_t window) {
    const auto samples = left(interleaved);
    std::vector<double> out;
    for (std::size_t at = 0; at + window <= samples.size(); at += window)
        out.push_back(rms(samples, at, window));
    return out;
}

// A cycle of segments of different kinds, each `segment` frames long: the kind of the frame at `at`.
enum class Kind { loudWhite, quietWhite, loudLow };
constexpr std::array<Kind, 6> kSegments = {Kind::loudWhite, Kind::quietWhite, Kind::loudLow,
                                           Kind::loudWhite, Kind::loudLow,    Kind::quietWhite};

std::vector<float> segmentedCycle(int segment) {
    QRandomGenerator random(11);
    std::vector<float> frames;
    double low = 0.0;
    for (Kind kind : kSegments) {
        for (int i = 0; i < segment; ++i) {
            const double white = random.generateDouble() * 2.0 - 1.0;
            low += 0.01 * (white - low);
            // The low-passed noise brought to the white noise's level.
            const double value =
                kind == Kind::loudLow ? low * 10.0 : white * (kind == Kind::quietWhite ? 0.1 : 0.5);
            frames.push_back(float(value));
            frames.push_back(float(value));
        }
    }
    return frames;
}

} // namespace

class TestLivingLoop : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString noiseLoop(const QString& colour) {
        QString path = m_dir.filePath(colour + u".aac"_qs);
        if (!QFile::exists(path))
            makeFixture(
                u"anoisesrc=c=%1:r=48000:a=0.4:d=24:s=5"_qs.arg(colour),
                {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-b:a"_qs, u"160k"_qs, u"-f"_qs, u"adts"_qs},
                path);
        return path;
    }

private Q_SLOTS:
    // Splices only join places that sound alike: a loud white stretch goes on in another loud white one,
    // never in a quiet or a dark one, and never within a second of itself.
    void splicePointsMatchLevelAndSpectrum() {
        constexpr int kSegment = 3 * kRate;
        const auto cycle = segmentedCycle(kSegment);
        const auto length = std::int64_t(cycle.size() / 2);
        const SplicePoints points = findSplicePoints(
            [&cycle](std::int64_t position, float* out, int count) {
                std::copy_n(cycle.begin() + position * 2, count * 2, out);
            },
            length, kRate);
        const auto kindAt = [](std::int64_t frame) { return kSegments[std::size_t(frame / kSegment)]; };
        QVERIFY(points.hopFrames > 0 && points.fadeFrames > 0);
        int joined = 0;
        for (std::size_t point = 0; point < points.gridPoints(); ++point) {
            const std::int64_t from = std::int64_t(point) * points.hopFrames;
            const std::int64_t fadeEnd = from + points.fadeFrames;
            const auto targets = points.targetsOf(point);
            // Inside a segment, away from its edges, every point finds somewhere to go.
            const bool inside = fadeEnd < length && kindAt(from) == kindAt(fadeEnd) && from % kSegment != 0;
            if (inside)
                QVERIFY2(!targets.empty(), qPrintable(QString::number(from)));
            for (std::int64_t target : targets) {
                QVERIFY(target > 0 && target + points.fadeFrames <= length);
                QVERIFY(std::llabs(target - from) >= kRate);
                if (inside) {
                    QVERIFY2(kindAt(target + points.fadeFrames / 2) == kindAt(from),
                             qPrintable(u"%1 -> %2"_qs.arg(from).arg(target)));
                    ++joined;
                }
            }
        }
        QVERIFY(joined > 1000);

        // Too short to wander in: nothing.
        const auto shortCycle = std::vector<float>(cycle.begin(), cycle.begin() + kRate * 2);
        QVERIFY(findSplicePoints(
                    [&shortCycle](std::int64_t position, float* out, int count) {
                        std::copy_n(shortCycle.begin() + position * 2, count * 2, out);
                    },
                    kRate, kRate)
                    .targets.empty());
    }

    // Three minutes of a 24 s noise loop. Varying, it barely resembles itself a cycle later, without a
    // click, a dip or a bump the sound does not have itself; not varying, it repeats exactly.
    void variationWandersWithoutSeams_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("varies");
        QTest::newRow("pink noise, varying") << u"pink"_qs << true;
        QTest::newRow("brown noise, varying") << u"brown"_qs << true;
        QTest::newRow("pink noise, exact") << u"pink"_qs << false;
    }
    void variationWandersWithoutSeams() {
        QFETCH(QString, colour);
        QFETCH(bool, varies);
        const QString file = noiseLoop(colour);
        QVERIFY(QFile::exists(file));
        constexpr std::int64_t kCycle = 24 * kRate;

        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"loop"_qs);
        player.setLivingLoop({.variation = varies, .drift = false, .seed = 42});
        QVERIFY2(player.playFile(file), qPrintable(player.errorString()));
        const auto out = renderFrames(mixer, 180 * kRate);
        // The first pass and the first repeat's start are the recording as it loops, seam included (a
        // loop varies once its cycle is known): the measure of its own steps and levels.
        const auto samples = left(out, 4800);
        const std::size_t cycle = std::size_t(kCycle) - 4800;
        const float ownStep = maxStep(samples, 0, cycle + kRate);
        constexpr std::size_t kWindow = kRate / 20;
        const double ownLow = quietest(samples, 0, cycle, kWindow);
        const double ownHigh = loudest(samples, 0, cycle, kWindow);

        const double correlation = correlationAtLag(samples, std::size_t(kCycle));
        qInfo().noquote() << u"correlation a cycle apart: %1"_qs.arg(correlation, 0, 'f', 3);
        const float step = maxStep(samples);
        QVERIFY2(step <= ownStep * 1.1f,
                 qPrintable(u"step %1 against the sound's own %2"_qs.arg(step).arg(ownStep)));
        const double low = quietest(samples, 0, samples.size(), kWindow);
        const double high = loudest(samples, 0, samples.size(), kWindow);
        // Windows fall differently on a rearranged sound, so its extremes differ a little from the
        // recording's; a crossfade that summed alike stretches would add up to 3 dB, a hard cut more.
        QVERIFY2(decibels(low / ownLow) > -1.5, qPrintable(u"dip %1 dB"_qs.arg(decibels(low / ownLow))));
        QVERIFY2(decibels(high / ownHigh) < 1.5, qPrintable(u"bump %1 dB"_qs.arg(decibels(high / ownHigh))));
        if (varies) {
            QVERIFY2(correlation < 0.3, qPrintable(QString::number(correlation)));
            return;
        }
        QVERIFY(correlation > 0.999);
        const auto second = out.begin() + std::ptrdiff_t(kCycle + 4096) * 2;
        QVERIFY(std::equal(second, second + std::ptrdiff_t(kCycle) * 2, second + std::ptrdiff_t(kCycle) * 2));
        QVERIFY(!std::equal(second, second + std::ptrdiff_t(kCycle) * 2,
                            second + std::ptrdiff_t(kCycle - 1) * 2));
    }

    // The seed decides the course: the same seed wanders the same way, another one differently; and a
    // stop and a new start begin somewhere else in the cycle.
    void theSeedDecidesTheCourse() {
        const QString file = noiseLoop(u"pink"_qs);
        // Two starts after the loop first repeated, each after a stop.
        const auto render = [&file](std::uint64_t seed) {
            AudioMixer mixer(AudioMixer::Decoding::onRender);
            AudioPlayer player(&mixer, u"loop"_qs);
            player.setLivingLoop({.variation = true, .drift = false, .seed = seed});
            player.playFile(file);
            renderFrames(mixer, 25 * kRate);
            std::array<std::vector<float>, 2> starts;
            for (auto& start : starts) {
                player.stop();
                player.resume();
                start = renderFrames(mixer, kRate);
            }
            return starts;
        };
        const auto first = render(7);
        QVERIFY(first[0] != first[1]);
        QVERIFY(render(7) == first);
        QVERIFY(render(8) != first);
    }

    // Drift sways a layer's level slowly, within a few dB of where it was set, and comes back to it
    // when turned off; the player's volume stays the person's.
    void driftSwaysTheLevelSlowly() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"steady"_qs);
        QVERIFY(player.playBytes(makeWav(std::vector<float>(std::size_t(kRate) * 2, 0.25f), 2, kRate)));
        player.setVolume(0.5);
        renderFrames(mixer, kRate);
        player.setLivingLoop({.variation = false, .drift = true, .seed = 3});
        const auto swaying = levels(renderFrames(mixer, 150 * kRate), kRate / 2);
        QCOMPARE(player.volume(), 0.5);

        const double set = 0.125;
        double lowest = HUGE_VAL, highest = 0.0, steepest = 0.0;
        for (std::size_t i = 0; i < swaying.size(); ++i) {
            lowest = std::min(lowest, swaying[i]);
            highest = std::max(highest, swaying[i]);
            if (i > 0)
                steepest = std::max(steepest, std::fabs(decibels(swaying[i] / swaying[i - 1])));
        }
        qInfo().noquote() << u"drift %1 .. %2 dB, at most %3 dB a half second"_qs
                                 .arg(decibels(lowest / set), 0, 'f', 2)
                                 .arg(decibels(highest / set), 0, 'f', 2)
                                 .arg(steepest, 0, 'f', 3);
        QVERIFY(decibels(highest / lowest) > 1.5);
        QVERIFY(decibels(lowest / set) > -3.01 && decibels(highest / set) < 3.01);
        QVERIFY2(steepest < 0.3, qPrintable(QString::number(steepest)));

        player.setLivingLoop({.variation = false, .drift = false, .seed = 3});
        renderFrames(mixer, 4 * kRate);
        const auto settled = levels(renderFrames(mixer, kRate), kRate / 10);
        for (double level : settled)
            QVERIFY2(std::fabs(decibels(level / set)) < 0.001,
                     qPrintable(QString::number(decibels(level / set))));
    }

    // A coming-and-going layer's spans stay within the bounds of its frequency, and a frequent one is
    // heard much more of the time than a rare one.
    void sometimesFollowsItsFrequency() {
        constexpr double kStep = 0.05;
        const auto heardShare = [&](double frequency) -> std::optional<double> {
            PresenceEnvelope envelope(5);
            const Presence presence{.sometimes = true, .frequency = frequency};
            double heard = 0.0, held = 0.0;
            float last = 1.0f;
            constexpr int kSteps = int(8 * 3600 / kStep);
            for (int i = 0; i < kSteps; ++i) {
                const float gain = envelope.advance(kStep, presence);
                heard += gain > 0.5f ? kStep : 0.0;
                if (gain == last && (gain == 0.0f || gain == 1.0f)) {
                    held += kStep;
                    continue;
                }
                // A span at either end ended: it lasted within its bounds (to a step).
                if (held > 0.0 && (last == 0.0f || last == 1.0f)) {
                    const bool wasHeard = last == 1.0f;
                    const auto& shortest =
                        wasHeard ? PresenceEnvelope::kShortestHeard : PresenceEnvelope::kShortestAway;
                    const auto& longest =
                        wasHeard ? PresenceEnvelope::kLongestHeard : PresenceEnvelope::kLongestAway;
                    const double low = shortest[0] + (shortest[1] - shortest[0]) * frequency;
                    const double high = longest[0] + (longest[1] - longest[0]) * frequency;
                    if (held < low - 2 * kStep || held > high + 2 * kStep) {
                        qWarning() << (wasHeard ? "heard" : "away") << held << "s, not" << low << ".."
                                   << high;
                        return std::nullopt;
                    }
                }
                held = 0.0;
                last = gain;
            }
            return heard / (kSteps * kStep);
        };
        const auto rare = heardShare(0.0);
        const auto often = heardShare(1.0);
        QVERIFY(rare && often);
        qInfo().noquote() << u"heard %1 % of the time rarely, %2 % frequently"_qs.arg(*rare * 100, 0, 'f', 1)
                                 .arg(*often * 100, 0, 'f', 1);
        QVERIFY2(*rare > 0.1 && *rare < 0.3, qPrintable(QString::number(*rare)));
        QVERIFY2(*often > 0.45 && *often < 0.75, qPrintable(QString::number(*often)));
    }

    // "Sometimes", rendered: the layer starts heard, fades away to silence and comes back, without a click;
    // switched to "Always" while away it fades back in and stays. The volume stays the person's.
    void sometimesComesAndGoesSmoothly() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"steady"_qs);
        QVERIFY(player.playBytes(makeWav(std::vector<float>(std::size_t(kRate) * 2, 0.25f), 2, kRate)));
        player.setLivingLoop({.variation = false, .drift = false, .seed = 9});
        player.setPresence({.sometimes = true, .frequency = 1.0});
        const auto out = renderFrames(mixer, 200 * kRate);
        const auto window = levels(out, kRate / 10);
        QCOMPARE(player.volume(), 1.0);
        // After the first glide from silence.
        QVERIFY2(std::fabs(window[1] - 0.25) < 1e-6, qPrintable(QString::number(window[1])));
        const auto away = std::find_if(window.cbegin(), window.cend(), [](double l) { return l < 1e-6; });
        QVERIFY(away != window.cend());
        const auto back = std::find_if(away, window.cend(), [](double l) { return l > 0.25 - 1e-6; });
        QVERIFY(back != window.cend());
        const float steepest = maxStep(left(out), kRate / 10);
        QVERIFY2(steepest < 1e-5f, qPrintable(QString::number(steepest)));

        // Render on until it is away again, then ask for "Always".
        std::vector<double> tail;
        for (int tries = 0; tries < 300 && (tail.empty() || tail.back() > 1e-6); ++tries)
            tail = levels(renderFrames(mixer, kRate), kRate / 10);
        QVERIFY(tail.back() < 1e-6);
        player.setPresence({.sometimes = false, .frequency = 1.0});
        renderFrames(mixer, int(PresenceEnvelope::kLongestFade + 1) * kRate);
        for (double level : levels(renderFrames(mixer, 60 * kRate), kRate))
            QVERIFY2(std::fabs(level - 0.25) < 1e-6, qPrintable(QString::number(level)));
    }

    // The mix sinks to silence over the fade, smoothly and never back up, then comes back at once.
    void masterFadeSinksToSilence() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        AudioPlayer player(&mixer, u"steady"_qs);
        QVERIFY(player.playBytes(makeWav(std::vector<float>(std::size_t(kRate) * 2, 0.25f), 2, kRate)));
        renderFrames(mixer, kRate / 2);
        mixer.fadeTo(0.0f, std::chrono::seconds(3));
        const auto out = renderFrames(mixer, 4 * kRate);
        const auto window = levels(out, kRate / 20);
        QVERIFY(window.front() > 0.2);
        for (std::size_t i = 1; i < window.size(); ++i)
            QVERIFY2(window[i] <= window[i - 1] + 1e-7, qPrintable(QString::number(i)));
        // Half way: a quarter of the level; at the end and after it: nothing.
        const double halfWay = rms(left(out), std::size_t(kRate * 3 / 2) - 240, 480);
        QVERIFY2(std::fabs(halfWay - 0.25 * 0.25) < 0.002, qPrintable(QString::number(halfWay)));
        const auto samples = left(out);
        QCOMPARE(loudest(samples, std::size_t(3 * kRate) + 2048, samples.size(), 480), 0.0);
        QVERIFY2(maxStep(samples) < 1e-4f, qPrintable(QString::number(maxStep(samples))));

        mixer.fadeTo(1.0f, std::chrono::milliseconds(0));
        QCOMPARE(renderFrames(mixer, 4096).back(), 0.25f);
        QCOMPARE(player.volume(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestLivingLoop)
#include "test_living_loop.moc"
