/*
 * Exercises HomeViewModel, which sits between the sound catalogue, the engine that plays it and
 * the desktop's media controls. Fixture wires the real AmbientAudioEngine, alarm and notification
 * services against a cache that gets no answers. FakeFixture swaps in FakeMixEngine to read
 * exactly what is synced, faded and retried. OwnFixture adds an OwnSoundLibrary filled with
 * generated tones. Timers move only when a test emits TickSource::ticked, so sleep timers and
 * countdowns run step by step, and each test checks notified properties, model row signals, media
 * titles and engine state after an action.
 */
#include "core/audio/audio_fixtures.h"
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/platform/media_controls.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/own_sound_library.h"
#include "core/services/sound_alert_service.h"
#include "core/services/sound_cache_service.h"
#include "fake_mix_engine.h"
#include "mix/home_view_model.h"
#include "mix/tick_source.h"
#include "support/log_capture.h"
#include "support/test_http_server.h"
#include "view_model_spies.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::testing;
using namespace std::chrono_literals;

namespace {

// The desktop side of the media controls: records what it is shown, and its buttons can be pressed.
class RecordingMediaControls : public MediaControls {
public:
    // Keeps only the latest call, so tests read what the desktop shows at that moment.
    void updateState(bool isPlaying, const QString& title, const QString& artist) override {
        lastPlaying = isPlaying;
        lastTitle = title;
        lastArtist = artist;
    }
    void updateVolume(double volume) override { lastVolume = volume; }
    bool lastPlaying = false;
    // Starts at -1 so that a test can tell "never told" apart from a real level of 0.
    double lastVolume = -1;
    QString lastTitle;
    QString lastArtist;
};

// One view model over the real engine, alarm and media bridge. No endpoint answers, so sounds stay
// silent; the tick is driven by hand.
struct Fixture {
    // Declared first because settings and cache use its path; members are built in declaration
    // order, so moving it down would hand them an unbuilt directory.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat};
    AudioMixer mixer{AudioMixer::Decoding::onRender};
    QNetworkAccessManager network;
    SoundCacheService cache{&network, u"http://127.0.0.1:9"_qs, dir.path()};
    AmbientAudioEngine engine{&mixer, &cache};
    // Ownership passes to media through the unique_ptr on the next line; this raw pointer stays
    // usable for as long as media lives.
    RecordingMediaControls* controls = new RecordingMediaControls;
    MediaNotificationService media{std::unique_ptr<MediaControls>(controls)};
    SoundAlertService alert{&mixer};
    RecordingNotifier* notifier = new RecordingNotifier;
    AppNotificationService notifications{std::unique_ptr<DesktopNotifier>(notifier)};
    TickSource tick{24h};
    std::unique_ptr<HomeViewModel> vm;

    // Favourites, when given, are written to the settings before the view model exists, so it
    // starts with them as if from an earlier run.
    explicit Fixture(QNetworkAccessManager* manifestNetwork = nullptr, const QString& baseUrl = {},
                     const QStringList& favourites = {}) {
        if (!favourites.isEmpty())
            settings.setValue(FavoritesStore::kKey, favourites);
        // Initialised before the view model is built around it.
        notifications.initialize();
        vm = std::make_unique<HomeViewModel>(HomeViewModel::Services{&engine, &media, &alert, &notifications,
                                                                     &settings, manifestNetwork, baseUrl},
                                             &tick);
    }

    // Each emit is one step of the timers: startSleepTimer(2) is still playing after two ticks and
    // ends on the third.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            Q_EMIT tick.ticked();
    }

    // Returns -1 for an id not in the catalogue, a value no real volume in 0..1 can take.
    double volumeOf(const QString& id) const {
        for (const SoundBiomeItem& b : vm->biomes()) {
            if (b.id() == id)
                return b.volume();
        }
        return -1;
    }

    // Returns nullptr when the id is absent, so tests can also check that a sound has left the
    // catalogue.
    const SoundBiomeItem* find(const QString& id) const {
        for (const SoundBiomeItem& b : vm->biomes()) {
            if (b.id() == id)
                return &b;
        }
        return nullptr;
    }

    // Ids in the order activeBiomes gives them; the tests expect catalogue order there.
    QStringList activeIds() const {
        QStringList ids;
        for (const SoundBiomeItem& b : vm->activeBiomes())
            ids << b.id();
        return ids;
    }

    bool alarmRinging() const {
        // Counts as ringing only when the alert has made an alarm player and that player is
        // playing.
        return alert.alarmPlayer() && alert.alarmPlayer()->state() == PlayerState::playing;
    }
};

// One view model over a fake engine: what it asks of the sound output, and how it shows what it hears back.
struct FakeFixture {
    // Declared before vm, so the fake exists when the view model is built and is destroyed after
    // it.
    FakeMixEngine engine;
    RecordingMediaControls* controls = new RecordingMediaControls;
    MediaNotificationService media{std::unique_ptr<MediaControls>(controls)};
    TickSource tick{24h};
    HomeViewModel vm{[this] {
                         // Only the engine and media are set; every other service stays at its
                         // default, so nothing is read from or written to settings.
                         HomeViewModel::Services services;
                         services.engine = &engine;
                         services.media = &media;
                         return services;
                     }(),
                     &tick};

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            Q_EMIT tick.ticked();
    }

    QStringList syncedIds() const {
        QStringList ids;
        // Reads the latest sync, so at least one must be recorded; the view model syncs during
        // construction, so a fresh fixture already has one.
        for (const EngineLayer& layer : engine.syncs.constLast().layers)
            ids << layer.id;
        return ids;
    }
};

// The row's value of a role, for the sound of that id.
QVariant roleOf(const QAbstractItemModel* model, const QString& id, int role) {
    // Linear scan over rows; when no row has that id the result is an invalid QVariant, which
    // toBool reads as false.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(SoundListModel::IdRole).toString() == id)
            return index.data(role);
    }
    return {};
}

// A view model over the real engine and a library of the person's own sounds, made with ffmpeg here.
struct OwnFixture {
    // Declared first for the same reason as in Fixture: settings, cache and the library path
    // depend on it.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat};
    AudioMixer mixer{AudioMixer::Decoding::onRender};
    SoundCacheService cache{nullptr, u"http://127.0.0.1:9"_qs, dir.path()};
    AmbientAudioEngine engine{&mixer, &cache};
    RecordingMediaControls* controls = new RecordingMediaControls;
    MediaNotificationService media{std::unique_ptr<MediaControls>(controls)};
    OwnSoundLibrary library;
    std::unique_ptr<HomeViewModel> vm;

    // dataDirectory: where the library lives; a folder of the fixture's own when empty.
    explicit OwnFixture(std::optional<MixState> lastMix = std::nullopt, const QString& dataDirectory = {})
        : library(dataDirectory.isEmpty() ? dir.filePath(u"data"_qs) : dataDirectory) {
        HomeViewModel::Services services;
        services.engine = &engine;
        services.media = &media;
        services.settings = &settings;
        // The last mix is handed over at construction, so the view model starts from it instead of
        // the start-up preset.
        services.lastMix = std::move(lastMix);
        services.ownSounds = &library;
        vm = std::make_unique<HomeViewModel>(services);
    }

    // Adds a sine of that pitch as an own sound named `name`; its id.
    QString add(const QString& name, int frequency) {
        const QString path = dir.filePath(name + u".wav"_qs);
        // Renders a two-second sine with ffmpeg into the fixture folder; an empty id tells the
        // caller the file could not be made.
        if (!makeFixture(u"sine=frequency=%1:duration=2"_qs.arg(frequency), {}, path))
            return {};
        QFuture<ImportResult> future = library.importFile(path);
        // Spins the event loop for up to 60 seconds while the import runs; on timeout the id is
        // empty.
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, 60000))
            return {};
        return future.result().sound.id;
    }

    const SoundBiomeItem* find(const QString& id) const {
        for (const SoundBiomeItem& b : vm->biomes()) {
            if (b.id() == id)
                return &b;
        }
        return nullptr;
    }
};

using Step = std::function<void(Fixture&)>;

} // namespace

// Registers Step with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Step)

class HomeViewModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The start-up state: the rainy-cabin preset, paused, with its three layers' volumes and
    // master 0.75. Players for the three layers exist even while paused.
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
        // The artist line joins the active layers' labels with " • " in catalogue order.
        QCOMPARE(f.controls->lastArtist, u"Birds • Campfire • Rain On Window"_qs);
        QVERIFY(!f.controls->lastPlaying);
    }

    void activatingWhilePausedStartsPlayback() {
        Fixture f;
        const NotifySpies spies(f.vm.get());
        // Turning a layer on while paused starts playback and clears the preset, since the mix no
        // longer matches it; the spies list the notifications in the order they came.
        f.vm->toggleBiomeActive(u"thunder"_qs);
        QVERIFY(f.vm->isPlaying());
        QVERIFY(f.vm->activePresetId().isEmpty());
        QCOMPARE(spies.notified(),
                 (QStringList{u"activePresetId"_qs, u"isPlaying"_qs, u"activeBiomeCount"_qs}));
        // Three preset layers plus thunder give four players.
        QCOMPARE(f.engine.playerCount(), 4);
        // The first active sound in catalogue order names the mix.
        QCOMPARE(f.controls->lastTitle, u"Birds Mix"_qs);
        QVERIFY(f.controls->lastPlaying);

        // Turning every layer off leaves isPlaying true, yet the desktop shows the placeholder
        // title, no playback and no players.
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
        // Worked number: campfire at (1, 0) is at distance 1, so the distance factor is 1 − 0.3 ×
        // 1 = 0.7 and its player volume is 0.65 layer × 0.75 master × 0.7 ≈ 0.341, with balance
        // 1.0 from x.
        f.vm->togglePlayPause();
        f.vm->updateBiomePosition(u"campfire"_qs, 1.0, 0.0);
        // Soloing an inactive sound must silence nothing, so campfire keeps the level checked
        // above.
        f.vm->toggleBiomeSolo(u"thunder"_qs);
        AudioPlayer* campfire = f.engine.player(u"campfire"_qs);
        QVERIFY(campfire);
        QVERIFY(qAbs(campfire->volume() - 0.65 * 0.75 * 0.7) < 1e-9);
        QCOMPARE(campfire->balance(), 1.0);
        // The same formula with birds' own distance from the centre.
        QVERIFY(qAbs(f.engine.player(u"birds"_qs)->volume() -
                     0.4 * 0.75 * (1.0 - 0.3 * f.find(u"birds"_qs)->distanceFromCenter())) < 1e-9);

        // Once an active layer is soloed, every other layer's player drops to 0.
        f.vm->toggleBiomeSolo(u"birds"_qs);
        QCOMPARE(campfire->volume(), 0.0);
        f.vm->toggleMasterMute();
        // Master mute zeroes even the soloed layer.
        QCOMPARE(f.engine.player(u"birds"_qs)->volume(), 0.0);
    }

    // Every action on an id outside the catalogue is ignored: no property notifies, no row
    // changes, the preset and favourites stay as they were.
    void unknownIdsDoNothing() {
        Fixture f;
        const NotifySpies spies(f.vm.get());
        QSignalSpy rows(f.vm->soundsModel(), &QAbstractItemModel::dataChanged);
        f.vm->toggleBiomeActive(u"nope"_qs);
        f.vm->toggleBiomeSolo(u"nope"_qs);
        f.vm->toggleBiomeMute(u"nope"_qs);
        f.vm->toggleBiomeFavorite(u"nope"_qs, true);
        f.vm->setBiomeVolume(u"nope"_qs, 0.3);
        f.vm->updateBiomePosition(u"nope"_qs, 0.1, 0.1);
        f.vm->setBiomePan(u"nope"_qs, 0.1);
        QVERIFY(spies.notified().isEmpty());
        QCOMPARE(rows.count(), 0);
        QCOMPARE(f.vm->activePresetId(), u"rainy-cabin"_qs);
        QVERIFY(f.vm->favoriteIds().isEmpty());
    }

    void volumeClampsAndUnmutes() {
        Fixture f;
        f.vm->toggleBiomeMute(u"birds"_qs);
        QVERIFY(f.find(u"birds"_qs)->isMuted());
        // A volume above 1 is clamped to 1, and setting a volume clears the layer's mute; the
        // preset id survives a volume change.
        f.vm->setBiomeVolume(u"birds"_qs, 1.4);
        QCOMPARE(f.volumeOf(u"birds"_qs), 1.0);
        QVERIFY(!f.find(u"birds"_qs)->isMuted());
        QCOMPARE(f.vm->activePresetId(), u"rainy-cabin"_qs);
    }

    void soloAndPan() {
        Fixture f;
        f.vm->togglePlayPause();
        f.vm->toggleBiomeSolo(u"birds"_qs);
        // A pan of 1.7 is clamped to 1.0 and moves only x; birds keeps its y of -0.5.
        f.vm->setBiomePan(u"birds"_qs, 1.7);
        QVERIFY(f.find(u"birds"_qs)->isSolo());
        QCOMPARE(f.find(u"birds"_qs)->position(), QPointF(1.0, -0.5));
        f.vm->updateBiomePosition(u"birds"_qs, 2.0, 0);
        QCOMPARE(f.find(u"birds"_qs)->position(), QPointF(2.0, 0)); // stored unclamped
        // The place keeps x = 2.0, while the pan derived from it is clamped to 1.0.
        QCOMPARE(f.find(u"birds"_qs)->calculatedPan(), 1.0);
    }

    void masterMuteRemembersTheVolume() {
        Fixture f;
        // A master of 0 counts as muted; unmuting then restores 0.75, the level the mix started
        // with.
        f.vm->setMasterVolume(0);
        QVERIFY(f.vm->isMasterMuted());
        f.vm->toggleMasterMute();
        QVERIFY(!f.vm->isMasterMuted());
        QCOMPARE(f.vm->masterVolume(), 0.75);

        f.vm->setMasterVolume(0.4);
        // After a real level of 0.4, mute remembers it and unmute restores 0.4.
        f.vm->toggleMasterMute();
        QVERIFY(f.vm->isMasterMuted());
        QCOMPARE(f.vm->masterVolume(), 0.0);
        f.vm->toggleMasterMute();
        QCOMPARE(f.vm->masterVolume(), 0.4);
        QVERIFY(!f.vm->isMasterMuted());
    }

    void categoryFilterAndFavouritesFirst() {
        Fixture f;
        // Checks the filtered model's signals and rows for consistency through every step below.
        QAbstractItemModelTester tester(f.vm->filteredSoundsModel());
        f.vm->selectCategory(u"rain"_qs);
        QCOMPARE(f.vm->filteredBiomes().size(), 8);
        const auto filteredIds = [&f] {
            QStringList ids;
            for (const SoundBiomeItem& sound : f.vm->filteredBiomes())
                ids.append(sound.id());
            return ids;
        };
        const QStringList before = filteredIds();
        // Marking a favourite does not reorder yet, so the row under the pointer does not jump
        // away.
        f.vm->toggleBiomeFavorite(u"thunder"_qs, true);
        // Marked, it stays where the pointer is until the list settles.
        QCOMPARE(filteredIds(), before);
        QVERIFY(f.vm->filteredBiomes().at(before.indexOf(u"thunder"_qs)).isFavorite());
        // Settling moves favourites to the front; the rest keep their order, with heavy-rain next.
        f.vm->settleFavoriteOrder();
        QCOMPARE(f.vm->filteredBiomes().constFirst().id(), u"thunder"_qs);
        QCOMPARE(f.vm->filteredBiomes().at(1).id(), u"heavy-rain"_qs);
        // Selecting the chosen category again clears the filter, back to all 89 sounds, while the
        // favourite stays first.
        f.vm->selectCategory(u"rain"_qs);
        QVERIFY(f.vm->selectedCategoryId().isEmpty());
        QCOMPARE(f.vm->filteredBiomes().size(), 89);
        QCOMPARE(f.vm->filteredBiomes().constFirst().id(), u"thunder"_qs);
    }

    void unknownCategoryClearsTheFilter_data() {
        QTest::addColumn<QString>("categoryId");
        QTest::addColumn<QStringList>("logged");
        // An unknown id is logged with the view model's prefix; a manifest alias is not accepted
        // as an id.
        QTest::newRow("unknown") << u"nope"_qs << QStringList{u"[HomeViewModel] Unknown category nope"_qs};
        QTest::newRow("a manifest alias, not an id")
            << u"brainwaves"_qs << QStringList{u"[HomeViewModel] Unknown category brainwaves"_qs};
        // An empty id clears the filter without logging.
        QTest::newRow("none") << QString() << QStringList();
    }

    void unknownCategoryClearsTheFilter() {
        QFETCH(QString, categoryId);
        QFETCH(QStringList, logged);
        Fixture f;
        f.vm->selectCategory(u"rain"_qs);
        // Made after the first selection, so only lines from the call under test are compared.
        const LogCapture log;
        f.vm->selectCategory(categoryId);
        QVERIFY(!f.vm->selectedCategory());
        QVERIFY(f.vm->selectedCategoryId().isEmpty());
        QCOMPARE(f.vm->filteredSoundsModel()->rowCount(), 89);
        QCOMPARE(log.lines(), logged);
    }

    void aVolumeChangeTouchesOneRow() {
        Fixture f;
        QSignalSpy rows(f.vm->soundsModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy resets(f.vm->soundsModel(), &QAbstractItemModel::modelReset);
        // A volume change emits one dataChanged for the owl row and no model reset.
        f.vm->setBiomeVolume(u"owl"_qs, 0.2);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(rows.count(), 1);
        const auto index = rows.at(0).at(0).value<QModelIndex>();
        QCOMPARE(index.data(SoundListModel::IdRole).toString(), u"owl"_qs);
        QCOMPARE(index.data(SoundListModel::VolumeRole).toDouble(), 0.2);
    }

    void favouritesPersistInInsertionOrder() {
        Fixture f;
        f.vm->toggleBiomeFavorite(u"owl"_qs, true);
        f.vm->toggleBiomeFavorite(u"cafe"_qs, true);
        f.vm->toggleBiomeFavorite(u"beehive"_qs, true);
        // Marking owl again neither moves it nor adds a second entry; unmarking cafe drops it from
        // the stored list.
        f.vm->toggleBiomeFavorite(u"owl"_qs, true); // marked again: keeps its place
        f.vm->toggleBiomeFavorite(u"cafe"_qs, false);
        QCOMPARE(f.settings.value(FavoritesStore::kKey).toStringList(),
                 (QStringList{u"owl"_qs, u"beehive"_qs}));

        // Services by position: engine, media, alert, notifications, settings, manifest network,
        // base URL. Only the settings are given, so this second view model reads the favourites
        // the first one stored.
        HomeViewModel restarted({nullptr, nullptr, nullptr, nullptr, &f.settings, nullptr, {}});
        QCOMPARE(restarted.favoriteIds(), (QStringList{u"owl"_qs, u"beehive"_qs}));
        // Stored order is owl, beehive, but the list shows favourites in catalogue order, beehive
        // first.
        QCOMPARE(restarted.filteredBiomes().at(0).id(), u"beehive"_qs); // catalogue order among favourites
        QCOMPARE(restarted.filteredBiomes().at(1).id(), u"owl"_qs);
    }

    // The manifest replaces the catalogue; live state and favourites carry over, whichever came first.
    void manifestKeepsLiveStateAndFavourites() {
        TestHttpServer server;
        QVERIFY(server.listen());
        // The 100 ms delay lets the volume and favourite below land before the manifest replaces
        // the catalogue.
        server.serve(u"/sounds-manifest.json"_qs,
                     R"({"animals":[{"id":"birds"},{"id":"owl"}],"rain":[{"id":"thunder"},{"id":"hail"}]})",
                     HttpBehaviour().withDelay(100));
        QNetworkAccessManager network;
        // Owl starts as a favourite from the settings, so favourites from both before and during
        // the run are checked.
        Fixture f(&network, server.baseUrl().toString(), {u"owl"_qs});
        f.vm->setBiomeVolume(u"birds"_qs, 0.9);
        f.vm->toggleBiomeFavorite(u"thunder"_qs, true);
        // Waits until the catalogue holds just the manifest's four sounds.
        QTRY_COMPARE(f.vm->biomes().size(), 4);
        QCOMPARE(f.find(u"birds"_qs)->volume(), 0.9);
        QVERIFY(f.find(u"birds"_qs)->isActive());
        QVERIFY(f.find(u"owl"_qs)->isFavorite());
        QVERIFY(f.find(u"thunder"_qs)->isFavorite());
        QVERIFY(!f.find(u"hail"_qs)->isActive());
        // A manifest entry without a description gets "<id> ambient soundscape", here "hail
        // ambient soundscape".
        QCOMPARE(f.find(u"hail"_qs)->description(), u"hail ambient soundscape"_qs);
        QCOMPARE(f.activeIds(), QStringList{u"birds"_qs}); // campfire and rain on window left the catalogue
        // Only birds is still in the catalogue and active, so only its player remains.
        QCOMPARE(f.engine.playerCount(), 1);
        QCOMPARE(f.vm->soundsModel()->rowCount(), 4);
    }

    void randomizeMix() {
        Fixture f;
        // Twenty rounds because the mix is random; each round starts from master 0 to show that
        // randomising restores 0.75.
        for (int round = 0; round < 20; ++round) {
            f.vm->setMasterVolume(0);
            f.vm->randomizeMix();
            QVERIFY(f.vm->isPlaying());
            QVERIFY(f.vm->activePresetId().isEmpty());
            QCOMPARE(f.vm->masterVolume(), 0.75);
            const QList<SoundBiomeItem> active = f.vm->activeBiomes();
            QVERIFY2(active.size() >= 2 && active.size() <= 4, qPrintable(QString::number(active.size())));
            for (const SoundBiomeItem& b : active) {
                // Bounds checked with a 1e-9 tolerance: volumes within 0.35..0.85 and distances
                // from the centre within 0.2..0.8.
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
        // Applying a preset from master 0 plays it with its three layers and restores master 0.75.
        f.vm->applyPreset(u"ocean-drift"_qs);
        QCOMPARE(f.activeIds(), (QStringList{u"seagulls"_qs, u"waves"_qs, u"wind"_qs}));
        QCOMPARE(f.vm->activeBiomeCount(), 3);
        QVERIFY(f.vm->isPlaying());
        QCOMPARE(f.vm->masterVolume(), 0.75);
        QCOMPARE(f.volumeOf(u"seagulls"_qs), 0.35);
        QCOMPARE(f.controls->lastTitle, u"Ocean Drift"_qs);

        f.vm->setBiomeVolume(u"waves"_qs, 0.1);
        f.vm->setBiomePan(u"waves"_qs, 0.9);
        // Reset gives the preset's layers their preset volumes (waves 0.65) and centres x; sounds
        // outside the preset go to 0.5.
        f.vm->resetMix();
        QCOMPARE(f.volumeOf(u"waves"_qs), 0.65);
        QCOMPARE(f.find(u"waves"_qs)->position().x(), 0.0);
        QCOMPARE(f.volumeOf(u"owl"_qs), 0.5);

        PlaylistItem saved;
        saved.id = u"custom-1"_qs;
        saved.name = u"Stormy Night"_qs;
        saved.biomeIds = {u"owl"_qs, u"cafe"_qs};
        saved.positions = {{u"owl"_qs, QPointF(0.1, 0.2)}};
        saved.volumes = {{u"cafe"_qs, 0.9}};
        // Only owl's place and cafe's volume are given; the layers' other settings are not checked
        // here.
        f.vm->loadPlaylistItem(saved);
        QCOMPARE(f.vm->activeBiomeCount(), 2);
        QCOMPARE(f.find(u"owl"_qs)->position(), QPointF(0.1, 0.2));
        QCOMPARE(f.volumeOf(u"cafe"_qs), 0.9);
        // The desktop names a saved mix as it names a preset.
        QCOMPARE(f.controls->lastTitle, u"Stormy Night"_qs);
        QCOMPARE(f.vm->activeMixName(), u"Stormy Night"_qs);
        // A saved mix is no built-in preset: a reset falls back to 0.5 everywhere.
        f.vm->resetMix();
        QCOMPARE(f.volumeOf(u"cafe"_qs), 0.5);
        QCOMPARE(f.volumeOf(u"owl"_qs), 0.5);
        // The saved mix stays the active preset id even after a reset.
        QCOMPARE(f.vm->activePresetId(), u"custom-1"_qs);

        // A layer added by hand makes it a mix of its own, named after its first layer.
        f.vm->toggleBiomeActive(u"wind"_qs);
        QCOMPARE(f.controls->lastTitle, u"Owl Mix"_qs); // catalogue order: animals first
        QVERIFY(f.vm->activeMixName().isEmpty());

        // Clearing removes every layer and stops playback; positions are kept.
        f.vm->clearActiveMix();
        QCOMPARE(f.vm->activeBiomeCount(), 0);
        QVERIFY(!f.vm->isPlaying());
        QCOMPARE(f.find(u"owl"_qs)->position(),
                 QPointF(0.0, 0.2)); // the reset centred it; a clear keeps places
    }

    void mediaButtonsDriveTheTransport() {
        Fixture f;
        // A second play request keeps playing rather than toggling; stop clears the mix.
        Q_EMIT f.controls->playRequested();
        QVERIFY(f.vm->isPlaying());
        Q_EMIT f.controls->playRequested();
        QVERIFY(f.vm->isPlaying());
        Q_EMIT f.controls->pauseRequested();
        QVERIFY(!f.vm->isPlaying());
        Q_EMIT f.controls->stopRequested();
        QCOMPARE(f.vm->activeBiomeCount(), 0);
    }

    // The desktop's volume is the master: it reads the level as heard and sets it, unmuting.
    void desktopVolumeIsTheMaster() {
        Fixture f;
        // The desktop is told the master at construction; mute sends it 0.
        QCOMPARE(f.controls->lastVolume, 0.75);
        f.vm->toggleMasterMute();
        QCOMPARE(f.controls->lastVolume, 0.0);
        // A level from the desktop sets the master, unmutes, and is echoed back.
        Q_EMIT f.controls->volumeRequested(0.3);
        QCOMPARE(f.vm->masterVolume(), 0.3);
        QVERIFY(!f.vm->isMasterMuted());
        QCOMPARE(f.controls->lastVolume, 0.3);
        f.vm->setMasterVolume(0.9);
        QCOMPARE(f.controls->lastVolume, 0.9);
    }

    // Each property notifies when its value changed and only then, and the catalogue's model signals
    // just the rows that changed; the timer's tick reaches none of it.
    void notifiesOnlyWhatChanged_data() {
        // prepare runs before the spies exist, so its notifications are not counted; only act is
        // measured. rows is the expected count of dataChanged on the catalogue model.
        QTest::addColumn<Step>("prepare");
        QTest::addColumn<Step>("act");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("rows");

        const Step nothing = [](Fixture&) {};
        QTest::newRow("play") << nothing << Step([](Fixture& f) { f.vm->togglePlayPause(); })
                              << QStringList{u"isPlaying"_qs} << 0;
        QTest::newRow("a layer's volume")
            << nothing << Step([](Fixture& f) { f.vm->setBiomeVolume(u"owl"_qs, 0.2); }) << QStringList()
            << 1;
        QTest::newRow("a favourite") << nothing
                                     << Step([](Fixture& f) { f.vm->toggleBiomeFavorite(u"owl"_qs, true); })
                                     << QStringList() << 1;
        QTest::newRow("master to zero") << nothing << Step([](Fixture& f) { f.vm->setMasterVolume(0); })
                                        << QStringList{u"masterVolume"_qs, u"isMasterMuted"_qs} << 0;
        QTest::newRow("a category") << nothing << Step([](Fixture& f) { f.vm->selectCategory(u"rain"_qs); })
                                    << QStringList{u"selectedCategoryId"_qs} << 0;
        // Clearing the three active rainy-cabin layers touches exactly their three rows.
        QTest::newRow("clear the mix") << nothing << Step([](Fixture& f) { f.vm->clearActiveMix(); })
                                       << QStringList{u"activePresetId"_qs, u"activeBiomeCount"_qs} << 3;
        // The countdown starts in prepare; its tick in act must notify nothing on the view model
        // or its model.
        QTest::newRow("a timer's tick") << Step([](Fixture& f) { f.vm->timers()->startCustomCountdown(60); })
                                        << Step([](Fixture& f) { f.ticks(1); }) << QStringList() << 0;

        // Copies the birds item so each no-op row reads the current place at the time it runs.
        const auto birds = [](Fixture& f) { return *f.find(u"birds"_qs); };
        QTest::newRow("no-op: the master volume it has")
            << nothing << Step([](Fixture& f) { f.vm->setMasterVolume(0.75); }) << QStringList() << 0;
        QTest::newRow("no-op: a layer's own volume")
            << nothing << Step([](Fixture& f) { f.vm->setBiomeVolume(u"birds"_qs, 0.4); }) << QStringList()
            << 0;
        QTest::newRow("no-op: a layer's own place") << nothing << Step([birds](Fixture& f) {
            const QPointF place = birds(f).position();
            f.vm->updateBiomePosition(u"birds"_qs, place.x(), place.y());
        }) << QStringList() << 0;
        QTest::newRow("no-op: a layer's own balance") << nothing << Step([birds](Fixture& f) {
            f.vm->setBiomePan(u"birds"_qs, birds(f).position().x());
        }) << QStringList() << 0;
        QTest::newRow("no-op: the spatial selection it has")
            << nothing << Step([](Fixture& f) { f.vm->selectSpatialBiome({}); }) << QStringList() << 0;
        QTest::newRow("no-op: an unknown category while none is chosen")
            << nothing << Step([](Fixture& f) { f.vm->selectCategory(u"nope"_qs); }) << QStringList() << 0;
        QTest::newRow("no-op: a favourite marked again")
            << Step([](Fixture& f) { f.vm->toggleBiomeFavorite(u"owl"_qs, true); })
            << Step([](Fixture& f) { f.vm->toggleBiomeFavorite(u"owl"_qs, true); }) << QStringList() << 0;
        QTest::newRow("no-op: the preset applied again")
            << Step([](Fixture& f) { f.vm->applyPreset(u"ocean-drift"_qs); })
            << Step([](Fixture& f) { f.vm->applyPreset(u"ocean-drift"_qs); }) << QStringList() << 0;
        QTest::newRow("no-op: clearing a cleared mix")
            << Step([](Fixture& f) { f.vm->clearActiveMix(); })
            << Step([](Fixture& f) { f.vm->clearActiveMix(); }) << QStringList() << 0;
    }

    // Every row also requires no model reset: changes reach the view only as row updates.
    void notifiesOnlyWhatChanged() {
        QFETCH(Step, prepare);
        QFETCH(Step, act);
        QFETCH(QStringList, expected);
        QFETCH(int, rows);
        Fixture f;
        prepare(f);
        const NotifySpies spies(f.vm.get());
        QSignalSpy changedRows(f.vm->soundsModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy resets(f.vm->soundsModel(), &QAbstractItemModel::modelReset);
        act(f);
        QCOMPARE(spies.notified(), expected);
        QCOMPARE(changedRows.count(), rows);
        QCOMPARE(resets.count(), 0);
    }

    // The sleep timer's end pauses the mix and tells the media controls.
    void sleepTimerPausesTheMix() {
        Fixture f;
        f.vm->togglePlayPause();
        // A two-second timer: two ticks still play, the third ends it.
        f.vm->timers()->startSleepTimer(2);
        f.ticks(2);
        QVERIFY(f.vm->isPlaying());
        const NotifySpies spies(f.vm.get());
        f.ticks(1);
        QVERIFY(!f.vm->isPlaying());
        QCOMPARE(spies.notified(), QStringList{u"isPlaying"_qs});
        QVERIFY(!f.controls->lastPlaying);
        // Ending the timer pauses; the three players stay created.
        QCOMPARE(f.engine.playerCount(), 3); // paused, not released
        QVERIFY(!f.vm->timers()->isTimerActive());
    }

    // The sleep timer's last minute (all of it, when shorter) fades the mix out through the engine; the
    // master volume never moves, so the next Play is at the level the person left.
    void sleepTimerFadesTheMixNotTheMaster_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("fadeSeconds");
        // The fade lasts min(60, seconds): 60 for an hour, the whole 30 for half a minute.
        QTest::newRow("an hour") << 3600 << 60;
        QTest::newRow("half a minute") << 30 << 30;
    }
    void sleepTimerFadesTheMixNotTheMaster() {
        QFETCH(int, seconds);
        QFETCH(int, fadeSeconds);
        FakeFixture f;
        f.vm.setMasterVolume(0.6);
        f.vm.togglePlayPause();
        const double heard = f.engine.syncs.constLast().masterVolume;
        f.vm.timers()->startSleepTimer(seconds);
        // For 3600: 3539 ticks bring no fade and the 3540th starts a 60 s fade. For 30: seconds −
        // fadeSeconds − 1 is -1, so no ticks run and the fade must already have started with the
        // timer.
        f.ticks(seconds - fadeSeconds - 1);
        QVERIFY(f.engine.fades.isEmpty() || seconds <= fadeSeconds);
        f.ticks(seconds > fadeSeconds ? 1 : 0);
        QCOMPARE(f.engine.fades, QList<std::chrono::milliseconds>{std::chrono::seconds(fadeSeconds)});
        // Through the fade the mix still plays and no fade is cancelled.
        f.ticks(fadeSeconds);
        QVERIFY(f.vm.isPlaying());
        QCOMPARE(f.engine.fadeCancels, 0);
        // The ending tick pauses and cancels the fade once.
        f.ticks(1);
        QVERIFY(!f.vm.isPlaying());
        QCOMPARE(f.engine.fadeCancels, 1);
        QCOMPARE(f.vm.masterVolume(), 0.6);
        f.vm.togglePlayPause();
        // The next Play syncs the same master the engine heard before, because only the engine
        // faded.
        QCOMPARE(f.engine.syncs.constLast().masterVolume, heard);
        QCOMPARE(f.engine.fades.size(), 1);
    }

    void disposeSilencesAndReleases() {
        Fixture f;
        // A zero-length countdown rings the alarm on its first tick; dispose must stop it and
        // release every player.
        f.vm->timers()->startCustomCountdown(0);
        f.ticks(1);
        QVERIFY(f.alarmRinging());
        f.vm->dispose();
        QVERIFY(!f.alarmRinging());
        QCOMPARE(f.engine.playerCount(), 0);
    }

    // The engine hears the layers as plain values, the transport and the master as heard; once per
    // change, never for a change that changed nothing.
    void theEngineIsHandedTheLayersAsHeard() {
        FakeFixture f;
        // The sync made at construction already carries the three preset layers, paused, at master
        // 0.75.
        QCOMPARE(f.syncedIds(), (QStringList{u"birds"_qs, u"campfire"_qs, u"rain-on-window"_qs}));
        QVERIFY(!f.engine.syncs.constLast().isPlaying);
        QCOMPARE(f.engine.syncs.constLast().masterVolume, 0.75);

        const qsizetype before = f.engine.syncs.size();
        f.vm.updateBiomePosition(u"campfire"_qs, 1.0, 0.0);
        f.vm.toggleBiomeSolo(u"campfire"_qs);
        f.vm.setBiomeVolume(u"campfire"_qs, 0.3);
        // Four calls, three syncs: the repeated volume of 0.3 changes nothing and is not synced.
        f.vm.setBiomeVolume(u"campfire"_qs, 0.3);
        QCOMPARE(f.engine.syncs.size(), before + 3);
        const std::optional<EngineLayer> campfire = f.engine.lastLayer(u"campfire"_qs);
        QVERIFY(campfire);
        QCOMPARE(campfire->categoryId, u"nature"_qs);
        QCOMPARE(campfire->pan, 1.0);
        // At (1, 0) the layer goes to the engine with pan 1.0 and distance 1.0, as plain values.
        QCOMPARE(campfire->distance, 1.0);
        QCOMPARE(campfire->volume, 0.3);
        QVERIFY(campfire->isSolo && !campfire->isMuted);

        f.vm.toggleMasterMute();
        // Master mute is heard as a master of 0 in the sync.
        QCOMPARE(f.engine.syncs.constLast().masterVolume, 0.0);
        f.vm.togglePlayPause();
        QVERIFY(f.engine.syncs.constLast().isPlaying);
        f.vm.toggleBiomeActive(u"campfire"_qs, false);
        // A deactivated layer is left out of the next sync.
        QCOMPARE(f.syncedIds(), (QStringList{u"birds"_qs, u"rain-on-window"_qs}));
    }

    // A sound the engine cannot make audible is marked in every list until the engine says otherwise;
    // its retry goes to the engine.
    void unavailableSoundsAreMarkedAndRetried() {
        FakeFixture f;
        const QList<const QAbstractItemModel*> models{f.vm.soundsModel(), f.vm.filteredSoundsModel(),
                                                      f.vm.layersModel()};
        // All three models must show the mark, not only the full catalogue, and only for the
        // listed id.
        f.engine.setUnavailable({u"birds"_qs});
        for (const QAbstractItemModel* model : models) {
            QVERIFY(roleOf(model, u"birds"_qs, SoundListModel::IsUnavailableRole).toBool());
            QVERIFY(!roleOf(model, u"campfire"_qs, SoundListModel::IsUnavailableRole).toBool());
        }
        // The retry goes to the engine unchanged.
        f.vm.retryBiome(u"birds"_qs);
        QCOMPARE(f.engine.retried, QStringList{u"birds"_qs});
        f.engine.setUnavailable({});
        for (const QAbstractItemModel* model : models)
            QVERIFY(!roleOf(model, u"birds"_qs, SoundListModel::IsUnavailableRole).toBool());
    }

    // The window and the desktop's media controls say so while the mix plays without a device.
    void aMissingDeviceIsShown() {
        FakeFixture f;
        QSignalSpy missing(&f.vm, &HomeViewModel::isSoundDeviceMissingChanged);
        f.engine.setDeviceMissing(true);
        QVERIFY(f.vm.isSoundDeviceMissing());
        QCOMPARE(missing.count(), 1);
        // While paused the artist line is unchanged, since nothing is being missed.
        QCOMPARE(f.controls->lastArtist, u"Birds • Campfire • Rain On Window"_qs); // paused: nothing missed
        f.vm.togglePlayPause();
        // Once playing, the artist line reports the missing device; it returns to the layer list
        // when the device is back.
        QCOMPARE(f.controls->lastArtist, u"No sound device — retrying"_qs);
        f.engine.setDeviceMissing(false);
        QVERIFY(!f.vm.isSoundDeviceMissing());
        QCOMPARE(f.controls->lastArtist, u"Birds • Campfire • Rain On Window"_qs);
    }

    // The mix brought back at start may be the person's own and never saved: a preset over it can be undone,
    // while one over the start-up preset as it came offers nothing.
    void aMixBroughtBackAtStartCanComeBack() {
        MixState last;
        // A mix that matches no preset, with a muted, off-centre owl and master 0.5.
        last.layers.append(LayerState{.id = u"owl"_qs,
                                      .volume = 0.3,
                                      .isMuted = true,
                                      .isSolo = false,
                                      .position = QPointF(0.2, -0.6),
                                      .presence = {}});
        last.masterVolume = 0.5;
        HomeViewModel::Services services;
        services.lastMix = last;
        HomeViewModel restored(services);
        QSignalSpy offered(&restored, &HomeViewModel::undoOffered);
        restored.applyPreset(u"ocean-drift"_qs);
        QCOMPARE(offered.count(), 1);
        // Undo restores the brought-back state exactly, compared as a whole MixState.
        restored.undoMixChange();
        QCOMPARE(restored.mixState(), last);

        // The extra parentheses make this an object definition, not a function declaration.
        HomeViewModel fresh((HomeViewModel::Services()));
        QSignalSpy freshOffered(&fresh, &HomeViewModel::undoOffered);
        fresh.applyPreset(u"ocean-drift"_qs);
        // Over the start-up preset as it came, the preset change offers no undo.
        QCOMPARE(freshOffered.count(), 0);
    }

    // Own sounds come after the catalogue in a category of their own, and play from their copies without the
    // cache; a catalogue sound still asks the cache.
    void ownSoundsJoinTheCatalogue() {
        OwnFixture f;
        const int catalogue = int(f.vm->biomes().size());
        const QString fan = f.add(u"Fan"_qs, 300);
        const QString roof = f.add(u"Roof"_qs, 500);
        QCOMPARE(f.vm->biomes().size(), catalogue + 2);
        // Own sounds are appended after the catalogue in the order they were added, in the own
        // category.
        QCOMPARE(f.vm->biomes().at(catalogue).id(), fan);
        QCOMPARE(f.vm->biomes().constLast().label(), u"Roof"_qs);
        QCOMPARE(f.vm->biomes().constLast().category(), SoundCategory::own);
        f.vm->selectCategory(u"own"_qs);
        QCOMPARE(f.vm->selectedCategoryId(), u"own"_qs);
        QCOMPARE(f.vm->filteredBiomes().size(), 2);

        f.vm->toggleBiomeActive(fan);
        f.vm->toggleBiomeActive(u"owl"_qs);
        QVERIFY(f.vm->isPlaying());
        // The own sound plays from its copy at once, with nothing pending.
        QVERIFY(!f.engine.isPending(fan));
        QVERIFY(f.engine.player(fan));
        QCOMPARE(f.engine.player(fan)->state(), PlayerState::playing);
        // Offline, the catalogue sound waits for a cache that has nothing.
        QTRY_VERIFY(f.engine.unavailableIds().contains(u"owl"_qs));
        QVERIFY(!f.engine.unavailableIds().contains(fan));
        QVERIFY(f.controls->lastArtist.contains(u"Fan"_qs));
    }

    // Renaming keeps the layer as it was; removing takes it out of the mix and leaves the rest.
    void libraryChangesKeepTheMix() {
        OwnFixture f;
        const QString fan = f.add(u"Fan"_qs, 300);
        f.vm->toggleBiomeActive(fan);
        f.vm->setBiomeVolume(fan, 0.3);
        f.vm->toggleBiomeFavorite(fan, true);
        f.vm->toggleBiomeActive(u"birds"_qs, true);
        // Renaming keeps the layer's activity, volume and favourite mark, and the media artist
        // line takes the new name.
        QVERIFY(f.vm->ownSounds()->rename(fan, u"Attic fan"_qs));
        QCOMPARE(f.find(fan)->label(), u"Attic fan"_qs);
        QVERIFY(f.find(fan)->isActive());
        QCOMPARE(f.find(fan)->volume(), 0.3);
        QVERIFY(f.find(fan)->isFavorite());
        QVERIFY(f.controls->lastArtist.contains(u"Attic fan"_qs));

        QVERIFY(f.vm->ownSounds()->removalQuestion(fan).contains(u"Attic fan"_qs));
        // Removal drops the sound from the catalogue and its player, and leaves birds active.
        QVERIFY(f.vm->ownSounds()->remove(fan));
        QVERIFY(!f.find(fan));
        QVERIFY(!f.engine.player(fan));
        QVERIFY(f.find(u"birds"_qs)->isActive());
    }

    // The random mix keeps to the catalogue.
    void randomMixLeavesOwnSoundsOut() {
        OwnFixture f;
        const QString fan = f.add(u"Fan"_qs, 300);
        // A hundred rounds make an own sound picked by the random mix very unlikely to go
        // unnoticed.
        for (int i = 0; i < 100; ++i) {
            f.vm->randomizeMix();
            QVERIFY(!f.find(fan)->isActive());
        }
    }

    // A saved mix whose own sound is gone loads the rest and names what is missing.
    void savedMixSaysWhichSoundIsMissing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed in the app") << u"removed"_qs;
        QTest::newRow("file deleted") << u"deleted"_qs;
        QTest::newRow("nothing missing") << u"none"_qs;
    }
    void savedMixSaysWhichSoundIsMissing() {
        QFETCH(QString, how);
        OwnFixture f;
        const QString fan = f.add(u"Fan"_qs, 300);
        // The sound is removed through the library, or only its file is deleted, or it is left
        // alone.
        if (how == u"removed")
            QVERIFY(f.library.remove(fan));
        if (how == u"deleted")
            QVERIFY(QFile::remove(f.library.filePath(*f.library.find(fan))));
        QSignalSpy missing(f.vm.get(), &HomeViewModel::soundsMissing);
        PlaylistItem saved;
        saved.id = u"custom-1"_qs;
        saved.name = u"Attic"_qs;
        saved.biomeIds = {fan, u"owl"_qs};
        // The saved mix loads owl whatever happened to the own sound.
        f.vm->loadPlaylistItem(saved);
        QVERIFY(f.find(u"owl"_qs)->isActive());
        if (how == u"none") {
            QCOMPARE(missing.count(), 0);
            QVERIFY(f.find(fan)->isActive());
            return;
        }
        // A missing sound raises soundsMissing once, with text naming "Fan".
        QCOMPARE(missing.count(), 1);
        QVERIFY(missing.first().first().toString().contains(u"Fan"_qs));
    }

    // The next start brings an own layer back with its settings, and a damaged copy shows as unavailable.
    void lastMixBringsOwnSoundsBack() {
        // The data folder outlives both fixtures, so the library made in the block is found again
        // by the restored one.
        QTemporaryDir data;
        QString fan;
        MixState last;
        {
            OwnFixture first(std::nullopt, data.path());
            fan = first.add(u"Fan"_qs, 300);
            first.vm->toggleBiomeActive(fan);
            first.vm->setBiomeVolume(fan, 0.25);
            // The state is taken before the first fixture is destroyed at the end of the block.
            last = first.vm->mixState();
        }
        OwnFixture restored(last, data.path());
        QVERIFY(restored.find(fan)->isActive());
        QCOMPARE(restored.find(fan)->volume(), 0.25);
        QVERIFY(restored.engine.player(fan));

        OwnFixture f;
        const QString roof = f.add(u"Roof"_qs, 500);
        QFile damaged(f.library.filePath(*f.library.find(roof)));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Overwriting the copy with 4096 'x' bytes leaves a file that is present but not playable
        // audio.
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        f.vm->toggleBiomeActive(roof);
        // Waits until the engine lists the damaged sound as unavailable.
        QTRY_VERIFY(f.engine.unavailableIds().contains(roof));
    }

    void disposeReleasesTheEngineOnce() {
        FakeFixture f;
        // A second dispose must not dispose the engine again.
        f.vm.dispose();
        f.vm.dispose();
        QCOMPARE(f.engine.disposals, 1);
    }
};

// Runs every private slot of HomeViewModelTest under an application object; the moc include
// supplies the Q_OBJECT code for the test class.
QTEST_MAIN(HomeViewModelTest)
#include "test_home_view_model.moc"
