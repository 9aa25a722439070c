/*
 * Keeps the live state of the sound mix, the master volume, the category filter and a single
 * countdown timer, and pushes that state outward after each change. Mutating operations edit
 * m_biomes through editBiome or editAll, then call syncAudioEngine (engine layers plus the media
 * notification) and notify (refills the three list models and emits changed). Timers run on the
 * one-second TickSource: startTimer arms it, onTick counts down, and at zero it rings the alarm
 * and runs the stored end action once. A later network load can replace the catalogue while
 * keeping each known sound's live state.
 */
#include "features/home/view_models/home_view_model.h"

#include "core/services/ambient_audio_engine.h"
#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/sound_alert_service.h"
#include "features/home/services/sound_manifest_service.h"
#include "features/home/view_models/tick_source.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {
namespace {

// Master level used by the resets, and by unmuting when no audible level above 0 is remembered.
constexpr double kDefaultMasterVolume = 0.75;
// Per-sound volume after clearing the mix, and the fallback when no preset volume applies.
constexpr double kDefaultVolume = 0.5;

// Zero-pads to at least two digits: 5 gives "05"; 100 keeps all three digits.
QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

// A TickSource made here gets this object as its parent.
HomeViewModel::HomeViewModel(Services services, TickSource* tick, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_tick(tick ? tick : new TickSource(std::chrono::seconds(1), this))
    , m_biomes(SoundManifestService::defaultBiomes())
    , m_presets(PresetItem::defaultPresets())
    , m_activePresetId(u"rainy-cabin"_qs) {
    // Connected before any timer can start, so the first start already receives ticks.
    connect(m_tick, &TickSource::ticked, this, &HomeViewModel::onTick);
    // Favourites are applied to the built-in catalogue before the start-up mix is set.
    loadSavedFavorites();

    // The start-up mix: the preset's layers, prepared but paused.
    const auto preset = std::find_if(m_presets.cbegin(), m_presets.cend(),
                                     [this](const PresetItem& p) { return p.id == m_activePresetId; });
    // Listed sounds become active with volumeFor falling back to 0.6, and unlisted ones inactive
    // with fallback 0.5. m_isPlaying stays false, so nothing is heard yet.
    editAll([&preset](const SoundBiomeItem& biome) {
        const bool listed = preset->biomeIds.contains(biome.id());
        return biome.copyWith({.isActive = listed,
                               .isMuted = false,
                               .isSolo = false,
                               .volume = preset->volumeFor(biome.id(), listed ? 0.6 : kDefaultVolume)});
    });

    if (m_services.media) {
        // The QPointer lets each callback check that this object still exists before touching it,
        // because the media service may call them at any later time.
        const QPointer<HomeViewModel> self(this);
        m_services.media->initialize(
            [self] {
                if (self && self->m_isPlaying)
                    self->togglePlayPause();
            },
            [self] {
                if (self && !self->m_isPlaying)
                    self->togglePlayPause();
            },
            [self] {
                if (self)
                    self->clearActiveMix();
            });
    }
    // Engine and media first get the start-up mix, then the views; the catalogue refresh started
    // last delivers its result asynchronously.
    syncAudioEngine();
    notify();
    syncWithCdn();
}

// dispose is guarded by m_disposed, so an earlier explicit call is not repeated here.
HomeViewModel::~HomeViewModel() {
    dispose();
}

// ---- Reading the state ----------------------------------------------------------------------------

QList<SoundBiomeItem> HomeViewModel::activeBiomes() const {
    // Keeps catalogue order.
    QList<SoundBiomeItem> active;
    std::copy_if(m_biomes.cbegin(), m_biomes.cend(), std::back_inserter(active),
                 [](const SoundBiomeItem& biome) { return biome.isActive(); });
    return active;
}

QList<SoundBiomeItem> HomeViewModel::filteredBiomes() const {
    QList<SoundBiomeItem> filtered;
    std::copy_if(m_biomes.cbegin(), m_biomes.cend(), std::back_inserter(filtered),
                 [this](const SoundBiomeItem& b) {
                     // With no category selected, every sound passes.
                     return !m_selectedCategory || b.category() == *m_selectedCategory;
                 });
    // A stable sort with a favourites-first comparator puts favourites ahead while each group
    // keeps catalogue order: [A, B*, C, D*] becomes [B*, D*, A, C].
    std::stable_sort(filtered.begin(), filtered.end(), [](const SoundBiomeItem& a, const SoundBiomeItem& b) {
        return a.isFavorite() && !b.isFavorite();
    });
    return filtered;
}

int HomeViewModel::activeBiomeCount() const {
    return int(std::count_if(m_biomes.cbegin(), m_biomes.cend(),
                             [](const SoundBiomeItem& b) { return b.isActive(); }));
}

QVariantList HomeViewModel::presetList() const {
    QVariantList list;
    for (const PresetItem& preset : m_presets) {
        list.append(QVariantMap{{u"id"_qs, preset.id},
                                {u"name"_qs, preset.localizedName()},
                                {u"subtitle"_qs, preset.localizedSubtitle()},
                                {u"icon"_qs, preset.icon},
                                {u"biomeIds"_qs, preset.biomeIds}});
    }
    return list;
}

QString HomeViewModel::selectedCategoryId() const {
    return m_selectedCategory ? soundCategory::id(*m_selectedCategory) : QString();
}

// An applied preset gives its plain (not localized) name. Otherwise, including a playlist id that
// matches no preset, the title is the first active sound's label plus " Mix", or the fixed title
// when nothing is active.
QString HomeViewModel::mediaTitle() const {
    for (const PresetItem& preset : m_presets) {
        if (preset.id == m_activePresetId)
            return preset.name;
    }
    const QList<SoundBiomeItem> active = activeBiomes();
    return active.isEmpty() ? u"Tavrin Sanctuary"_qs : active.constFirst().label() + u" Mix"_qs;
}

QString HomeViewModel::mediaArtist() const {
    // Active labels joined with " • ": Rain and Fire give "Rain • Fire".
    QStringList labels;
    for (const SoundBiomeItem& biome : activeBiomes())
        labels.append(biome.label());
    return labels.isEmpty() ? u"Silence & Focus"_qs : labels.join(u" • "_qs);
}

// ---- One sound ------------------------------------------------------------------------------------

bool HomeViewModel::editBiome(const QString& id, const Edit& edit) {
    // Only the first sound with that id is replaced; the edit receives the current value and
    // returns the new one.
    const auto it = std::find_if(m_biomes.begin(), m_biomes.end(),
                                 [&id](const SoundBiomeItem& b) { return b.id() == id; });
    if (it == m_biomes.end())
        return false;
    *it = edit(*it);
    return true;
}

void HomeViewModel::editAll(const Edit& edit) {
    // No sync or notify here; callers do both after it.
    for (SoundBiomeItem& biome : m_biomes)
        biome = edit(biome);
}

void HomeViewModel::toggleBiomeActive(const QString& id, const QVariant& value) {
    bool nowActive = false;
    const bool found = editBiome(id, [&](const SoundBiomeItem& biome) {
        // An invalid QVariant, the default, flips the flag; any valid value is read with toBool
        // and set as given.
        nowActive = value.isValid() ? value.toBool() : !biome.isActive();
        return biome.copyWith({.isActive = nowActive});
    });
    if (!found)
        return;
    // Turning a sound on starts playback; turning one off never pauses.
    if (nowActive && !m_isPlaying)
        m_isPlaying = true;
    // After any hand change to which sounds play, the mix no longer counts as a preset.
    m_activePresetId.clear();
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleBiomeSolo(const QString& id) {
    if (!editBiome(id, [](const SoundBiomeItem& b) { return b.copyWith({.isSolo = !b.isSolo()}); }))
        return;
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleBiomeMute(const QString& id) {
    if (!editBiome(id, [](const SoundBiomeItem& b) { return b.copyWith({.isMuted = !b.isMuted()}); }))
        return;
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleBiomeFavorite(const QString& id, bool value) {
    if (!editBiome(id, [value](const SoundBiomeItem& b) { return b.copyWith({.isFavorite = value}); }))
        return;
    // removeAll then append keeps the id at most once and puts a newly set favourite at the end.
    // Nothing is sent to the engine because favourites do not change what plays.
    m_favoriteIds.removeAll(id);
    if (value)
        m_favoriteIds.append(id);
    notify();
    persistFavorites();
}

void HomeViewModel::setBiomeVolume(const QString& id, double volume) {
    // Out-of-range input is clamped, so 1.4 becomes 1.0. Setting a volume also unmutes the sound.
    const double clamped = std::clamp(volume, 0.0, 1.0);
    if (!editBiome(id, [clamped](const SoundBiomeItem& b) {
            return b.copyWith({.isMuted = false, .volume = clamped});
        }))
        return;
    syncAudioEngine();
    notify();
}

void HomeViewModel::updateBiomePosition(const QString& id, double x, double y) {
    // The point is stored unclamped; syncAudioEngine sends the sound's calculatedPan and
    // distanceFromCenter rather than the raw point.
    if (!editBiome(id, [x, y](const SoundBiomeItem& b) { return b.copyWith({.position = QPointF(x, y)}); }))
        return;
    syncAudioEngine();
    notify();
}

void HomeViewModel::setBiomePan(const QString& id, double pan) {
    // The pan is stored as given, with no clamp.
    if (!editBiome(id, [pan](const SoundBiomeItem& b) { return b.copyWith({.pan = pan}); }))
        return;
    syncAudioEngine();
    notify();
}

// ---- Master and view ------------------------------------------------------------------------------

void HomeViewModel::setMasterVolume(double volume) {
    // Volume 0 counts as muted. Any level above 0 unmutes and becomes the level restored later,
    // while 0 leaves the remembered level unchanged.
    const double v = std::clamp(volume, 0.0, 1.0);
    m_masterVolume = v;
    if (v > 0) {
        m_isMasterMuted = false;
        m_lastAudibleMasterVolume = v;
    } else {
        m_isMasterMuted = true;
    }
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleMasterMute() {
    // Mutes only when not muted and the volume is above 0, recording the level and dropping the
    // volume to 0. Otherwise it unmutes to the remembered level, or to 0.75 when none above 0 is
    // kept. Muting at 0.4 and toggling again gives 0.4.
    if (!m_isMasterMuted && m_masterVolume != 0) {
        if (m_masterVolume > 0)
            m_lastAudibleMasterVolume = m_masterVolume;
        m_isMasterMuted = true;
        m_masterVolume = 0;
    } else {
        m_isMasterMuted = false;
        m_masterVolume = m_lastAudibleMasterVolume > 0 ? m_lastAudibleMasterVolume : kDefaultMasterVolume;
    }
    syncAudioEngine();
    notify();
}

void HomeViewModel::togglePlayPause() {
    // No check for active sounds; the media notification shows playing only when at least one is
    // active.
    m_isPlaying = !m_isPlaying;
    syncAudioEngine();
    notify();
}

void HomeViewModel::selectCategory(const QString& categoryId) {
    // An empty id gives nullopt, which equals an already empty filter and so keeps it cleared. An
    // id equal to the current category toggles the filter off.
    std::optional<SoundCategory> category;
    if (!categoryId.isEmpty())
        category = soundCategory::fromId(categoryId);
    m_selectedCategory = category == m_selectedCategory ? std::nullopt : category;
    notify();
}

void HomeViewModel::selectSpatialBiome(const QString& id) {
    // Stored as given, without checking it against the catalogue.
    m_selectedSpatialBiomeId = id;
    notify();
}

// ---- Whole mix ------------------------------------------------------------------------------------

void HomeViewModel::resetMaster() {
    // No sync or notify here; callers do both after it.
    m_masterVolume = kDefaultMasterVolume;
    m_lastAudibleMasterVolume = kDefaultMasterVolume;
    m_isMasterMuted = false;
}

// Used when a new mix starts, so that mix is audible; a volume above 0 is kept as it is.
void HomeViewModel::unmuteMasterForPlayback() {
    m_isMasterMuted = false;
    if (m_masterVolume == 0)
        m_masterVolume = m_lastAudibleMasterVolume > 0 ? m_lastAudibleMasterVolume : kDefaultMasterVolume;
}

void HomeViewModel::clearActiveMix() {
    // Positions, pans and favourites stay, while every other per-sound field returns to its
    // default.
    m_activePresetId.clear();
    m_isPlaying = false;
    editAll([](const SoundBiomeItem& b) {
        return b.copyWith({.isActive = false, .isMuted = false, .isSolo = false, .volume = kDefaultVolume});
    });
    resetMaster();
    syncAudioEngine();
    notify();
}

void HomeViewModel::resetMix() {
    // Keeps which sounds are active and their positions. Volumes return to the active preset's
    // values, or to 0.5 for all sounds when no preset is active.
    const auto preset = std::find_if(m_presets.cbegin(), m_presets.cend(),
                                     [this](const PresetItem& p) { return p.id == m_activePresetId; });
    editAll([&](const SoundBiomeItem& b) {
        const double volume =
            preset != m_presets.cend() ? preset->volumeFor(b.id(), kDefaultVolume) : kDefaultVolume;
        return b.copyWith({.isMuted = false, .isSolo = false, .pan = 0.0, .volume = volume});
    });
    resetMaster();
    syncAudioEngine();
    notify();
}

void HomeViewModel::randomizeMix() {
    if (m_biomes.isEmpty())
        return;
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    // Picks 2 to 4 sounds, since bounded(3) yields 0 to 2, but never more than the catalogue
    // holds: with 3 sounds and a draw of 4, 3 are chosen.
    const int count = std::min(2 + int(random.bounded(3)), int(m_biomes.size()));
    // Shuffling every index and taking the first count gives distinct picks.
    QList<int> indices(m_biomes.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::shuffle(indices.begin(), indices.end(), random);
    const QList<int> chosen = indices.first(count);

    m_activePresetId.clear();
    m_isPlaying = true;
    unmuteMasterForPlayback();
    for (int i = 0; i < m_biomes.size(); ++i) {
        const SoundBiomeItem& biome = m_biomes[i];
        // Unchosen sounds turn off but keep their volume and position.
        if (!chosen.contains(i)) {
            m_biomes[i] = biome.copyWith({.isActive = false, .isMuted = false, .isSolo = false});
            continue;
        }
        // Volume is (35 + 0..50) / 100, so 0.35 to 0.85.
        const int step = int(random.bounded(51));
        // A random angle with a radius of 0.2 to 0.8 puts the point in a ring around the centre,
        // already inside [-1, 1] on both axes.
        const double angle = random.generateDouble() * 2 * std::numbers::pi;
        const double radius = 0.2 + 0.6 * random.generateDouble();
        const QPointF position(std::clamp(radius * std::cos(angle), -1.0, 1.0),
                               std::clamp(radius * std::sin(angle), -1.0, 1.0));
        m_biomes[i] = biome.copyWith({.isActive = true,
                                      .isMuted = false,
                                      .isSolo = false,
                                      .position = position,
                                      .volume = (35 + step) / 100.0});
    }
    syncAudioEngine();
    notify();
}

void HomeViewModel::applyPreset(const QString& presetId) {
    // An unknown id does nothing, and no notify is emitted.
    for (const PresetItem& preset : std::as_const(m_presets)) {
        if (preset.id == presetId)
            return applyPreset(preset);
    }
}

void HomeViewModel::applyPreset(const PresetItem& preset) {
    m_activePresetId = preset.id;
    m_isPlaying = true;
    unmuteMasterForPlayback();
    // Sounds not in the preset turn off. volumeFor falls back to each sound's current volume, and
    // positions and pans stay.
    editAll([&preset](const SoundBiomeItem& b) {
        return b.copyWith({.isActive = preset.biomeIds.contains(b.id()),
                           .isMuted = false,
                           .isSolo = false,
                           .volume = preset.volumeFor(b.id(), b.volume())});
    });
    syncAudioEngine();
    notify();
}

void HomeViewModel::loadPlaylistItem(const QStringList& biomeIds, const QString& id,
                                     const QHash<QString, QPointF>& positions,
                                     const QHash<QString, double>& volumes) {
    // The id becomes the active preset id even when no preset has it.
    m_activePresetId = id;
    m_isPlaying = true;
    unmuteMasterForPlayback();
    // Sounds missing from positions or volumes keep their current position or volume.
    editAll([&](const SoundBiomeItem& b) {
        if (!biomeIds.contains(b.id()))
            return b.copyWith({.isActive = false, .isMuted = false, .isSolo = false});
        return b.copyWith({.isActive = true,
                           .isMuted = false,
                           .isSolo = false,
                           .position = positions.value(b.id(), b.position()),
                           .volume = volumes.value(b.id(), b.volume())});
    });
    syncAudioEngine();
    notify();
}

// ---- Engine, media, catalogue, favourites ---------------------------------------------------------

void HomeViewModel::syncAudioEngine() {
    if (m_services.engine) {
        // The engine hears only the layers of the mix, as plain values.
        QList<EngineLayer> layers;
        for (const SoundBiomeItem& biome : std::as_const(m_biomes)) {
            if (biome.isActive())
                layers.append({.id = biome.id(),
                               .categoryId = soundCategory::id(biome.category()),
                               .volume = biome.volume(),
                               .isMuted = biome.isMuted(),
                               .isSolo = biome.isSolo(),
                               .pan = biome.calculatedPan(),
                               .distance = biome.distanceFromCenter()});
        }
        // A muted master sends 0 as the level while m_masterVolume keeps its value.
        m_services.engine->syncMix(layers, m_isPlaying, m_isMasterMuted ? 0.0 : m_masterVolume);
    }
    if (m_services.media)
        m_services.media->updateNotification(m_isPlaying && activeBiomeCount() > 0, mediaArtist(),
                                             mediaTitle());
}

void HomeViewModel::syncWithCdn() {
    if (!m_services.network)
        return;
    // A temporary SoundManifestService starts the load; then(this, ...) makes this object the
    // continuation's context.
    SoundManifestService(m_services.network, m_services.baseUrl)
        .loadSounds()
        .then(this, [this](const QList<SoundBiomeItem>& loaded) {
            // An empty result keeps the current catalogue, and after dispose nothing is applied.
            if (loaded.isEmpty() || m_disposed)
                return;
            // The pointers into m_biomes stay valid until merged replaces it at the end.
            QHash<QString, const SoundBiomeItem*> current;
            for (const SoundBiomeItem& biome : std::as_const(m_biomes))
                current.insert(biome.id(), &biome);
            QList<SoundBiomeItem> merged;
            merged.reserve(loaded.size());
            // The loaded list sets order and membership: sounds only in the old list are dropped,
            // and new ones arrive in their loaded state. Known sounds keep active, mute, solo,
            // position and volume, but pan is not among the carried fields.
            for (const SoundBiomeItem& fresh : loaded) {
                const SoundBiomeItem* live = current.value(fresh.id());
                // A sound is a favourite if it is in the saved list or was flagged live.
                const bool favorite = m_favoriteIds.contains(fresh.id()) || (live && live->isFavorite());
                merged.append(live ? fresh.copyWith({.isActive = live->isActive(),
                                                     .isFavorite = favorite,
                                                     .isMuted = live->isMuted(),
                                                     .isSolo = live->isSolo(),
                                                     .position = live->position(),
                                                     .volume = live->volume()})
                                   : fresh.copyWith({.isFavorite = favorite}));
            }
            // m_activePresetId is left as it was.
            m_biomes = std::move(merged);
            syncAudioEngine();
            notify();
        });
}

void HomeViewModel::loadSavedFavorites() {
    // With no settings or nothing stored, the built-in favourite flags stay; otherwise the stored
    // list sets the flag on every sound.
    if (!m_services.settings)
        return;
    const QStringList stored = m_services.settings->value(kFavoritesKey).toStringList();
    if (stored.isEmpty())
        return;
    m_favoriteIds = stored;
    editAll([this](const SoundBiomeItem& b) {
        return b.copyWith({.isFavorite = m_favoriteIds.contains(b.id())});
    });
}

void HomeViewModel::persistFavorites() {
    if (m_services.settings)
        m_services.settings->setValue(kFavoritesKey, m_favoriteIds);
}

void HomeViewModel::notify() {
    // Every call refills all three models from the current state, then emits changed once.
    m_biomesModel.setBiomes(m_biomes);
    m_filteredBiomesModel.setBiomes(filteredBiomes());
    m_activeBiomesModel.setBiomes(activeBiomes());
    Q_EMIT changed();
}

// ---- Timers ---------------------------------------------------------------------------------------

double HomeViewModel::timerProgress() const {
    // Fraction of time left: 90 of 360 gives 0.25, and no total gives 0.
    if (m_timerTotalSeconds < 1)
        return 0.0;
    return std::clamp(double(m_timerRemainingSeconds) / m_timerTotalSeconds, 0.0, 1.0);
}

QString HomeViewModel::timerFormatted() const {
    const int remaining = m_timerRemainingSeconds;
    if (remaining < 1)
        return u"00:00"_qs;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown "01:02:05". Under an hour the hours
    // are dropped, so 125 gives "02:05".
    const int hours = remaining / 3600;
    const QString minutesAndSeconds = twoDigits(remaining % 3600 / 60) + u':' + twoDigits(remaining % 60);
    return hours == 0 ? minutesAndSeconds : twoDigits(hours) + u':' + minutesAndSeconds;
}

QString HomeViewModel::sleepTimerFormatted() const {
    // An active timer at 0 seconds also shows the idle text.
    return !m_activeTimerType || m_timerRemainingSeconds < 1 ? u"Timer"_qs : timerFormatted();
}

QString HomeViewModel::activeTimerTitle() const {
    return !m_activeTimerType || m_timerRemainingSeconds < 1 ? u"Sleep Timer"_qs
                                                             : timerTypeTitle(*m_activeTimerType);
}

QString HomeViewModel::activeTimerSubtitle() const {
    if (!m_activeTimerType || m_timerRemainingSeconds < 1)
        return u"Off (Tap to set)"_qs;
    if (*m_activeTimerType == TavrinTimerType::pomodoro) {
        return u"%1 (Round %2/%3) • %4 remaining"_qs.arg(pomodoroPhaseLabel(m_pomodoroPhase))
            .arg(m_pomodoroCurrentRound)
            .arg(m_pomodoroTotalRounds)
            .arg(timerFormatted());
    }
    return timerFormatted() + u" remaining"_qs;
}

void HomeViewModel::startSleepTimer(int seconds) {
    // Only the sleep timer pauses playback when it ends. clearTimer(false) lets the alarm just
    // started in onTick keep ringing.
    startTimer(seconds, TavrinTimerType::sleepTimer, [this] {
        showTimerNotification(u"Sleep Timer Finished"_qs, u"Ambient playback has been paused."_qs);
        m_isPlaying = false;
        syncAudioEngine();
        clearTimer(false);
    });
}

void HomeViewModel::startPredefinedCountdown(int seconds) {
    startTimer(seconds, TavrinTimerType::predefinedCountdown, [this] {
        showTimerNotification(u"Countdown Finished"_qs, u"Your countdown timer has completed."_qs);
        clearTimer(false);
    });
}

void HomeViewModel::startCustomCountdown(int seconds) {
    startTimer(seconds, TavrinTimerType::customCountdown, [this] {
        showTimerNotification(u"Countdown Finished"_qs, u"Your custom countdown timer has completed."_qs);
        clearTimer(false);
    });
}

void HomeViewModel::startPomodoro(int focusSeconds, int shortBreakSeconds, int longBreakSeconds, int rounds) {
    // Lengths and rounds are stored without checks. The run starts with focus in round 1 and
    // silences any ringing alarm.
    m_focusSeconds = focusSeconds;
    m_shortBreakSeconds = shortBreakSeconds;
    m_longBreakSeconds = longBreakSeconds;
    m_pomodoroTotalRounds = rounds;
    m_pomodoroCurrentRound = 1;
    m_pomodoroPhase = PomodoroPhase::focus;
    startPomodoroPhase(true);
}

void HomeViewModel::startPomodoroPhase(bool silenceAlarm) {
    const int seconds = m_pomodoroPhase == PomodoroPhase::focus        ? m_focusSeconds
                        : m_pomodoroPhase == PomodoroPhase::shortBreak ? m_shortBreakSeconds
                                                                       : m_longBreakSeconds;
    startTimer(
        seconds, TavrinTimerType::pomodoro, [this] { advancePomodoroPhase(); }, silenceAlarm);
}

void HomeViewModel::advancePomodoroPhase() {
    // Runs as the end action of each phase. Focus goes to a short break until the last round,
    // whose focus leads to the long break; a short break moves on to the next round's focus; the
    // long break ends the run. With 2 rounds the order is focus 1, short break, focus 2, long
    // break, done.
    switch (m_pomodoroPhase) {
    case PomodoroPhase::focus:
        if (m_pomodoroCurrentRound < m_pomodoroTotalRounds) {
            showTimerNotification(u"Focus Session Complete!"_qs,
                                  u"Great job! Take a short break to recharge."_qs);
            m_pomodoroPhase = PomodoroPhase::shortBreak;
        } else {
            showTimerNotification(u"Focus Session Complete!"_qs,
                                  u"Awesome work! Time for a well-deserved long break."_qs);
            m_pomodoroPhase = PomodoroPhase::longBreak;
        }
        break;
    case PomodoroPhase::shortBreak:
        ++m_pomodoroCurrentRound;
        m_pomodoroPhase = PomodoroPhase::focus;
        showTimerNotification(
            u"Break Finished!"_qs,
            u"Ready to dive back into focus? Round %1 starts now."_qs.arg(m_pomodoroCurrentRound));
        break;
    case PomodoroPhase::longBreak:
        showTimerNotification(u"Pomodoro Complete!"_qs,
                              u"Congratulations! You've completed all Pomodoro rounds."_qs);
        clearTimer(false);
        return;
    }
    // The next phase starts at once; the alarm of the phase that just ended rings on.
    startPomodoroPhase(false);
}

void HomeViewModel::startTimer(int seconds, TavrinTimerType type, std::function<void()> endAction,
                               bool silenceAlarm) {
    // The tick is stopped while the timer state is replaced, then started again.
    m_tick->stop();
    if (silenceAlarm && m_services.alert)
        m_services.alert->stopAlarm();
    m_activeTimerType = type;
    // Negative seconds become 0, and a 0 timer ends on the first tick.
    m_timerRemainingSeconds = m_timerTotalSeconds = std::max(0, seconds);
    // Replacing the end action drops the previous timer's action without running it.
    m_timerEndAction = std::move(endAction);
    notify();
    m_tick->start();
}

void HomeViewModel::onTick() {
    // A timer of N seconds counts down over N ticks and ends on tick N+1, when it is already at 0.
    // For 2 seconds: 1, 0, then the end.
    if (m_timerRemainingSeconds >= 1) {
        --m_timerRemainingSeconds;
        notify();
        return;
    }
    // The tick stays stopped unless the end action starts another timer.
    m_tick->stop();
    if (m_services.alert)
        m_services.alert->playTimerAlarm();
    // std::exchange clears the stored action before running it. The action can then start a new
    // timer, as advancePomodoroPhase does, without that timer's action being wiped afterwards.
    const std::function<void()> endAction = std::exchange(m_timerEndAction, {});
    if (endAction)
        endAction();
    notify();
}

// End actions pass false, so the alarm rung in onTick continues; the default from the view stops
// it.
void HomeViewModel::clearTimer(bool stopAlarm) {
    m_tick->stop();
    m_timerEndAction = {};
    m_activeTimerType.reset();
    m_timerRemainingSeconds = 0;
    m_timerTotalSeconds = 0;
    if (stopAlarm && m_services.alert)
        m_services.alert->stopAlarm();
    notify();
}

void HomeViewModel::showTimerNotification(const QString& title, const QString& body) {
    if (m_services.notifications)
        m_services.notifications->showTimerFinishedNotification(title, body);
}

// Repeat calls return at once, so the engine is disposed only once. m_disposed also stops a late
// catalogue result from being applied.
void HomeViewModel::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    m_tick->stop();
    m_timerEndAction = {};
    if (m_services.alert)
        m_services.alert->stopAlarm();
    if (m_services.engine)
        m_services.engine->dispose();
}

} // namespace tavrin
