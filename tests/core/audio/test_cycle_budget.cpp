#include "audio_fixtures.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/audio/audio_source.h"
#include "core/audio/cycle_budget.h"
#include "core/audio/cycle_store.h"
#include "core/audio/media_decoder.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace tavrin;
using tavrin::testing::adtsOptions;
using tavrin::testing::makeFixture;
using tavrin::testing::renderFrames;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

// What a source takes from an unlimited budget once it has read `frames` frames (none: just opened).
std::size_t bytesTaken(const QString& file, int frames = 0) {
    auto budget = std::make_shared<CycleBudget>(kUnlimited);
    QString error;
    auto source = AudioSource::openFile(file, &error, budget);
    if (!source)
        return 0;
    source->setLooping(true);
    std::vector<float> scratch(8192);
    for (int done = 0; done < frames;)
        done += source->read(scratch.data(), std::min(4096, frames - done));
    return budget->used();
}

} // namespace

class TestCycleBudget : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString fixture(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QStringList adts = adtsOptions(u"128k"_qs);
        QVERIFY(makeFixture(u"anoisesrc=c=pink:r=48000:a=0.3:d=1.5:s=7"_qs, adts, fixture(u"pink.aac"_qs)));
        QVERIFY(
            makeFixture(u"aevalsrc=0.4*sin(2*PI*437.3*t):s=44100:d=2.5"_qs, adts, fixture(u"tone.aac"_qs)));
        QVERIFY(makeFixture(u"anoisesrc=c=white:r=48000:a=0.2:d=2:s=3"_qs, adts, fixture(u"white.aac"_qs)));
        // No frame index: the length is known once decoded.
        QVERIFY(makeFixture(u"anoisesrc=c=brown:r=48000:a=0.3:d=1:s=5"_qs,
                            {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"mpegts"_qs},
                            fixture(u"transport.aac"_qs)));
    }

    // The store is sized from the ADTS frame index before anything is decoded: exactly every frame the
    // decoder gives, 16-bit stereo. Once the end is found, the padding's share goes back. A stream without
    // an index takes its share only then.
    void storeIsSizedFromTheFrameIndex_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("ADTS pink noise, 48 kHz") << u"pink.aac"_qs << true;
        QTest::newRow("ADTS tone, 44.1 kHz") << u"tone.aac"_qs << true;
        QTest::newRow("MPEG-TS") << u"transport.aac"_qs << false;
    }
    void storeIsSizedFromTheFrameIndex() {
        QFETCH(QString, file);
        QFETCH(bool, indexed);
        QString error;
        auto decoder = MediaDecoder::openFile(fixture(file), &error);
        QVERIFY2(decoder, qPrintable(error));
        const std::int64_t announced = decoder->length();
        const auto readAll = [&decoder] {
            std::vector<float> all;
            std::vector<float> piece(8192);
            while (const int count = decoder->read(piece.data(), 4096))
                all.insert(all.end(), piece.begin(), piece.begin() + std::ptrdiff_t(count) * 2);
            return all;
        };
        const std::vector<float> sound = readAll();
        const auto decoded = std::int64_t(sound.size() / 2);
        QCOMPARE(announced, indexed ? decoded : -1);
        // A rewound decoder gives the same frames again, to the bit.
        QVERIFY(decoder->rewind());
        const std::vector<float> again = readAll();
        QCOMPARE(again.size(), sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i)
            QVERIFY2(again[i] == sound[i],
                     qPrintable(u"%1: %2 against %3"_qs.arg(i).arg(again[i]).arg(sound[i])));
        std::vector<float> scratch(8192);

        const auto perFrame = std::size_t(CycleStore::kBytesPerFrame);
        QCOMPARE(bytesTaken(fixture(file)), indexed ? std::size_t(decoded) * perFrame : 0);

        auto budget = std::make_shared<CycleBudget>(kUnlimited);
        auto source = AudioSource::openFile(fixture(file), &error, budget);
        QVERIFY(source);
        source->setLooping(true);
        while (source->cycleFrames() < 0 || !source->isCached())
            QVERIFY(source->read(scratch.data(), 4096) > 0);
        QVERIFY(source->cycleFrames() <= decoded);
        QCOMPARE(budget->used(), std::size_t(source->cycleFrames()) * perFrame);
    }

    // Three loops and room for one and a half: the first takes its cycle, the others keep their
    // compressed frames, and the mix never holds more than the budget. A loop over budget repeats exactly:
    // its every pass is the same to the bit, and the same as the loop kept in memory (to the 16 bits
    // that one is kept at).
    void aMixOverBudgetKeepsWithinItAndLoopsExactly_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("period");
        QTest::newRow("pink noise, 48 kHz") << u"pink.aac"_qs << 72000;
        QTest::newRow("tone, 44.1 kHz") << u"tone.aac"_qs << 120000;
    }
    void aMixOverBudgetKeepsWithinItAndLoopsExactly() {
        QFETCH(QString, file);
        QFETCH(int, period);
        const QString first = fixture(u"white.aac"_qs);
        const QString looped = fixture(file);
        const std::size_t firstBytes = bytesTaken(first);
        const std::size_t budget = firstBytes + bytesTaken(looped) / 2;
        const int frames = 3 * period + 8192;

        AudioMixer inMemory(AudioMixer::Decoding::onRender);
        inMemory.setCycleBudget(kUnlimited);
        AudioPlayer kept(&inMemory, u"kept"_qs);
        QVERIFY(kept.playFile(looped));
        const auto expected = renderFrames(inMemory, frames);

        AudioMixer mixer(AudioMixer::Decoding::onRender);
        mixer.setCycleBudget(budget);
        // The loop that comes first takes the room; a silent one still holds its share.
        std::vector<std::unique_ptr<AudioPlayer>> silent;
        for (const QString& other : {first, looped}) {
            silent.push_back(std::make_unique<AudioPlayer>(&mixer, other));
            silent.back()->setVolume(0.0);
            QVERIFY(silent.back()->playFile(other));
        }
        AudioPlayer over(&mixer, u"over"_qs);
        QVERIFY(over.playFile(looped));
        QCOMPARE(mixer.cycleBudget()->used(), firstBytes);

        std::vector<float> out(std::size_t(frames) * 2);
        for (int done = 0; done < frames; done += 1024) {
            mixer.render(out.data() + std::size_t(done) * 2, std::min(1024, frames - done));
            QVERIFY(mixer.cycleBudget()->used() <= budget);
        }

        const auto second = out.begin() + std::ptrdiff_t(period + 4096) * 2;
        QVERIFY(std::equal(second, second + std::ptrdiff_t(period) * 2, second + std::ptrdiff_t(period) * 2));
        QVERIFY(!std::equal(second, second + std::ptrdiff_t(period) * 2,
                            second + std::ptrdiff_t(period - 1) * 2));
        // The first pass is decoded in both; the repeats differ by the 16-bit rounding of the one kept.
        float worst = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float apart = std::fabs(out[i] - expected[i]);
            QVERIFY2(i >= std::size_t(period) * 2 || apart == 0.0f, qPrintable(QString::number(i)));
            worst = std::max(worst, apart);
        }
        QVERIFY2(worst <= 1.0f / 32768.0f, qPrintable(QString::number(worst)));
        QVERIFY(worst > 0.0f);
    }

    // A loop that goes gives its room back, and a loop that was refused takes it at its next repeat: that
    // pass is decoded into memory, and the passes after it play from there, as the decoded ones sounded.
    void aRemovedLoopGivesItsRoomBack_data() {
        QTest::addColumn<bool>("disposed");
        QTest::newRow("disposed") << true;
        QTest::newRow("given another sound") << false;
    }
    void aRemovedLoopGivesItsRoomBack() {
        QFETCH(bool, disposed);
        const QString file = fixture(u"pink.aac"_qs);
        const std::size_t bytes = bytesTaken(file);
        constexpr int kPeriod = 72000;
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        mixer.setCycleBudget(bytes);
        AudioPlayer holder(&mixer, u"holder"_qs);
        holder.setVolume(0.0);
        QVERIFY(holder.playFile(file));
        AudioPlayer waiting(&mixer, u"waiting"_qs);
        QVERIFY(waiting.playFile(file));
        QCOMPARE(mixer.cycleBudget()->used(), bytes);
        // Played past its end, the store is cut to the cycle and keeps only that; the other loop's repeat
        // finds no room.
        auto out = renderFrames(mixer, kPeriod + kPeriod / 2);
        const std::size_t held = mixer.cycleBudget()->used();
        QCOMPARE(held, std::size_t(kPeriod) * std::size_t(CycleStore::kBytesPerFrame));

        if (disposed)
            holder.dispose();
        else
            QVERIFY(holder.setSourceFile(fixture(u"transport.aac"_qs)));
        QCOMPARE(mixer.cycleBudget()->used(), std::size_t(0));
        const auto rest = renderFrames(mixer, 3 * kPeriod + kPeriod / 2 + 8192);
        out.insert(out.end(), rest.begin(), rest.end());
        QCOMPARE(mixer.cycleBudget()->used(), held);

        // The third pass was decoded into the store, the fourth and the fifth play from it.
        const auto pass = [&out](int n) { return out.begin() + std::ptrdiff_t(n * kPeriod + 4096) * 2; };
        constexpr std::ptrdiff_t kSamples = std::ptrdiff_t(kPeriod) * 2;
        QVERIFY(pass(4) + kSamples <= out.end());
        QVERIFY(std::equal(pass(3), pass(3) + kSamples, pass(4)));
        QVERIFY(!std::equal(pass(2), pass(2) + kSamples, pass(3)));
        for (std::ptrdiff_t i = 0; i < kSamples; ++i)
            QVERIFY2(std::fabs(pass(3)[i] - pass(2)[i]) <= 1.0f / 32768.0f, qPrintable(QString::number(i)));
    }
};

QTEST_GUILESS_MAIN(TestCycleBudget)
#include "test_cycle_budget.moc"
