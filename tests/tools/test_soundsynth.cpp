// The demo library as rendered by tavrin-soundsynth's models, measured: a loop has no seam, never repeats
// a stretch of itself, its events come at irregular times and each is different, its ears differ, its beds
// move; noise colours and binaural beats stay exact. Sounds are rendered shorter than published (the
// faults measured here show as well in 20 s), on two threads.

#include "fft.h"
#include "library.h"
#include "support/loop_checks.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <complex>
#include <map>
#include <numbers>
#include <numeric>
#include <thread>
#include <tuple>

using namespace tavrin::synth;
using tavrin::testing::maxStep;
using tavrin::testing::quietest;
using tavrin::testing::rms;

namespace {

constexpr double kSeconds = 20.0;
// Features: level in bands, every 10 ms.
constexpr int kHop = kRate / 100;
constexpr int kFrame = 1024;
constexpr int kBands = 16;

struct Loop {
    std::vector<float> left, right;
};

using Levels = std::vector<std::array<float, kBands>>;

// Log energy of 16 log-spaced bands (60 Hz .. 16 kHz) of the ears' sum, per 10 ms hop: what a listener
// would notice repeating, without the noise's fine structure.
Levels bandLevels(const Loop& loop) {
    const std::size_t frames = loop.left.size(), hops = frames / kHop;
    Levels levels(hops);
    std::vector<std::complex<float>> buffer(kFrame);
    std::array<int, kBands + 1> edges{};
    for (int b = 0; b <= kBands; ++b)
        edges[std::size_t(b)] =
            std::max(1, int(60.0 * std::pow(16000.0 / 60.0, double(b) / kBands) * kFrame / kRate));
    std::array<float, kFrame> window{};
    for (std::size_t i = 0; i < kFrame; ++i)
        window[i] = float(0.5 - 0.5 * std::cos(kTwoPi * double(i) / kFrame));
    for (std::size_t h = 0; h < hops; ++h) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const std::size_t at = (h * kHop + i) % frames;
            buffer[i] = window[i] * (loop.left[at] + loop.right[at]);
        }
        fft(buffer);
        for (int b = 0; b < kBands; ++b) {
            double energy = 1e-10;
            for (int k = edges[std::size_t(b)];
                 k < std::max(edges[std::size_t(b) + 1], edges[std::size_t(b)] + 1); ++k)
                energy += std::norm(buffer[std::size_t(k)]);
            levels[h][std::size_t(b)] = float(10.0 * std::log10(energy));
        }
    }
    return levels;
}

// Pearson correlation of two equally long stretches of band levels, each band about its own mean in each
// stretch: how alike the two move, whatever the sound's steady colour.
double correlation(const Levels& levels, std::size_t a, std::size_t b, std::size_t length) {
    const std::size_t n = levels.size();
    std::array<double, kBands> ma{}, mb{};
    for (std::size_t i = 0; i < length; ++i)
        for (std::size_t k = 0; k < kBands; ++k)
            ma[k] += levels[(a + i) % n][k], mb[k] += levels[(b + i) % n][k];
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < length; ++i)
        for (std::size_t k = 0; k < kBands; ++k) {
            const double x = levels[(a + i) % n][k] - ma[k] / double(length);
            const double y = levels[(b + i) % n][k] - mb[k] / double(length);
            ab += x * y, aa += x * x, bb += y * y;
        }
    return ab / std::sqrt(aa * bb + 1e-20);
}

// The highest normalised cross-correlation of two events' first 93 ms (both ears summed, at a quarter of
// the rate), over lags of up to 23 ms either way: near 1 only for the same sound played again.
class EventLikeness {
public:
    static constexpr std::size_t kLength = 1024, kSize = 2048, kDecimate = 4;

    EventLikeness(const Loop& loop, const std::vector<std::size_t>& onsets) {
        const std::size_t frames = loop.left.size();
        for (std::size_t onset : onsets) {
            std::vector<std::complex<float>> spectrum(kSize);
            double energy = 0;
            float previous = 0;
            for (std::size_t i = 0; i < kLength; ++i) {
                float sum = 0;
                for (std::size_t d = 0; d < kDecimate; ++d) {
                    const std::size_t at = (onset * kHop + (i * kDecimate + d)) % frames;
                    sum += loop.left[at] + loop.right[at];
                }
                // Tilted up (a first difference), so that a steady hum under a faint event does not
                // make two events look alike.
                const float tilted = sum - 0.95f * previous;
                previous = sum;
                spectrum[i] = tilted;
                energy += double(tilted) * tilted;
            }
            fft(spectrum);
            m_spectra.push_back(std::move(spectrum));
            m_norms.push_back(std::sqrt(energy));
        }
    }

    double operator()(std::size_t a, std::size_t b) const {
        std::vector<std::complex<float>> product(kSize);
        for (std::size_t k = 0; k < kSize; ++k)
            product[k] = m_spectra[a][k] * std::conj(m_spectra[b][k]);
        fft(product, true);
        constexpr std::size_t kReach = 256;
        double best = 0;
        for (std::size_t lag = 0; lag <= kReach; ++lag)
            best =
                std::max({best, double(product[lag].real()), double(product[(kSize - lag) % kSize].real())});
        return best / double(kSize) / (m_norms[a] * m_norms[b] + 1e-20);
    }

private:
    std::vector<std::vector<std::complex<float>>> m_spectra;
    std::vector<double> m_norms;
};

struct Figures {
    double repetition = 0;   // highest correlation of a 5 s window with any other 5 s of the loop
    int events = 0;          // onsets found
    double irregularity = 0; // coefficient of variation of the intervals between onsets
    double likeness = 0;     // highest correlation of two events' first 300 ms
    double seamStep = 0;     // largest step across the seam against the largest in the second before
    double seamDip = 0;      // quietest 5 ms across the seam against the quietest anywhere
    double ears = 0;         // correlation of left and right
    double wander = 0;       // spread of the level of each second, dB
};

// Onsets: hops where some band's level has risen over 40 ms far beyond that band's usual rise (by its
// median absolute deviation), so that a chirp in one band counts as well as a knock in all of them.
std::vector<std::size_t> onsets(const Levels& levels) {
    const std::size_t n = levels.size();
    std::vector<double> strength(n, 0.0);
    for (std::size_t k = 0; k < kBands; ++k) {
        std::vector<double> rise(n);
        for (std::size_t h = 0; h < n; ++h)
            rise[h] = levels[h][k] - levels[(h + n - 4) % n][k];
        std::vector<double> sorted = rise;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(n / 2), sorted.end());
        const double median = sorted[n / 2];
        for (std::size_t h = 0; h < n; ++h)
            sorted[h] = std::fabs(rise[h] - median);
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(n / 2), sorted.end());
        const double spread = std::max(sorted[n / 2], 0.5);
        for (std::size_t h = 0; h < n; ++h)
            if (rise[h] >= 6.0)
                strength[h] = std::max(strength[h], (rise[h] - median) / spread);
    }
    std::vector<std::size_t> found;
    for (std::size_t h = 0; h < n; ++h) {
        const bool peak = strength[h] > 8.0 && strength[h] >= strength[(h + n - 1) % n] &&
                          strength[h] > strength[(h + 1) % n];
        if (peak && (found.empty() || h - found.back() >= 5))
            found.push_back(h);
    }
    return found;
}

std::pair<double, double> meanAndDeviation(const std::vector<double>& values) {
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return {mean, std::sqrt(sum / double(values.size()))};
}

Figures measure(const Loop& loop) {
    Figures f;
    const auto levels = bandLevels(loop);
    const std::size_t n = levels.size(), window = 500; // 5 s
    if (n == 0)
        return f;
    for (std::size_t a = 0; a < n; a += window) {
        // Every third hop, then the hops either side of the best.
        double best = -1;
        std::size_t bestAt = 0;
        for (std::size_t b = a + window; b + window <= a + n; b += 3) {
            const double c = correlation(levels, a, b % n, window);
            if (c > best)
                best = c, bestAt = b;
        }
        for (std::size_t b = bestAt - 2; b <= bestAt + 2; ++b)
            best = std::max(best, correlation(levels, a, b % n, window));
        f.repetition = std::max(f.repetition, best);
    }

    const auto found = onsets(levels);
    f.events = int(found.size());
    if (found.size() >= 4) {
        std::vector<double> gaps;
        for (std::size_t i = 0; i < found.size(); ++i)
            gaps.push_back(double((found[(i + 1) % found.size()] + n - found[i]) % n));
        const auto [mean, deviation] = meanAndDeviation(gaps);
        f.irregularity = deviation / mean;
        const std::vector<std::size_t> compared(
            found.begin(), found.begin() + std::ptrdiff_t(std::min<std::size_t>(found.size(), 40)));
        const EventLikeness likeness(loop, compared);
        for (std::size_t i = 0; i < compared.size(); ++i)
            for (std::size_t j = i + 1; j < compared.size(); ++j)
                f.likeness = std::max(f.likeness, likeness(i, j));
    }

    // The seam: the last second runs into the first.
    for (const auto* channel : {&loop.left, &loop.right}) {
        std::vector<float> joined(channel->end() - kRate, channel->end());
        joined.insert(joined.end(), channel->begin(), channel->begin() + kRate);
        const float own = maxStep(joined, 0, kRate - 2);
        f.seamStep =
            std::max(f.seamStep, double(maxStep(joined, kRate - 4, kRate + 4)) / std::max(own, 1e-9f));
        const double ever = quietest(*channel, 0, channel->size(), kRate / 200);
        const double atSeam = quietest(joined, kRate - kRate / 20, kRate + kRate / 20, kRate / 200);
        f.seamDip = std::max(f.seamDip, ever / std::max(atSeam, 1e-12));
    }

    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i < loop.left.size(); ++i)
        lr += double(loop.left[i]) * loop.right[i], ll += double(loop.left[i]) * loop.left[i],
            rr += double(loop.right[i]) * loop.right[i];
    f.ears = lr / std::sqrt(ll * rr + 1e-20);

    std::vector<double> seconds;
    for (std::size_t at = 0; at + kRate <= loop.left.size(); at += kRate)
        seconds.push_back(10.0 * std::log10(std::pow(rms(loop.left, at, kRate), 2) +
                                            std::pow(rms(loop.right, at, kRate), 2) + 1e-20));
    f.wander = meanAndDeviation(seconds).second;
    return f;
}

// Limits, set from what the models render: each is a fault a listener would notice.
// A stretch played again reads 0.99 and more; windows that each hold one big event (a moo, a breaker, a
// tick) read up to 0.87 on the models.
constexpr double kMostRepetition = 0.9;
constexpr double kLeastIrregularity = 0.3;
// The same event again, over a different stretch of bed, reads 0.999; pure tones of nearly the same pitch
// (hoots, beeps, a bowl) reach 0.97.
constexpr double kMostLikeness = 0.98;
constexpr double kMostSeamStep = 1.2;
constexpr double kMostSeamDip = 2.0;
constexpr double kMostEarLikeness = 0.9;
constexpr double kLeastWanderDb = 0.5;

Loop sine(double seconds, double frequency, double rightFrequency) {
    Loop loop;
    for (std::size_t i = 0; i < std::size_t(seconds * kRate); ++i) {
        loop.left.push_back(float(0.3 * std::sin(kTwoPi * frequency * double(i) / kRate)));
        loop.right.push_back(float(0.3 * std::sin(kTwoPi * rightFrequency * double(i) / kRate)));
    }
    return loop;
}

} // namespace

class TestSoundSynth : public QObject {
    Q_OBJECT

    std::map<std::string_view, Loop> m_loops;
    std::map<std::string_view, Figures> m_figures;

private Q_SLOTS:
    void initTestCase() {
        std::vector<std::future<std::pair<Loop, Figures>>> jobs;
        std::atomic<std::size_t> next{0};
        const auto sounds = catalogue();
        std::vector<std::pair<Loop, Figures>> results(sounds.size());
        auto work = [&] {
            for (std::size_t i = next++; i < sounds.size(); i = next++) {
                const Scene scene = render(sounds[i], kSeconds);
                Loop loop{scene.left(), scene.right()};
                const Figures f = measure(loop);
                results[i] = {std::move(loop), f};
            }
        };
        std::thread helper(work);
        work();
        helper.join();
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            m_figures[sounds[i].id] = results[i].second;
            m_loops[sounds[i].id] = std::move(results[i].first);
            const Figures& f = results[i].second;
            qInfo("%-20s repetition %.2f events %3d cv %.2f likeness %.2f seam step %.2f dip %.2f ears %.2f "
                  "wander %.1f dB",
                  sounds[i].id.data(), f.repetition, f.events, f.irregularity, f.likeness, f.seamStep,
                  f.seamDip, f.ears, f.wander);
        }
    }

    // Every sound: the seam neither clicks nor dips, the ears differ; and all but the exact ones never
    // repeat a stretch of themselves and move in level over the seconds.
    void everySoundLoopsAndLives_data() {
        QTest::addColumn<QString>("id");
        for (const Sound& sound : catalogue())
            QTest::newRow(sound.id.data())
                << QString::fromLatin1(sound.id.data(), qsizetype(sound.id.size()));
    }
    void everySoundLoopsAndLives() {
        QFETCH(QString, id);
        const Sound* sound = findSound(id.toStdString());
        QVERIFY(sound);
        const Figures& f = m_figures.at(sound->id);
        QCOMPARE(m_loops.at(sound->id).left.size(), std::size_t(kSeconds * kRate));
        QVERIFY2(f.seamStep <= kMostSeamStep, qPrintable(QString::number(f.seamStep)));
        QVERIFY2(f.seamDip <= kMostSeamDip, qPrintable(QString::number(f.seamDip)));
        QVERIFY2(f.ears < kMostEarLikeness, qPrintable(QString::number(f.ears)));
        if (sound->character == Character::exact)
            return;
        QVERIFY2(f.repetition <= kMostRepetition, qPrintable(QString::number(f.repetition)));
        QVERIFY2(f.wander >= kLeastWanderDb, qPrintable(QString::number(f.wander)));
        if (sound->character != Character::events)
            return;
        QVERIFY2(f.events >= 4, qPrintable(QString::number(f.events)));
        QVERIFY2(f.irregularity >= kLeastIrregularity, qPrintable(QString::number(f.irregularity)));
        QVERIFY2(f.likeness <= kMostLikeness, qPrintable(QString::number(f.likeness)));
    }

    // The measures catch what they are for: a stretch played twice, a chirp on a clock, one ear copied
    // into the other, a loop cut off mid-cycle.
    void theMeasuresCatchTheFaults() {
        Loop repeated = {m_loops.at("cafe").left, m_loops.at("cafe").right};
        std::copy_n(repeated.left.begin(), 6 * kRate, repeated.left.begin() + 10 * kRate);
        std::copy_n(repeated.right.begin(), 6 * kRate, repeated.right.begin() + 10 * kRate);
        QVERIFY(measure(repeated).repetition > kMostRepetition);

        // The old sketch of birds: one chirp every half second over a hiss.
        const Loop& hiss = m_loops.at("pink-noise");
        Loop clockwork;
        for (std::size_t i = 0; i < std::size_t(kSeconds * kRate); ++i)
            clockwork.left.push_back(0.1f * hiss.left[i % hiss.left.size()]),
                clockwork.right.push_back(0.1f * hiss.right[i % hiss.right.size()]);
        Loop chirp = sine(0.1, 3200, 3200);
        for (std::size_t i = 0; i < chirp.left.size(); ++i)
            chirp.left[i] *= float(std::sin(std::numbers::pi * double(i) / double(chirp.left.size())));
        for (std::size_t at = 0; at + chirp.left.size() < clockwork.left.size(); at += kRate / 2)
            for (std::size_t i = 0; i < chirp.left.size(); ++i)
                clockwork.left[at + i] += chirp.left[i], clockwork.right[at + i] += chirp.left[i];
        const Figures periodic = measure(clockwork);
        QVERIFY(periodic.irregularity < kLeastIrregularity);
        QVERIFY(periodic.likeness > kMostLikeness);

        const Loop mono = {m_loops.at("river").left, m_loops.at("river").left};
        QVERIFY(measure(mono).ears >= kMostEarLikeness);

        const Figures cut = measure(sine(kSeconds, 200.37, 200.37));
        QVERIFY(cut.seamStep > kMostSeamStep || cut.seamDip > kMostSeamDip);

        Loop steady = {m_loops.at("white-noise").left, m_loops.at("white-noise").right};
        QVERIFY(measure(steady).wander < kLeastWanderDb);
    }

    // Noise colours keep their slope (dB per octave, 100 Hz to 10 kHz) and binaural beats their carriers.
    void exactSoundsStayExact_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("slope");
        QTest::newRow("white") << u"white-noise"_qs << 0.0;
        QTest::newRow("pink") << u"pink-noise"_qs << -3.0;
        QTest::newRow("brown") << u"brown-noise"_qs << -6.0;
    }
    void exactSoundsStayExact() {
        QFETCH(QString, id);
        QFETCH(double, slope);
        const Loop& loop = m_loops.at(findSound(id.toStdString())->id);
        // Welch: power spectra of 4096-sample stretches, averaged.
        constexpr std::size_t kSize = 4096;
        std::vector<double> power(kSize / 2, 0.0);
        std::vector<std::complex<float>> buffer(kSize);
        for (std::size_t start = 0; start + kSize <= loop.left.size(); start += kSize / 2) {
            for (std::size_t i = 0; i < kSize; ++i)
                buffer[i] = float((0.5 - 0.5 * std::cos(kTwoPi * double(i) / kSize)) * loop.left[start + i]);
            fft(buffer);
            for (std::size_t k = 0; k < kSize / 2; ++k)
                power[k] += std::norm(buffer[k]);
        }
        auto bandDb = [&](double low) {
            double sum = 0;
            const auto from = std::size_t(low * kSize / kRate), to = from * 2;
            for (std::size_t k = from; k < to; ++k)
                sum += power[k];
            return 10.0 * std::log10(sum / double(to - from));
        };
        const double measured = (bandDb(5000) - bandDb(100)) / std::log2(5000.0 / 100.0);
        QVERIFY2(std::fabs(measured - slope) < 0.5, qPrintable(QString::number(measured)));
    }

    void binauralBeatsStayExact_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("carrier");
        QTest::addColumn<double>("beat");
        QTest::newRow("alpha") << u"binaural-alpha"_qs << 200.0 << 10.0;
        QTest::newRow("beta") << u"binaural-beta"_qs << 220.0 << 20.0;
        QTest::newRow("delta") << u"binaural-delta"_qs << 150.0 << 2.0;
        QTest::newRow("gamma") << u"binaural-gamma"_qs << 240.0 << 40.0;
        QTest::newRow("theta") << u"binaural-theta"_qs << 180.0 << 6.0;
    }
    void binauralBeatsStayExact() {
        QFETCH(QString, id);
        QFETCH(double, carrier);
        QFETCH(double, beat);
        const Loop& loop = m_loops.at(findSound(id.toStdString())->id);
        // Power at a frequency (a single-bin DFT over the whole loop).
        auto power = [](const std::vector<float>& channel, double hz) {
            std::complex<double> sum, turn(1.0, 0.0);
            const std::complex<double> step = std::polar(1.0, -kTwoPi * hz / kRate);
            for (float sample : channel)
                sum += double(sample) * turn, turn *= step;
            return std::norm(sum) / double(channel.size() * channel.size());
        };
        // Each ear carries its own carrier, at least 40 dB above the other's and a quarter hertz either side.
        for (const auto& [channel, hz, other] : {std::tuple{&loop.left, carrier, carrier + beat},
                                                 std::tuple{&loop.right, carrier + beat, carrier}}) {
            const double own = power(*channel, hz);
            QVERIFY(own > 1e-4);
            QVERIFY(own > 1e4 * power(*channel, other));
            QVERIFY(own > 1e4 * power(*channel, hz + 0.25) && own > 1e4 * power(*channel, hz - 0.25));
        }
    }
};

QTEST_GUILESS_MAIN(TestSoundSynth)
#include "test_soundsynth.moc"
