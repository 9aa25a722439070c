/*
 * The model behind the mixing screen. It holds the sound list, master volume, playing flag and
 * active mix, and turns each user action into new state through the mixEdit functions. commit()
 * pushes that state to the engine, the media controls and the three list models, while notify()
 * refreshes only the list models and the change notifier, for changes the engine does not need.
 * Construction starts from the built-in catalogue with own sounds and stored favourites, restores
 * the last mix or applies the start-up preset, wires the media callbacks, commits once and then
 * fetches the manifest. The fetched catalogue is merged over whatever the person changed in the
 * meantime.
 */
#include "mix/home_view_model.h"

#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/mix_engine.h"
#include "mix/catalog/sound_manifest_service.h"
#include "mix/catalog_merge.h"
#include "mix/mix_edits.h"
#include "mix/mix_queries.h"
#include "mix/own_sound_items.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>

namespace tavrin {

// m_sounds and m_favoritesInOrder read m_favorites while being built, so m_favorites must be
// declared before them.
HomeViewModel::HomeViewModel(Services services, TickSource* tick, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_favorites(m_services.settings)
    , m_timers(m_services.alert, m_services.notifications, tick)
    , m_sounds(mergeCatalog({}, withOwnSounds(SoundManifestService::defaultBiomes()), m_favorites.ids()))
    , m_presets(PresetItem::defaultPresets())
    , m_favoritesInOrder(m_favorites.ids()) {
    if (m_services.ownSounds) {
        m_ownSounds = new OwnSoundsViewModel(m_services.ownSounds, m_services.savedMixesUsing, this);
        // A sound added, renamed or removed: the rest of the mix stays as it is.
        connect(m_services.ownSounds, &OwnSoundLibrary::changed, this, [this] {
            // Merging over the current list keeps the live state of every sound while own sounds
            // are added, renamed or removed.
            m_sounds = mergeCatalog(m_sounds, withOwnSounds(catalogueSounds(m_sounds)), m_favorites.ids());
            commit();
        });
    }
    // When the sleep timer ends, playback pauses without clearing the mix.
    connect(&m_timers, &TimerViewModel::sleepTimerEnded, this, [this] { setPlaying(false); });
    if (m_services.engine) {
        connect(m_services.engine, &MixEngine::deviceMissingChanged, this, [this] {
            Q_EMIT isSoundDeviceMissingChanged();
            updateMediaControls();
        });
        connect(m_services.engine, &MixEngine::unavailableChanged, this, &HomeViewModel::showUnavailable);
        // The sleep timer's fade lowers what is heard, never the master volume the person set.
        connect(
            &m_timers, &TimerViewModel::sleepFadeStarted, m_services.engine,
            [engine = m_services.engine](int seconds) { engine->fadeOut(std::chrono::seconds(seconds)); });
        connect(&m_timers, &TimerViewModel::sleepFadeEnded, m_services.engine, &MixEngine::cancelFade);
    }

    // The start-up mix, prepared but paused: the last one when asked for, else the preset's layers. The
    // last one may be the person's own, never saved: only the preset starts as applied.
    if (m_services.lastMix) {
        // A restored last mix takes no undo baseline and no preset id, so the mix starts as no
        // preset's.
        m_sounds = mixEdit::restored(m_sounds, *m_services.lastMix);
        m_master = MasterVolume::restored(m_services.lastMix->masterVolume);
    } else {
        m_activeMix.setId(u"rainy-cabin"_qs);
        m_sounds = mixEdit::withStartupPreset(m_sounds, *findPreset(m_presets, m_activeMix.id()));
        // The preset's state becomes the undo baseline, so the first replaceMix can offer a way
        // back to it.
        m_undo.settle(mixState());
    }

    if (m_services.media) {
        // The media service keeps these callbacks beyond this object's lifetime. QPointer turns a
        // call after destruction into a no-op.
        const QPointer<HomeViewModel> self(this);
        m_services.media->initialize(
            [self] {
                if (self)
                    self->setPlaying(false);
            },
            [self] {
                if (self)
                    self->setPlaying(true);
            },
            [self] {
                if (self)
                    self->clearActiveMix();
            },
            [self](double volume) {
                if (self)
                    self->setMasterVolume(volume);
            });
    }
    // The first commit sends the start-up mix to the engine and the media controls before the
    // manifest arrives.
    commit();
    // The playlists screen may name another mix (a save, a delete): the title and the screens follow.
    connect(&m_activeMix, &ActiveMixId::changed, this, [this] {
        updateMediaControls();
        notify();
    });
    // The fetch starts last, so its result is merged over the fully built start-up state.
    syncWithCdn();
}

HomeViewModel::~HomeViewModel() {
    // dispose() returns early when it has already run, so an earlier explicit call is not repeated
    // here.
    dispose();
}

// ---- Reading the state ----------------------------------------------------------------------------

QList<SoundBiomeItem> HomeViewModel::activeBiomes() const {
    return layersOf(m_sounds);
}

QList<SoundBiomeItem> HomeViewModel::filteredBiomes() const {
    return filteredSounds(m_sounds, m_selectedCategory, m_favoritesInOrder);
}

int HomeViewModel::activeBiomeCount() const {
    return layerCount(m_sounds);
}

QVariantList HomeViewModel::presetList() const {
    return presetEntries(m_presets);
}

QString HomeViewModel::selectedCategoryId() const {
    return m_selectedCategory ? soundCategory::id(*m_selectedCategory) : QString();
}

bool HomeViewModel::isSoundDeviceMissing() const {
    return m_services.engine && m_services.engine->isDeviceMissing();
}

MixState HomeViewModel::mixState() const {
    return mixStateOf(m_sounds, m_master);
}

// ---- One sound ------------------------------------------------------------------------------------

void HomeViewModel::changeSound(const QString& id, const mixEdit::SoundEdit& edit) {
    // Nothing is committed when the id is unknown or the edit leaves the sound equal, so repeated
    // drags to the same value do not reach the engine.
    const std::optional<mixEdit::EditedSound> edited = mixEdit::editSound(m_sounds, id, edit);
    if (!edited || edited->after == edited->before)
        return;
    m_sounds = edited->sounds;
    commit();
}

void HomeViewModel::toggleBiomeActive(const QString& id, const QVariant& value) {
    const std::optional<mixEdit::EditedSound> edited =
        mixEdit::editSound(m_sounds, id, [&value](const SoundBiomeItem& b) {
            // An invalid QVariant flips the current state. A valid one sets it to the given
            // boolean.
            return mixEdit::toggledActive(b, value.isValid() ? std::optional(value.toBool()) : std::nullopt);
        });
    if (!edited)
        return;
    m_sounds = edited->sounds;
    // Switching a sound on is asking to hear it; the mix is no preset's any more.
    m_isPlaying = m_isPlaying || edited->after.isActive();
    // Switching a sound on starts playback, and switching one off never stops it. Either way the
    // mix no longer counts as a preset.
    m_activeMix.setId({});
    commit();
}

void HomeViewModel::toggleBiomeSolo(const QString& id) {
    changeSound(id, mixEdit::toggledSolo);
}

void HomeViewModel::toggleBiomeMute(const QString& id) {
    changeSound(id, mixEdit::toggledMute);
}

void HomeViewModel::toggleBiomeFavorite(const QString& id, bool value) {
    const std::optional<mixEdit::EditedSound> edited = mixEdit::editSound(
        m_sounds, id, [value](const SoundBiomeItem& b) { return b.copyWith({.isFavorite = value}); });
    if (!edited)
        return;
    m_sounds = edited->sounds;
    // Marking a favourite does not change what is heard, so only the screens are refreshed, and
    // then the stored list is written.
    notify();
    m_favorites.setFavorite(id, value);
}

void HomeViewModel::setBiomeVolume(const QString& id, double volume) {
    changeSound(id, [volume](const SoundBiomeItem& b) { return mixEdit::withVolume(b, volume); });
}

void HomeViewModel::updateBiomePosition(const QString& id, double x, double y) {
    changeSound(id, [x, y](const SoundBiomeItem& b) { return mixEdit::withPosition(b, QPointF(x, y)); });
}

void HomeViewModel::setBiomePan(const QString& id, double pan) {
    changeSound(id, [pan](const SoundBiomeItem& b) { return mixEdit::withPan(b, pan); });
}

void HomeViewModel::setBiomePresence(const QString& id, bool sometimes, double frequency) {
    changeSound(id, [&](const SoundBiomeItem& b) {
        return mixEdit::withPresence(b, {.sometimes = sometimes, .frequency = frequency});
    });
}

void HomeViewModel::retryBiome(const QString& id) {
    if (m_services.engine)
        m_services.engine->retry(id);
}

// ---- Master and view ------------------------------------------------------------------------------

void HomeViewModel::setMasterVolume(double volume) {
    const MasterVolume next = m_master.withVolume(volume);
    // Comparing with the next volume skips a commit when withVolume leaves the master unchanged,
    // for example a repeat of the same value.
    if (next == m_master)
        return;
    m_master = next;
    commit();
}

void HomeViewModel::toggleMasterMute() {
    m_master = m_master.toggledMute();
    commit();
}

void HomeViewModel::togglePlayPause() {
    setPlaying(!m_isPlaying);
}

void HomeViewModel::setPlaying(bool playing) {
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    commit();
}

void HomeViewModel::selectCategory(const QString& categoryId) {
    const std::optional<SoundCategory> category = soundCategory::withId(categoryId);
    // Unknown text is logged but not rejected. It becomes no category and clears the filter.
    if (!category && !categoryId.isEmpty())
        qDebug().noquote() << u"[HomeViewModel] Unknown category "_qs + categoryId;
    // Choosing the selected category again clears the filter: "rain" while rain is selected gives
    // no category.
    m_selectedCategory = category == m_selectedCategory ? std::nullopt : category;
    // A new list: its favourites lead from the start.
    m_favoritesInOrder = m_favorites.ids();
    // The filtered list is built from the favourites snapshot. Marks made while a list is shown
    // reorder it only on the next category change or settleFavoriteOrder.
    notify();
}

void HomeViewModel::settleFavoriteOrder() {
    if (m_favoritesInOrder == m_favorites.ids())
        return;
    m_favoritesInOrder = m_favorites.ids();
    notify();
}

void HomeViewModel::selectSpatialBiome(const QString& id) {
    if (id == m_selectedSpatialBiomeId)
        return;
    m_selectedSpatialBiomeId = id;
    notify();
}

// ---- Whole mix ------------------------------------------------------------------------------------

void HomeViewModel::clearActiveMix() {
    // Playback stops and the master returns to its default together with the cleared sounds, so a
    // single commit carries the whole change.
    m_isPlaying = false;
    m_sounds = mixEdit::cleared(m_sounds);
    m_master = {};
    m_activeMix.setId({});
    commit();
}

void HomeViewModel::resetMix() {
    // findPreset gives no preset for a saved or custom mix, and mixEdit::reset then receives none.
    m_sounds = mixEdit::reset(m_sounds, findPreset(m_presets, m_activeMix.id()));
    m_master = {};
    commit();
}

void HomeViewModel::randomizeMix() {
    if (m_sounds.isEmpty())
        return;
    // A fresh generator is seeded securely for each call, so consecutive randomizations do not
    // repeat a sequence.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    // An empty origin marks the randomized mix as no preset's.
    replaceMix(mixEdit::randomized(m_sounds, random), {});
}

void HomeViewModel::applyPreset(const QString& presetId) {
    if (const PresetItem* preset = findPreset(m_presets, presetId))
        applyPreset(*preset);
}

void HomeViewModel::applyPreset(const PresetItem& preset) {
    replaceMix(mixEdit::withPreset(m_sounds, preset), preset.id);
}

MixRecording HomeViewModel::recording() const {
    return mixRecording(storedMixName(m_presets, m_activeMix.id(), m_activeMix.name()), m_sounds,
                        m_master.audible());
}

MixRecording HomeViewModel::recording(const PlaylistItem& mix) const {
    return mixRecording(mix.name, mixEdit::withSavedMix(m_sounds, mix), m_master.audible());
}

void HomeViewModel::loadPlaylistItem(const PlaylistItem& mix) {
    // The mix is applied first. Own sounds that the library no longer has are reported afterwards,
    // and the rest of the mix still plays.
    replaceMix(mixEdit::withSavedMix(m_sounds, mix), mix.id, mix.name, mix.subtitle);
    const QStringList missing =
        m_services.ownSounds ? missingOwnSounds(mix, *m_services.ownSounds) : QStringList();
    if (!missing.isEmpty()) {
        qDebug().noquote() << u"[HomeViewModel] Saved mix %1 plays without %2"_qs.arg(mix.id,
                                                                                      missing.join(u", "_qs));
        Q_EMIT soundsMissing(
            QCoreApplication::translate("OwnSounds", "Not found: %1. The rest of the mix plays.")
                .arg(missing.join(u", "_qs)));
    }
}

void HomeViewModel::playSharedMix(const MixState& mix, const QString& name) {
    // A shared mix carries its own master level, which replaces the current one instead of the
    // plain unmute.
    replaceMix(mixEdit::restored(m_sounds, mix), {}, name, {}, mix.masterVolume);
}

void HomeViewModel::replaceMix(const QList<SoundBiomeItem>& sounds, const QString& origin,
                               const QString& name, const QString& subtitle,
                               std::optional<double> masterLevel) {
    // The previous mix and its origin are offered to the undo store. `kept` reports whether it
    // took them, and only then is undo offered.
    const bool kept =
        m_undo.keepBefore({mixState(), m_activeMix.id(), m_activeMix.name(), m_activeMix.subtitle()});
    m_sounds = sounds;
    m_isPlaying = true;
    // Without a given level, the current master volume is kept but unmuted, so the new mix is
    // heard.
    m_master = masterLevel ? MasterVolume::restored(*masterLevel) : m_master.unmuted();
    // The new mix becomes the undo baseline, so a later replaceMix compares against it.
    m_undo.settle(mixState());
    // Last, when the rest is in place: a new id notifies at once.
    m_activeMix.setMix(origin, name, subtitle);
    commit();
    if (kept)
        Q_EMIT undoOffered();
}

void HomeViewModel::undoMixChange() {
    // take() removes the kept mix, so a second undo without a new change does nothing.
    const std::optional<MixUndo::Kept> kept = m_undo.take();
    if (!kept)
        return;
    m_sounds = mixEdit::restored(m_sounds, kept->mix);
    m_master = MasterVolume::restored(kept->mix.masterVolume);
    // The origin id, name and subtitle come back with the sounds, so the title returns to the
    // previous mix's.
    m_activeMix.setMix(kept->originId, kept->originName, kept->originSubtitle);
    commit();
}

void HomeViewModel::settleSavedMix() {
    // Called after a save, so the saved state becomes the baseline for later undo checks.
    m_undo.settle(mixState());
}

// ---- Engine, media, catalogue ---------------------------------------------------------------------

void HomeViewModel::commit() {
    // The engine receives the layers first, then the media controls update, then the screens
    // refresh.
    if (m_services.engine)
        m_services.engine->syncMix(engineLayersOf(m_sounds), m_isPlaying, m_master.effective());
    updateMediaControls();
    notify();
}

void HomeViewModel::updateMediaControls() {
    if (!m_services.media)
        return;
    // The title is the stored name for the active id, so the media line follows renames as well as
    // mix changes.
    const MediaLine line = mediaLine(storedMixName(m_presets, m_activeMix.id(), m_activeMix.name()), m_sounds,
                                     m_isPlaying, isSoundDeviceMissing());
    m_services.media->updateNotification(line.isPlaying, line.artist, line.title);
    m_services.media->updateVolume(m_master.effective());
}

void HomeViewModel::syncWithCdn() {
    if (!m_services.network)
        return;
    // The service is a temporary. loadSounds copies what the finished handler needs, and the
    // continuation runs in this object's context, so it is dropped if this object is destroyed
    // first.
    SoundManifestService(m_services.network, m_services.baseUrl)
        .loadSounds()
        .then(this, [this](const QList<SoundBiomeItem>& loaded) {
            // A result that arrives after dispose is ignored, so nothing reaches an engine that
            // has been shut down.
            if (loaded.isEmpty() || m_disposed)
                return;
            m_sounds = mergeCatalog(m_sounds, withOwnSounds(loaded), m_favorites.ids());
            commit();
        });
}

QList<SoundBiomeItem> HomeViewModel::withOwnSounds(const QList<SoundBiomeItem>& catalogue) const {
    // Own sounds are always appended after the catalogue, so they follow it in every list.
    return m_services.ownSounds ? catalogue + ownSoundItems(*m_services.ownSounds) : catalogue;
}

void HomeViewModel::showUnavailable() {
    // Connected only when an engine exists, so the engine pointer is set here.
    const QSet<QString> ids = m_services.engine->unavailableIds();
    for (SoundListModel* model : {&m_soundsModel, &m_filteredSoundsModel, &m_layersModel})
        model->setUnavailableIds(ids);
}

void HomeViewModel::notify() {
    // All three list models are refreshed from the same m_sounds before one notification goes out.
    m_soundsModel.setSounds(m_sounds);
    m_filteredSoundsModel.setSounds(filteredBiomes());
    m_layersModel.setSounds(activeBiomes());
    m_notifier.notify();
}

void HomeViewModel::retranslate() {
    // Only texts change, so nothing is committed and the engine is not told.
    for (SoundListModel* model : {&m_soundsModel, &m_filteredSoundsModel, &m_layersModel})
        model->retranslate();
    m_timers.retranslate();
}

void HomeViewModel::dispose() {
    if (m_disposed)
        return;
    // The flag is set before shutting anything down, so a second call, and a manifest result that
    // arrives late, both stop early.
    m_disposed = true;
    m_timers.dispose();
    if (m_services.engine)
        m_services.engine->dispose();
}

} // namespace tavrin
