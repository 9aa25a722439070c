/*
 * Runs HomeViewModel against the real audio engine, alert service and media bridge, with recording
 * fakes at the desktop edges and a TickSource whose ticks the tests emit one at a time. Each test
 * builds its own Fixture, so settings, players and notifications start fresh every time. The tests
 * cover the starting preset; how layer, solo, mute, master and position become each player's
 * volume and balance; catalogue filters and favourites; manifest loading; presets and saved mixes;
 * the media buttons; and timers that count down, notify, ring the alarm and pause playback.
 */
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/platform/desktop_notifier.h"
#include "core/platform/media_controls.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/sound_alert_service.h"
#include "core/services/sound_cache_service.h"
#include "features/home/view_models/home_view_model.h"
#include "features/home/view_models/tick_source.h"
#include "support/test_http_server.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace std::chrono_literals;

namespace {

// The desktop side of the media controls: records what it is shown, and its buttons can be pressed.
class RecordingMediaControls : public MediaControls {
public:
    // Keeps only the last state the media service pushed, so tests read the shown title, artist
    // and playing flag.
    void updateState(bool isPlaying, const QString& title, const QString& artist) override {
        lastPlaying = isPlaying;
        lastTitle = title;
        lastArtist = artist;
    }
    bool lastPlaying = false;
    QString lastTitle;
    QString lastArtist;
};

class RecordingNotifier : public DesktopNotifier {
public:
    // Setup always succeeds, and each notification shown is appended, so tests can count them and
    // read them in order.
    bool setUp(const QString&, QString*) override { return true; }
    void show(DesktopNotification notification, FailureHandler) override { shown.append(notification); }
    QList<DesktopNotification> shown;
};

// One view model over the real engine, alarm and media bridge. No endpoint answers, so sounds stay
// silent; the tick is driven by hand.
struct Fixture {
    // Members are built in declaration order: the directory exists before settings and the cache
    // use its path, and the mixer and cache exist before the engine.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat};
    AudioMixer mixer{AudioMixer::Decoding::onRender};
    QNetworkAccessManager network;
    SoundCacheService cache{&network, u"http://127.0.0.1:9"_qs, dir.path()};
    AmbientAudioEngine engine{&mixer, &cache};
    // These raw pointers are kept after ownership moves into the services; they remain valid while
    // the owning service member lives.
    RecordingMediaControls* controls = new RecordingMediaControls;
    MediaNotificationService media{std::unique_ptr<MediaControls>(controls)};
    SoundAlertService alert{&mixer};
    RecordingNotifier* notifier = new RecordingNotifier;
    AppNotificationService notifications{std::unique_ptr<DesktopNotifier>(notifier)};
    TickSource tick{24h};
    // Created last, in the constructor body; as the last member it is also destroyed before the
    // services it uses.
    std::unique_ptr<HomeViewModel> vm;

    explicit Fixture(QNetworkAccessManager* manifestNetwork = nullptr, const QString& baseUrl = {},
                     const QStringList& favourites = {}) {
        // Favourites are written to settings before construction, so the view model finds them at
        // start.
        if (!favourites.isEmpty())
            settings.setValue(HomeViewModel::kFavoritesKey, favourites);
        // Notifications are initialised before the view model is built on top of them.
        notifications.initialize();
        vm = std::make_unique<HomeViewModel>(HomeViewModel::Services{&engine, &media, &alert, &notifications,
                                                                     &settings, manifestNetwork, baseUrl},
                                             &tick);
    }

    // Emits ticked by hand; each emission is one second of every running timer.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            Q_EMIT tick.ticked();
    }

    // -1 signals an unknown id, a value no real volume takes.
    double volumeOf(const QString& id) const {
        for (const SoundBiomeItem& b : vm->biomes()) {
            if (b.id() == id)
                return b.volume();
        }
        return -1;
    }

    const SoundBiomeItem* find(const QString& id) const {
        for (const SoundBiomeItem& b : vm->biomes()) {
            if (b.id() == id)
                return &b;
        }
        return nullptr;
    }

    QStringList activeIds() const {
        QStringList ids;
        for (const SoundBiomeItem& b : vm->activeBiomes())
            ids << b.id();
        return ids;
    }

    // Ringing means an alarm player exists and is in the playing state.
    bool alarmRinging() const {
        return alert.alarmPlayer() && alert.alarmPlayer()->state() == PlayerState::playing;
    }
};

} // namespace

class HomeViewModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The starting state is the rainy-cabin preset at master 0.75, paused, with one player per
    // active layer already created. The media bridge shows the preset name, with the layer labels
    // joined by bullets as the artist.
    void startsPausedWithRainyCabin() {
        Fixture f;
        QVERIFY(!f.vm->isPlaying());
        QCOMPARE(f.vm->activePresetId(), u"rainy-cabin"_qs);
        QCOMPARE(f.activeIds(), (QStringList{u"birds"_qs, u"campfire"_qs, u"rain-on-window"_qs}));
        QCOMPARE(f.volumeOf(u"campfire"_qs), 0.65);
        QCOMPARE(f.volumeOf(u"rain-on-window"_qs), 0.7);
        QCOMPARE(f.volumeOf(u"birds"_qs), 0.4);
        QCOMPARE(f.vm->masterVolume(), 0.75);
        QCOMPARE(f.engine.playerCount(), 3);
        QCOMPARE(f.controls->lastTitle, u"Rainy Cabin"_qs);
        QCOMPARE(f.controls->lastArtist, u"Birds • Campfire • Rain On Window"_qs);
        QVERIFY(!f.controls->lastPlaying);
    }

    void activatingWhilePausedStartsPlayback() {
        Fixture f;
        QSignalSpy changed(f.vm.get(), &HomeViewModel::changed);
        // Activating a layer while paused starts playback, drops the preset id and emits a single
        // changed.
        f.vm->toggleBiomeActive(u"thunder"_qs);
        QVERIFY(f.vm->isPlaying());
        QVERIFY(f.vm->activePresetId().isEmpty());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.engine.playerCount(), 4);
        // The first active sound in catalogue order names the mix.
        QCOMPARE(f.controls->lastTitle, u"Birds Mix"_qs);
        QVERIFY(f.controls->lastPlaying);

        // With every layer removed, isPlaying stays true, yet the media bridge shows the idle
        // title and not playing, and every player is released.
        for (const QString& id : f.activeIds())
            f.vm->toggleBiomeActive(id, false);
        QVERIFY(f.vm->isPlaying());
        QCOMPARE(f.controls->lastTitle, u"Tavrin Sanctuary"_qs);
        QCOMPARE(f.controls->lastArtist, u"Silence & Focus"_qs);
        QVERIFY(!f.controls->lastPlaying);
        QCOMPARE(f.engine.playerCount(), 0);
    }

    // What the engine is handed: layer volume, master, distance and place of each active sound; an
    // inactive soloed sound silences nothing.
    void theEngineHearsEveryLayersPlaceAndLevel() {
        Fixture f;
        f.vm->togglePlayPause();
        f.vm->updateBiomePosition(u"campfire"_qs, 1.0, 0.0);
        // Thunder is not active, so its solo leaves campfire and birds audible.
        f.vm->toggleBiomeSolo(u"thunder"_qs);
        AudioPlayer* campfire = f.engine.player(u"campfire"_qs);
        QVERIFY(campfire);
        // Volume is layer × master × distance factor. Campfire at (1, 0) is at distance 1, so the
        // factor is 1 − 0.3 = 0.7, giving 0.65 × 0.75 × 0.7.
        QVERIFY(qAbs(campfire->volume() - 0.65 * 0.75 * 0.7) < 1e-9);
        QCOMPARE(campfire->balance(), 1.0);
        QVERIFY(qAbs(f.engine.player(u"birds"_qs)->volume() -
                     0.4 * 0.75 * (1.0 - 0.3 * f.find(u"birds"_qs)->distanceFromCenter())) < 1e-9);

        // Soloing an active layer silences every layer that is not soloed.
        f.vm->toggleBiomeSolo(u"birds"_qs);
        QCOMPARE(campfire->volume(), 0.0);
        // Master mute sends 0 even to the soloed layer.
        f.vm->toggleMasterMute();
        QCOMPARE(f.engine.player(u"birds"_qs)->volume(), 0.0);
    }

    // Each mutator looks the id up first. An absent id changes nothing: no changed signal, no
    // dropped preset, no favourite saved.
    void unknownIdsDoNothing() {
        Fixture f;
        QSignalSpy changed(f.vm.get(), &HomeViewModel::changed);
        f.vm->toggleBiomeActive(u"nope"_qs);
        f.vm->toggleBiomeSolo(u"nope"_qs);
        f.vm->toggleBiomeMute(u"nope"_qs);
        f.vm->toggleBiomeFavorite(u"nope"_qs, true);
        f.vm->setBiomeVolume(u"nope"_qs, 0.3);
        f.vm->updateBiomePosition(u"nope"_qs, 0.1, 0.1);
        f.vm->setBiomePan(u"nope"_qs, 0.1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.vm->activePresetId(), u"rainy-cabin"_qs);
        QVERIFY(f.vm->favoriteIds().isEmpty());
    }

    // A volume above 1 is clamped to 1, setting a volume unmutes the layer, and the preset stays
    // active.
    void volumeClampsAndUnmutes() {
        Fixture f;
        f.vm->toggleBiomeMute(u"birds"_qs);
        QVERIFY(f.find(u"birds"_qs)->isMuted());
        f.vm->setBiomeVolume(u"birds"_qs, 1.4);
        QCOMPARE(f.volumeOf(u"birds"_qs), 1.0);
        QVERIFY(!f.find(u"birds"_qs)->isMuted());
        QCOMPARE(f.vm->activePresetId(), u"rainy-cabin"_qs);
    }

    void soloAndPan() {
        Fixture f;
        f.vm->togglePlayPause();
        f.vm->toggleBiomeSolo(u"birds"_qs);
        // setBiomePan clamps 1.7 to 1 and moves the layer to (1, -0.5).
        f.vm->setBiomePan(u"birds"_qs, 1.7);
        QVERIFY(f.find(u"birds"_qs)->isSolo());
        QCOMPARE(f.find(u"birds"_qs)->position(), QPointF(1.0, -0.5));
        f.vm->updateBiomePosition(u"birds"_qs, 2.0, 0);
        QCOMPARE(f.find(u"birds"_qs)->position(), QPointF(2.0, 0)); // stored unclamped
        // A position beyond the edge still gives a pan clamped to 1.
        QCOMPARE(f.find(u"birds"_qs)->calculatedPan(), 1.0);
    }

    // A master of 0 counts as muted, and unmuting from there restores the default 0.75; muting
    // from 0.4 remembers 0.4.
    void masterMuteRemembersTheVolume() {
        Fixture f;
        f.vm->setMasterVolume(0);
        QVERIFY(f.vm->isMasterMuted());
        f.vm->toggleMasterMute();
        QVERIFY(!f.vm->isMasterMuted());
        QCOMPARE(f.vm->masterVolume(), 0.75);

        f.vm->setMasterVolume(0.4);
        f.vm->toggleMasterMute();
        QVERIFY(f.vm->isMasterMuted());
        QCOMPARE(f.vm->masterVolume(), 0.0);
        f.vm->toggleMasterMute();
        QCOMPARE(f.vm->masterVolume(), 0.4);
        QVERIFY(!f.vm->isMasterMuted());
    }

    // Selecting the current category again clears the selection, back to all 89 sounds, and
    // favourites sort first in both views. The model tester checks the filtered model's signals
    // along the way.
    void categoryFilterAndFavouritesFirst() {
        Fixture f;
        QAbstractItemModelTester tester(f.vm->filteredBiomesModel());
        f.vm->selectCategory(u"rain"_qs);
        QCOMPARE(f.vm->filteredBiomes().size(), 8);
        f.vm->toggleBiomeFavorite(u"thunder"_qs, true);
        QCOMPARE(f.vm->filteredBiomes().constFirst().id(), u"thunder"_qs);
        QCOMPARE(f.vm->filteredBiomes().at(1).id(), u"heavy-rain"_qs);
        f.vm->selectCategory(u"rain"_qs);
        QVERIFY(f.vm->selectedCategoryId().isEmpty());
        QCOMPARE(f.vm->filteredBiomes().size(), 89);
        QCOMPARE(f.vm->filteredBiomes().constFirst().id(), u"thunder"_qs);
    }

    // A volume edit reaches the list model as one dataChanged for that row, never as a reset.
    void aVolumeChangeTouchesOneRow() {
        Fixture f;
        QSignalSpy rows(f.vm->biomesModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy resets(f.vm->biomesModel(), &QAbstractItemModel::modelReset);
        f.vm->setBiomeVolume(u"owl"_qs, 0.2);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(rows.count(), 1);
        const QModelIndex index = rows.at(0).at(0).value<QModelIndex>();
        QCOMPARE(index.data(BiomeListModel::IdRole).toString(), u"owl"_qs);
        QCOMPARE(index.data(BiomeListModel::VolumeRole).toDouble(), 0.2);
    }

    // Favourites are saved in the order they were added, minus removals; a restarted view model
    // reads them back from settings alone.
    void favouritesPersistInInsertionOrder() {
        Fixture f;
        f.vm->toggleBiomeFavorite(u"owl"_qs, true);
        f.vm->toggleBiomeFavorite(u"cafe"_qs, true);
        f.vm->toggleBiomeFavorite(u"beehive"_qs, true);
        f.vm->toggleBiomeFavorite(u"cafe"_qs, false);
        QCOMPARE(f.settings.value(HomeViewModel::kFavoritesKey).toStringList(),
                 (QStringList{u"owl"_qs, u"beehive"_qs}));

        // Every service except settings is null here, and no tick source is passed.
        HomeViewModel restarted({nullptr, nullptr, nullptr, nullptr, &f.settings, nullptr, {}});
        QCOMPARE(restarted.favoriteIds(), (QStringList{u"owl"_qs, u"beehive"_qs}));
        QCOMPARE(restarted.filteredBiomes().at(0).id(), u"beehive"_qs); // catalogue order among favourites
        QCOMPARE(restarted.filteredBiomes().at(1).id(), u"owl"_qs);
    }

    // The manifest replaces the catalogue; live state and favourites carry over, whichever came first.
    void manifestKeepsLiveStateAndFavourites() {
        TestHttpServer server;
        QVERIFY(server.listen());
        // The 100 ms delay lets the edits below happen before the manifest arrives.
        server.serve(u"/sounds-manifest.json"_qs,
                     R"({"animals":[{"id":"birds"},{"id":"owl"}],"rain":[{"id":"thunder"},{"id":"hail"}]})",
                     HttpBehaviour().withDelay(100));
        QNetworkAccessManager network;
        // owl is preloaded as a favourite through settings, while thunder becomes one by hand
        // before the manifest lands.
        Fixture f(&network, server.baseUrl().toString(), {u"owl"_qs});
        f.vm->setBiomeVolume(u"birds"_qs, 0.9);
        f.vm->toggleBiomeFavorite(u"thunder"_qs, true);
        // QTRY waits for the manifest; its four entries replace the built-in catalogue.
        QTRY_COMPARE(f.vm->biomes().size(), 4);
        QCOMPARE(f.find(u"birds"_qs)->volume(), 0.9);
        QVERIFY(f.find(u"birds"_qs)->isActive());
        QVERIFY(f.find(u"owl"_qs)->isFavorite());
        QVERIFY(f.find(u"thunder"_qs)->isFavorite());
        QVERIFY(!f.find(u"hail"_qs)->isActive());
        // A sound new to the catalogue gets a description generated from its id.
        QCOMPARE(f.find(u"hail"_qs)->description(), u"hail ambient soundscape"_qs);
        QCOMPARE(f.activeIds(), QStringList{u"birds"_qs}); // campfire and rain on window left the catalogue
        QCOMPARE(f.engine.playerCount(), 1);
        QCOMPARE(f.vm->biomesModel()->rowCount(), 4);
    }

    // Twenty rounds sample the random ranges: 2 to 4 layers, volume 0.35 to 0.85, distance 0.2 to
    // 0.8 from the centre, none muted or soloed. Each round first zeroes master, to show that
    // randomizeMix restores 0.75.
    void randomizeMix() {
        Fixture f;
        for (int round = 0; round < 20; ++round) {
            f.vm->setMasterVolume(0);
            f.vm->randomizeMix();
            QVERIFY(f.vm->isPlaying());
            QVERIFY(f.vm->activePresetId().isEmpty());
            QCOMPARE(f.vm->masterVolume(), 0.75);
            const QList<SoundBiomeItem> active = f.vm->activeBiomes();
            QVERIFY2(active.size() >= 2 && active.size() <= 4, qPrintable(QString::number(active.size())));
            for (const SoundBiomeItem& b : active) {
                QVERIFY(b.volume() >= 0.35 - 1e-9 && b.volume() <= 0.85 + 1e-9);
                const double distance = std::hypot(b.position().x(), b.position().y());
                QVERIFY(distance >= 0.2 - 1e-9 && distance <= 0.8 + 1e-9);
                QVERIFY(!b.isMuted() && !b.isSolo());
            }
        }
    }

    void presetsAndSavedMixes() {
        Fixture f;
        f.vm->setMasterVolume(0);
        // Applying a preset starts playback and brings master back to 0.75 after it was zeroed.
        f.vm->applyPreset(u"ocean-drift"_qs);
        QCOMPARE(f.activeIds(), (QStringList{u"seagulls"_qs, u"waves"_qs, u"wind"_qs}));
        QCOMPARE(f.vm->activeBiomeCount(), 3);
        QVERIFY(f.vm->isPlaying());
        QCOMPARE(f.vm->masterVolume(), 0.75);
        QCOMPARE(f.volumeOf(u"seagulls"_qs), 0.35);
        QCOMPARE(f.controls->lastTitle, u"Ocean Drift"_qs);

        f.vm->setBiomeVolume(u"waves"_qs, 0.1);
        f.vm->setBiomePan(u"waves"_qs, 0.9);
        // resetMix restores the preset's own volumes and centres x; owl, which is not in the
        // preset, gets 0.5.
        f.vm->resetMix();
        QCOMPARE(f.volumeOf(u"waves"_qs), 0.65);
        QCOMPARE(f.find(u"waves"_qs)->position().x(), 0.0);
        QCOMPARE(f.volumeOf(u"owl"_qs), 0.5);

        // Arguments are the active ids, the mix id, positions by id and volumes by id.
        f.vm->loadPlaylistItem({u"owl"_qs, u"cafe"_qs}, u"custom-1"_qs, {{u"owl"_qs, QPointF(0.1, 0.2)}},
                               {{u"cafe"_qs, 0.9}});
        QCOMPARE(f.vm->activeBiomeCount(), 2);
        QCOMPARE(f.find(u"owl"_qs)->position(), QPointF(0.1, 0.2));
        QCOMPARE(f.volumeOf(u"cafe"_qs), 0.9);
        QCOMPARE(f.controls->lastTitle, u"Owl Mix"_qs); // catalogue order: animals first
        // A saved mix is no built-in preset: a reset falls back to 0.5 everywhere.
        f.vm->resetMix();
        QCOMPARE(f.volumeOf(u"cafe"_qs), 0.5);
        QCOMPARE(f.volumeOf(u"owl"_qs), 0.5);
        QCOMPARE(f.vm->activePresetId(), u"custom-1"_qs);

        // Clearing empties the mix and stops playback.
        f.vm->clearActiveMix();
        QCOMPARE(f.vm->activeBiomeCount(), 0);
        QVERIFY(!f.vm->isPlaying());
        QCOMPARE(f.find(u"owl"_qs)->position(),
                 QPointF(0.0, 0.2)); // the reset centred it; a clear keeps places
    }

    // Play while already playing keeps playing, and stop clears the mix rather than only pausing
    // it.
    void mediaButtonsDriveTheTransport() {
        Fixture f;
        Q_EMIT f.controls->playRequested();
        QVERIFY(f.vm->isPlaying());
        Q_EMIT f.controls->playRequested();
        QVERIFY(f.vm->isPlaying());
        Q_EMIT f.controls->pauseRequested();
        QVERIFY(!f.vm->isPlaying());
        Q_EMIT f.controls->stopRequested();
        QCOMPARE(f.vm->activeBiomeCount(), 0);
    }

    // Hours appear only when needed: 3725 = 1 h 2 min 5 s gives 01:02:05, while 59 gives 00:59.
    void timerFormatting_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("hours") << 3725 << u"01:02:05"_qs;
        QTest::newRow("under a minute") << 59 << u"00:59"_qs;
        QTest::newRow("zero") << 0 << u"00:00"_qs;
        QTest::newRow("minutes") << 25 * 60 << u"25:00"_qs;
    }

    void timerFormatting() {
        QFETCH(int, seconds);
        QFETCH(QString, formatted);
        Fixture f;
        f.vm->startCustomCountdown(seconds);
        QCOMPARE(f.vm->timerFormatted(), formatted);
        // The sleep text reads Timer for a zero-length timer and otherwise matches the main
        // format.
        QCOMPARE(f.vm->sleepTimerFormatted(), seconds < 1 ? u"Timer"_qs : formatted);
    }

    // A 3 s sleep timer reaches 00:00 after three ticks but stays active. The fourth tick ends it,
    // pauses playback, sends one notification and rings the alarm.
    void sleepTimerEndsAfterItsDurationPlusOne() {
        Fixture f;
        f.vm->togglePlayPause();
        f.vm->startSleepTimer(3);
        QCOMPARE(f.vm->activeTimerTitle(), u"Sleep Timer"_qs);
        QCOMPARE(f.vm->activeTimerSubtitle(), u"00:03 remaining"_qs);
        // Progress starts at 1.0, the whole time still left.
        QCOMPARE(f.vm->timerProgress(), 1.0);
        f.ticks(3);
        QCOMPARE(f.vm->timerFormatted(), u"00:00"_qs);
        QVERIFY(f.vm->isPlaying());
        QVERIFY(f.vm->isTimerActive());
        f.ticks(1);
        QVERIFY(!f.vm->isPlaying());
        QVERIFY(!f.vm->isTimerActive());
        QCOMPARE(f.vm->activeTimerSubtitle(), u"Off (Tap to set)"_qs);
        QCOMPARE(f.notifier->shown.size(), 1);
        QCOMPARE(f.notifier->shown[0].title, u"Sleep Timer Finished"_qs);
        QCOMPARE(f.notifier->shown[0].body, u"Ambient playback has been paused."_qs);
        QVERIFY(f.alarmRinging()); // rings on after the timer is gone
        QVERIFY(!f.controls->lastPlaying);
    }

    // Starting a countdown replaces the sleep timer, so its 1 s end never fires. Five ticks later
    // playback continues, nothing is notified, and 600 − 5 = 595 seconds remain.
    void replacingATimerSkipsItsEndAction() {
        Fixture f;
        f.vm->togglePlayPause();
        f.vm->startSleepTimer(1);
        f.vm->startPredefinedCountdown(600);
        QCOMPARE(f.vm->activeTimerTitle(), u"Predefined Countdown"_qs);
        f.ticks(5);
        QVERIFY(f.vm->isPlaying());
        QVERIFY(f.notifier->shown.isEmpty());
        QCOMPARE(f.vm->timerRemainingSeconds(), 595);
    }

    // A zero-length countdown ends on the first tick. Starting another timer stops the ringing
    // alarm, and clearTimer resets the total to 0.
    void countdownsNotifyAndClearByHandSilences() {
        Fixture f;
        f.vm->startCustomCountdown(0);
        f.ticks(1);
        QCOMPARE(f.notifier->shown.constLast().body, u"Your custom countdown timer has completed."_qs);
        QVERIFY(f.alarmRinging());
        f.vm->startPredefinedCountdown(60);
        QVERIFY(!f.alarmRinging());
        f.vm->clearTimer();
        QVERIFY(!f.vm->isTimerActive());
        QCOMPARE(f.vm->timerTotalSeconds(), 0);
    }

    void pomodoroRunsItsPhases() {
        Fixture f;
        // With 25-minute focus and four rounds, the subtitle names the phase, the round and the
        // time left.
        f.vm->startPomodoro(25 * 60, 5 * 60, 15 * 60, 4);
        QCOMPARE(f.vm->activeTimerSubtitle(), u"Focus (Round 1/4) • 25:00 remaining"_qs);

        Fixture g;
        g.vm->startPomodoro(2, 1, 3, 1);
        // The 2 s focus ends on the third tick, the same duration-plus-one rule as the sleep
        // timer. With one round, it moves straight to the 3 s long break.
        g.ticks(3);
        QCOMPARE(g.vm->pomodoroPhase(), PomodoroPhase::longBreak);
        QCOMPARE(g.notifier->shown.constLast().body,
                 u"Awesome work! Time for a well-deserved long break."_qs);
        QVERIFY(g.alarmRinging()); // the next phase's start leaves the alarm alone
        QCOMPARE(g.vm->timerRemainingSeconds(), 3);
        // Four ticks end the 3 s long break and the whole pomodoro, with a second notification.
        g.ticks(4);
        QVERIFY(!g.vm->isTimerActive());
        QCOMPARE(g.notifier->shown.size(), 2);
        QCOMPARE(g.notifier->shown.constLast().title, u"Pomodoro Complete!"_qs);

        Fixture h;
        h.vm->startPomodoro(1, 1, 1, 2);
        // With 1 s phases, each phase lasts two ticks: focus, then short break, then round 2's
        // focus.
        h.ticks(2);
        QCOMPARE(h.vm->pomodoroPhase(), PomodoroPhase::shortBreak);
        h.ticks(2);
        QCOMPARE(h.vm->pomodoroPhase(), PomodoroPhase::focus);
        QCOMPARE(h.vm->pomodoroCurrentRound(), 2);
        QCOMPARE(h.notifier->shown.constLast().body,
                 u"Ready to dive back into focus? Round 2 starts now."_qs);
        // Clearing and starting again resets the round to 1 and the phase to focus.
        h.vm->clearTimer();
        h.vm->startPomodoro(1, 1, 1, 2);
        QCOMPARE(h.vm->pomodoroCurrentRound(), 1);
        QCOMPARE(h.vm->pomodoroPhase(), PomodoroPhase::focus);
    }

    // dispose stops the ringing alarm and releases every player.
    void disposeSilencesAndReleases() {
        Fixture f;
        f.vm->startCustomCountdown(0);
        f.ticks(1);
        QVERIFY(f.alarmRinging());
        f.vm->dispose();
        QVERIFY(!f.alarmRinging());
        QCOMPARE(f.engine.playerCount(), 0);
    }
};

QTEST_MAIN(HomeViewModelTest)
#include "test_home_view_model.moc"
