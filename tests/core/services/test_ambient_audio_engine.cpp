#include "../audio/audio_fixtures.h"
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/sound_alert_service.h"
#include "core/services/sound_cache_service.h"
#include "support/test_http_server.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tavrin;

namespace {

// A layer of category "rain", where the test server publishes every sound.
EngineLayer sound(const QString& id, double volume = 1.0, double pan = 0.0, double distance = 0.0,
                  bool solo = false, bool muted = false) {
    return {.id = id,
            .categoryId = u"rain"_qs,
            .localFile = {},
            .volume = volume,
            .isMuted = muted,
            .isSolo = solo,
            .pan = pan,
            .distance = distance,
            .presence = {}};
}

// Peak of each channel over a rendered stretch of the mix.
std::pair<float, float> renderPeaks(AudioMixer& mixer, int frames) {
    std::vector<float> buffer(size_t(frames) * 2);
    mixer.render(buffer.data(), frames);
    float left = 0;
    float right = 0;
    for (int i = 0; i < frames; ++i) {
        left = std::max(left, std::abs(buffer[size_t(i) * 2]));
        right = std::max(right, std::abs(buffer[size_t(i) * 2 + 1]));
    }
    return {left, right};
}

// The level of what the mixer renders over that many frames, in dB below full scale (RMS of both sides).
double renderLevel(AudioMixer& mixer, int frames) {
    std::vector<float> buffer(size_t(frames) * 2);
    mixer.render(buffer.data(), frames);
    double sum = 0;
    for (float value : buffer)
        sum += double(value) * value;
    return 20 * std::log10(std::sqrt(sum / double(buffer.size())) + 1e-12);
}

} // namespace

class AmbientAudioEngineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_fixtures;
    QByteArray m_segment;
    TestHttpServer m_server;

    // Every sound of category "rain" is published as one segment of a steady tone.
    void publish(const QString& id, const HttpBehaviour& behaviour = {}) {
        const QString folder = u"/sounds/rain/"_qs + id;
        m_server.serve(folder + u"/playlist.m3u8"_qs, "#EXTM3U\n#EXTINF:2.0,\nseg0.ts\n#EXT-X-ENDLIST\n",
                       behaviour);
        m_server.serve(folder + u"/seg0.ts"_qs, m_segment);
    }

    struct Rig {
        QTemporaryDir cacheRoot;
        AudioMixer mixer{AudioMixer::Decoding::onRender};
        QNetworkAccessManager network;
        SoundCacheService cache;
        AmbientAudioEngine engine{&mixer, &cache};

        explicit Rig(const QUrl& base)
            : cache(&network, base.toString(), cacheRoot.path()) {}

        bool ready(const QString& id) { return engine.player(id) && !engine.isPending(id); }
    };

private Q_SLOTS:
    void initTestCase() {
        const QString ts = m_fixtures.filePath(u"tone.ts"_qs);
        QVERIFY(testing::makeFixture(u"sine=frequency=440:duration=2"_qs,
                                     {u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"mpegts"_qs}, ts));
        QFile file(ts);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_segment = file.readAll();
        QVERIFY(m_server.listen());
    }

    void effectiveVolume_data() {
        QTest::addColumn<EngineLayer>("layer");
        QTest::addColumn<bool>("anySolo");
        QTest::addColumn<bool>("isPlaying");
        QTest::addColumn<double>("master");
        QTest::addColumn<double>("expected");
        QTest::newRow("paused") << sound(u"a"_qs) << false << false << 1.0 << 0.0;
        QTest::newRow("centre") << sound(u"a"_qs) << false << true << 1.0 << 1.0;
        QTest::newRow("edge of the stage") << sound(u"a"_qs, 1.0, 1.0, 1.0) << false << true << 1.0 << 0.7;
        QTest::newRow("beyond the edge") << sound(u"a"_qs, 1.0, 1.0, 4.2) << false << true << 1.0 << 0.7;
        QTest::newRow("master and layer") << sound(u"a"_qs, 0.5) << false << true << 0.5 << 0.25;
        QTest::newRow("another is soloed") << sound(u"a"_qs) << true << true << 1.0 << 0.0;
        QTest::newRow("soloed") << sound(u"a"_qs, 0.8, 0, 0, true) << true << true << 1.0 << 0.8;
        QTest::newRow("soloed but muted")
            << sound(u"a"_qs, 0.8, 0, 0, true, true) << true << true << 1.0 << 0.0;
        QTest::newRow("master muted") << sound(u"a"_qs) << false << true << 0.0 << 0.0;
    }

    void effectiveVolume() {
        QFETCH(EngineLayer, layer);
        QFETCH(bool, anySolo);
        QFETCH(bool, isPlaying);
        QFETCH(double, master);
        QFETCH(double, expected);
        QVERIFY(qAbs(AmbientAudioEngine::calculateEffectiveVolume(layer, anySolo, isPlaying, master) -
                     expected) < 1e-9);
    }

    void pausedMixIsPreparedThenPlaysOnPlay() {
        publish(u"steady"_qs);
        Rig rig(m_server.baseUrl());
        const QList<EngineLayer> mix{sound(u"steady"_qs, 1.0, 1.0, 1.0)};
        rig.engine.syncMix(mix, false, 1.0);
        QTRY_VERIFY(rig.ready(u"steady"_qs));
        AudioPlayer* player = rig.engine.player(u"steady"_qs);
        QCOMPARE(player->state(), PlayerState::stopped);
        QCOMPARE(player->volume(), 0.0);
        QCOMPARE(renderPeaks(rig.mixer, 4800).second, 0.0f);

        rig.engine.syncMix(mix, true, 1.0);
        QCOMPARE(player->state(), PlayerState::playing);
        QVERIFY(qAbs(player->volume() - 0.7) < 1e-9);
        QCOMPARE(player->balance(), 1.0);
        renderPeaks(rig.mixer, 4800); // past the glide
        const auto [left, right] = renderPeaks(rig.mixer, 4800);
        QCOMPARE(left, 0.0f);                                        // fully right
        QVERIFY2(right > 0.05f, qPrintable(QString::number(right))); // the tone peaks at 0.125, at 70 %

        rig.engine.syncMix(mix, false, 1.0);
        QCOMPARE(player->state(), PlayerState::paused);
    }

    // The sleep timer's fade, heard around its end: the mix sinks to silence, pauses without a sound (the
    // level does not come back under the players' own glide out), and the next Play is at the level it
    // had. A fade cancelled while the mix plays comes back within a second.
    void aFadeEndsInSilenceAndPlayComesBackFull() {
        publish(u"steady"_qs);
        Rig rig(m_server.baseUrl());
        const QList<EngineLayer> mix{sound(u"steady"_qs)};
        rig.engine.syncMix(mix, true, 1.0);
        QTRY_VERIFY(rig.ready(u"steady"_qs));
        renderPeaks(rig.mixer, 9600); // past the glide
        const float full = renderPeaks(rig.mixer, 4800).first;
        QVERIFY(full > 0.05f);

        rig.engine.fadeOut(std::chrono::seconds(1));
        float last = full;
        for (int block = 0; block < 10; ++block) {
            const float peak = renderPeaks(rig.mixer, 4800).first;
            QVERIFY2(peak <= last * 1.01f, qPrintable(QString::number(block)));
            last = peak;
        }
        QVERIFY2(last < full * 0.02f, qPrintable(QString::number(last)));
        renderPeaks(rig.mixer, 4800);
        QCOMPARE(renderPeaks(rig.mixer, 4800).first, 0.0f);
        rig.engine.syncMix(mix, false, 1.0);
        rig.engine.cancelFade();
        QCOMPARE(renderPeaks(rig.mixer, 9600).first, 0.0f);
        AudioPlayer* player = rig.engine.player(u"steady"_qs);
        QCOMPARE(player->volume(), 0.0);

        rig.engine.syncMix(mix, true, 1.0);
        QCOMPARE(player->volume(), 1.0);
        renderPeaks(rig.mixer, 4800);
        // Peaks of a resampled tone differ by a percent or so from one stretch to the next.
        QVERIFY(std::fabs(renderPeaks(rig.mixer, 4800).first - full) < full * 0.03f);

        rig.engine.fadeOut(std::chrono::seconds(1));
        renderPeaks(rig.mixer, 24000);
        rig.engine.cancelFade();
        renderPeaks(rig.mixer, 48000);
        QVERIFY(std::fabs(renderPeaks(rig.mixer, 4800).first - full) < full * 0.03f);
    }

    // Variation and drift reach every layer, present and future, each on a course of its own.
    void livingLoopReachesEveryLayer() {
        Rig rig(m_server.baseUrl());
        rig.engine.syncMix({sound(u"a"_qs), sound(u"b"_qs)}, false, 1.0);
        rig.engine.setLivingLoop(true, true);
        rig.engine.syncMix({sound(u"a"_qs), sound(u"b"_qs), sound(u"c"_qs)}, false, 1.0);
        QSet<quint64> seeds;
        for (const QString& id : {u"a"_qs, u"b"_qs, u"c"_qs}) {
            const LivingLoop living = rig.engine.player(id)->livingLoop();
            QVERIFY(living.variation && living.drift);
            seeds.insert(living.seed);
        }
        QCOMPARE(seeds.size(), 3);
        rig.engine.setLivingLoop(false, true);
        QVERIFY(!rig.engine.player(u"a"_qs)->livingLoop().variation);
        QVERIFY(rig.engine.player(u"a"_qs)->livingLoop().drift);
    }

    // The transport and the levels change while the file downloads: the file starts with the latest
    // play state, volume and balance, in either order of play and pause.
    void aLateFileObeysTheLatestMix_data() {
        QTest::addColumn<bool>("playingAtCreation");
        QTest::addColumn<bool>("playingOnArrival");
        QTest::newRow("added paused, played before it arrives") << false << true;
        QTest::newRow("added playing, paused before it arrives") << true << false;
    }
    void aLateFileObeysTheLatestMix() {
        QFETCH(bool, playingAtCreation);
        QFETCH(bool, playingOnArrival);
        const QString id = playingAtCreation ? u"late-paused"_qs : u"late-played"_qs;
        publish(id, HttpBehaviour().withDelay(300));
        Rig rig(m_server.baseUrl());
        rig.engine.syncMix({sound(id, 1.0)}, playingAtCreation, 1.0);
        rig.engine.syncMix({sound(id, 0.5, -1.0)}, playingOnArrival, 0.8);
        QVERIFY(rig.engine.isPending(id));
        QTRY_VERIFY(rig.ready(id));

        AudioPlayer* player = rig.engine.player(id);
        QCOMPARE(player->state(), playingOnArrival ? PlayerState::playing : PlayerState::stopped);
        QVERIFY(qAbs(player->volume() - (playingOnArrival ? 0.4 : 0.0)) < 1e-9);
        QCOMPARE(player->balance(), -1.0);
        renderPeaks(rig.mixer, 4800); // past the glide
        const auto [left, right] = renderPeaks(rig.mixer, 4800);
        QCOMPARE(right, 0.0f);
        if (playingOnArrival)
            QVERIFY2(left > 0.03f, qPrintable(QString::number(left)));
        else
            QCOMPARE(left, 0.0f);
    }

    // An export hears what the live players play, even while paused: each audible layer's file, its gain and
    // balance, its presence and its living-loop course; muted, unsoloed and unfetchable layers are left out.
    void offlineLayersAreWhatThePlayersPlay() {
        publish(u"solo-a"_qs);
        publish(u"solo-b"_qs);
        publish(u"quiet"_qs);
        Rig rig(m_server.baseUrl());
        rig.engine.setLivingLoop(true, true);
        QList<EngineLayer> layers{sound(u"solo-a"_qs, 0.8, -0.5, 0.5, true),
                                  sound(u"solo-b"_qs, 0.6, 0.3, 0.0, true), sound(u"quiet"_qs, 1.0),
                                  sound(u"muted"_qs, 1.0, 0, 0, true, true),
                                  sound(u"absent"_qs, 1.0, 0, 0, true)};
        layers[1].presence = {.sometimes = true, .frequency = 0.7};
        rig.engine.syncMix(layers, true, 0.5);
        QTRY_VERIFY(rig.ready(u"solo-a"_qs) && rig.ready(u"solo-b"_qs));
        QTRY_VERIFY(rig.engine.unavailableIds().contains(u"absent"_qs));
        rig.engine.syncMix(layers, false, 0.5);

        QFuture<OfflineMixLayers> offline = rig.engine.offlineLayers(layers, 0.5);
        QTRY_VERIFY(offline.isFinished());
        const OfflineMixLayers mix = offline.result();
        QCOMPARE(mix.missingIds, QStringList{u"absent"_qs});
        QCOMPARE(mix.layers.size(), std::size_t(2));
        rig.engine.syncMix(layers, true, 0.5);
        for (std::size_t i = 0; i < 2; ++i) {
            const AudioPlayer* player = rig.engine.player(layers[qsizetype(i)].id);
            QVERIFY(QFileInfo(mix.layers[i].path).isFile());
            QCOMPARE(mix.layers[i].gain, player->volume());
            QCOMPARE(mix.layers[i].pan, player->balance());
            QCOMPARE(mix.layers[i].presence, player->presence());
            QCOMPARE(mix.layers[i].living, player->livingLoop());
        }
        QCOMPARE(mix.layers[0].gain, 0.8 * 0.5 * 0.85);
    }

    void soloSilencesTheOthersWithoutStoppingThem() {
        publish(u"one"_qs);
        publish(u"two"_qs);
        Rig rig(m_server.baseUrl());
        rig.engine.syncMix({sound(u"one"_qs, 1.0, 0, 0, true), sound(u"two"_qs)}, true, 1.0);
        QTRY_VERIFY(rig.ready(u"one"_qs) && rig.ready(u"two"_qs));
        QCOMPARE(rig.engine.player(u"two"_qs)->volume(), 0.0);
        QCOMPARE(rig.engine.player(u"two"_qs)->state(), PlayerState::playing);
        rig.engine.syncMix({sound(u"one"_qs), sound(u"two"_qs)}, true, 1.0);
        QCOMPARE(rig.engine.player(u"two"_qs)->volume(), 1.0);
    }

    void overlappingSyncsMakeOnePlayer() {
        publish(u"twice"_qs, HttpBehaviour().withDelay(200));
        m_server.resetCounters();
        Rig rig(m_server.baseUrl());
        const QList<EngineLayer> mix{sound(u"twice"_qs)};
        rig.engine.syncMix(mix, true, 1.0);
        rig.engine.syncMix(mix, true, 1.0);
        QCOMPARE(rig.engine.playerCount(), 1);
        QTRY_VERIFY(rig.ready(u"twice"_qs));
        QCOMPARE(m_server.requestCount(u"/sounds/rain/twice/playlist.m3u8"_qs), 1);
        QCOMPARE(rig.mixer.voiceCount(), 1);
    }

    void leavingTheMixWhileDownloadingLeavesNoPlayer() {
        publish(u"slow"_qs, HttpBehaviour().withDelay(300));
        m_server.resetCounters();
        Rig rig(m_server.baseUrl());
        rig.engine.syncMix({sound(u"slow"_qs)}, true, 1.0);
        rig.engine.syncMix({}, true, 1.0);
        QCOMPARE(rig.engine.playerCount(), 0);
        QTRY_COMPARE(m_server.requestCount(u"/sounds/rain/slow/seg0.ts"_qs), 1);
        QTest::qWait(200);
        QCOMPARE(rig.engine.playerCount(), 0);
        QTRY_COMPARE(rig.mixer.voiceCount(), 0);
    }

    // At start-up files wait for the window and the codecs: one that arrives meanwhile opens once they are
    // ready, with what the mix then asks; a layer that left meanwhile opens nothing.
    void filesArrivingBeforeTheGateWaitForIt() {
        publish(u"held"_qs);
        publish(u"dropped"_qs);
        Rig rig(m_server.baseUrl());
        QPromise<void> ready;
        ready.start();
        rig.engine.openFilesAfter(ready.future());
        rig.engine.syncMix({sound(u"held"_qs), sound(u"dropped"_qs)}, false, 1.0);
        QTRY_VERIFY(rig.ready(u"held"_qs) && rig.ready(u"dropped"_qs));
        QTest::qWait(50);
        QCOMPARE(rig.engine.player(u"held"_qs)->state(), PlayerState::stopped);
        QCOMPARE(renderPeaks(rig.mixer, 4800).second, 0.0f);

        rig.engine.syncMix({sound(u"held"_qs)}, true, 1.0);
        QCOMPARE(rig.engine.player(u"held"_qs)->state(), PlayerState::stopped);
        ready.finish();
        QTRY_COMPARE(rig.engine.player(u"held"_qs)->state(), PlayerState::playing);
        QVERIFY(!rig.engine.player(u"dropped"_qs));
        renderPeaks(rig.mixer, 4800); // past the glide
        QVERIFY(renderPeaks(rig.mixer, 4800).second > 0.05f);
    }

    // Silent and marked as such until asked for again: by Play, by re-adding it, or by a retry.
    void aFailedFetchIsMarkedAndRetriedWhenAskedFor() {
        const QString playlist = u"/sounds/rain/gone/playlist.m3u8"_qs;
        m_server.serve(playlist, {}, HttpBehaviour().withStatus(404));
        m_server.resetCounters();
        Rig rig(m_server.baseUrl());
        QSignalSpy changes(&rig.engine, &AmbientAudioEngine::unavailableChanged);
        const QList<EngineLayer> mix{sound(u"gone"_qs)};
        QTest::ignoreMessage(QtDebugMsg, "[AmbientAudioEngine] Audio file unavailable for gone");
        rig.engine.syncMix(mix, true, 1.0);
        QTRY_VERIFY(!rig.engine.isPending(u"gone"_qs));
        QCOMPARE(rig.engine.unavailableIds(), QSet<QString>{u"gone"_qs});
        QCOMPARE(changes.size(), 1);
        // Changes of volume and the like while playing do not ask again.
        rig.engine.syncMix(mix, true, 0.5);
        QCOMPARE(rig.engine.player(u"gone"_qs)->state(), PlayerState::stopped);
        QCOMPARE(m_server.requestCount(playlist), 1);

        // Pause, then Play: asked again.
        rig.engine.syncMix(mix, false, 1.0);
        QTest::ignoreMessage(QtDebugMsg, "[AmbientAudioEngine] Retrying the audio file for gone");
        QTest::ignoreMessage(QtDebugMsg, "[AmbientAudioEngine] Audio file unavailable for gone");
        rig.engine.syncMix(mix, true, 1.0);
        QVERIFY(rig.engine.unavailableIds().isEmpty());
        QTRY_COMPARE(m_server.requestCount(playlist), 2);
        QTRY_COMPARE(rig.engine.unavailableIds(), QSet<QString>{u"gone"_qs});
        QCOMPARE(changes.size(), 3);

        // Out of the mix and back: a new player, asked again; leaving clears the mark.
        rig.engine.syncMix({}, true, 1.0);
        QVERIFY(rig.engine.unavailableIds().isEmpty());
        QCOMPARE(changes.size(), 4);
        QTest::ignoreMessage(QtDebugMsg, "[AmbientAudioEngine] Audio file unavailable for gone");
        rig.engine.syncMix(mix, true, 1.0);
        QTRY_COMPARE(m_server.requestCount(playlist), 3);
        QTRY_VERIFY(!rig.engine.isPending(u"gone"_qs));

        // The server is back: a retry makes it heard; a retry of a sound that is there asks nothing.
        publish(u"gone"_qs);
        QTest::ignoreMessage(QtDebugMsg, "[AmbientAudioEngine] Retrying the audio file for gone");
        rig.engine.retry(u"gone"_qs);
        QTRY_COMPARE(rig.engine.player(u"gone"_qs)->state(), PlayerState::playing);
        QVERIFY(rig.engine.unavailableIds().isEmpty());
        rig.engine.retry(u"gone"_qs);
        rig.engine.syncMix(mix, false, 1.0);
        rig.engine.syncMix(mix, true, 1.0);
        QCOMPARE(m_server.requestCount(playlist), 4);
    }

    void disposeReleasesEveryPlayer() {
        publish(u"kept"_qs);
        Rig rig(m_server.baseUrl());
        rig.engine.syncMix({sound(u"kept"_qs)}, true, 1.0);
        QTRY_VERIFY(rig.ready(u"kept"_qs));
        rig.engine.dispose();
        QCOMPARE(rig.engine.playerCount(), 0);
        QTRY_COMPARE(rig.mixer.voiceCount(), 0);
        rig.engine.syncMix({sound(u"kept"_qs)}, true, 1.0); // usable again
        QTRY_VERIFY(rig.ready(u"kept"_qs));
    }

    void alarmBytes() {
        const QByteArray wav = SoundAlertService::generateAlarmWav();
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(44100));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), quint32(88200));
        const auto dataSize = qFromLittleEndian<quint32>(wav.constData() + 40);
        QCOMPARE(dataSize, quint32(10 * 44100 * 2)); // exactly ten seconds
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), 36 + dataSize);
        QCOMPARE(wav.size(), qsizetype(44 + dataSize));

        auto sample = [&wav](int index) {
            return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * index);
        };
        QCOMPARE(sample(0), qint16(0));          // fade-in starts from silence
        QCOMPARE(sample(5292 + 100), qint16(0)); // the pause after the first beep
        int peak = 0;
        for (int i = 0; i < 44100; ++i)
            peak = std::max(peak, std::abs(int(sample(i))));
        // The chime's amplitude caps it, ten dB below the level it rises to.
        QVERIFY(peak > 0.02 * 32767 && peak <= 0.85 * 0.11 / std::sqrt(10.0) * 32767);
        // Every cycle is one second; the chime of the last three cycles is higher.
        // Once risen, every cycle is the same second.
        QCOMPARE(sample(6 * 44100 + 1000), sample(5 * 44100 + 1000));
        QVERIFY(std::abs(sample(44100 + 1000)) < std::abs(sample(5 * 44100 + 1000)));
        QVERIFY(sample(7 * 44100 + 3 * 7938 + 2000) != sample(5 * 44100 + 3 * 7938 + 2000));
    }

    // The alarm, rendered as it is heard: its first second well below the mix's usual level (about -30
    // dBFS), rising to about that level, never a shock above it.
    void alarmRisesToTheMixLevel() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        SoundAlertService alert(&mixer);
        alert.playTimerAlarm();
        QList<double> seconds;
        for (int second = 0; second < 10; ++second)
            seconds.append(renderLevel(mixer, 48000));
        qInfo() << "alarm level per second, dBFS:" << seconds;
        QVERIFY2(seconds.first() < -36, qPrintable(QString::number(seconds.first())));
        for (int second = 1; second < 10; ++second)
            QVERIFY(seconds.at(second) >= seconds.at(second - 1) - 0.5);
        QVERIFY2(seconds.last() > -34 && seconds.last() < -27, qPrintable(QString::number(seconds.last())));
    }

    void alarmRestartsAndStops() {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        SoundAlertService alert(&mixer);
        alert.stopAlarm(); // nothing to stop yet
        alert.playTimerAlarm();
        AudioPlayer* player = alert.alarmPlayer();
        QCOMPARE(player->playerId(), u"tavrin_timer_alert"_qs);
        QCOMPARE(player->state(), PlayerState::playing);
        QCOMPARE(player->volume(), 1.0);
        QVERIFY(renderPeaks(mixer, 9600).first > 0.01f);
        alert.playTimerAlarm();
        QCOMPARE(alert.alarmPlayer(), player);
        QCOMPARE(player->state(), PlayerState::playing);
        alert.stopAlarm();
        QCOMPARE(player->state(), PlayerState::stopped);
        renderPeaks(mixer, 512); // what the rate converter and the master bus still held
        QCOMPARE(renderPeaks(mixer, 4800).first, 0.0f);
    }
};

QTEST_GUILESS_MAIN(AmbientAudioEngineTest)
#include "test_ambient_audio_engine.moc"
