#include "mix/home_view_model.h"

#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/mix_engine.h"
#include "mix/catalog/sound_manifest_service.h"
#include "mix/catalog_merge.h"
#include "mix/mix_edits.h"
#include "mix/mix_queries.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavrin {

HomeViewModel::HomeViewModel(Services services, TickSource* tick, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_favorites(m_services.settings)
    , m_timers(m_services.alert, m_services.notifications, tick)
    , m_biomes(mergeCatalog({}, SoundManifestService::defaultBiomes(), m_favorites.ids()))
    , m_presets(PresetItem::defaultPresets())
    , m_activePresetId(u"rainy-cabin"_qs) {
    connect(&m_timers, &TimerViewModel::sleepTimerEnded, this, &HomeViewModel::pauseForSleepTimer);
    if (m_services.engine) {
        connect(m_services.engine, &MixEngine::deviceMissingChanged, this, [this] {
            Q_EMIT isSoundDeviceMissingChanged();
            updateMediaControls();
        });
        connect(m_services.engine, &MixEngine::unavailableChanged, this, &HomeViewModel::showUnavailable);
    }

    // The start-up mix, prepared but paused: the last one when asked for, else the preset's layers.
    if (m_services.lastMix) {
        m_activePresetId.clear();
        m_biomes = mixEdit::restored(m_biomes, *m_services.lastMix);
        m_master = MasterVolume::restored(m_services.lastMix->masterVolume);
    } else {
        m_biomes = mixEdit::withStartupPreset(m_biomes, *findPreset(m_presets, m_activePresetId));
    }

    if (m_services.media) {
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
    commit();
    syncWithCdn();
}

HomeViewModel::~HomeViewModel() {
    dispose();
}

// ---- Reading the state ----------------------------------------------------------------------------

QList<SoundBiomeItem> HomeViewModel::activeBiomes() const {
    return layersOf(m_biomes);
}

QList<SoundBiomeItem> HomeViewModel::filteredBiomes() const {
    return filteredSounds(m_biomes, m_selectedCategory);
}

int HomeViewModel::activeBiomeCount() const {
    return layerCount(m_biomes);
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

bool HomeViewModel::isSoundDeviceMissing() const {
    return m_services.engine && m_services.engine->isDeviceMissing();
}

QString HomeViewModel::mediaTitle() const {
    return tavrin::mediaTitle(findPreset(m_presets, m_activePresetId), m_biomes);
}

QString HomeViewModel::mediaArtist() const {
    return tavrin::mediaArtist(m_biomes);
}

MixState HomeViewModel::mixState() const {
    return mixStateOf(m_biomes, m_master);
}

// ---- One sound ------------------------------------------------------------------------------------

bool HomeViewModel::editBiome(const QString& id, const mixEdit::SoundEdit& edit) {
    std::optional<SoundList> edited = mixEdit::editSound(m_biomes, id, edit);
    if (!edited)
        return false;
    m_biomes = std::move(*edited);
    return true;
}

void HomeViewModel::changeBiome(const QString& id, const mixEdit::SoundEdit& edit) {
    const SoundList before = m_biomes;
    if (editBiome(id, edit) && m_biomes != before)
        commit();
}

void HomeViewModel::toggleBiomeActive(const QString& id, const QVariant& value) {
    const std::optional<bool> wanted = value.isValid() ? std::optional(value.toBool()) : std::nullopt;
    bool nowActive = false;
    const bool found = editBiome(id, [&](const SoundBiomeItem& b) {
        SoundBiomeItem edited = mixEdit::toggledActive(b, wanted);
        nowActive = edited.isActive();
        return edited;
    });
    if (!found)
        return;
    // Switching a sound on is asking to hear it.
    m_isPlaying = m_isPlaying || nowActive;
    m_activePresetId.clear();
    commit();
}

void HomeViewModel::toggleBiomeSolo(const QString& id) {
    changeBiome(id, mixEdit::toggledSolo);
}

void HomeViewModel::toggleBiomeMute(const QString& id) {
    changeBiome(id, mixEdit::toggledMute);
}

void HomeViewModel::toggleBiomeFavorite(const QString& id, bool value) {
    if (!editBiome(id, [value](const SoundBiomeItem& b) { return b.copyWith({.isFavorite = value}); }))
        return;
    notify();
    m_favorites.setFavorite(id, value);
}

void HomeViewModel::setBiomeVolume(const QString& id, double volume) {
    changeBiome(id, [volume](const SoundBiomeItem& b) { return mixEdit::withVolume(b, volume); });
}

void HomeViewModel::updateBiomePosition(const QString& id, double x, double y) {
    changeBiome(id, [x, y](const SoundBiomeItem& b) { return mixEdit::withPosition(b, QPointF(x, y)); });
}

void HomeViewModel::setBiomePan(const QString& id, double pan) {
    changeBiome(id, [pan](const SoundBiomeItem& b) { return mixEdit::withPan(b, pan); });
}

void HomeViewModel::retryBiome(const QString& id) {
    if (m_services.engine)
        m_services.engine->retry(id);
}

// ---- Master and view ------------------------------------------------------------------------------

void HomeViewModel::setMasterVolume(double volume) {
    const MasterVolume next = m_master.withVolume(volume);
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
    m_isPlaying = !m_isPlaying;
    commit();
}

void HomeViewModel::selectCategory(const QString& categoryId) {
    const auto known =
        std::find_if(kSoundCategories.cbegin(), kSoundCategories.cend(),
                     [&categoryId](SoundCategory c) { return soundCategory::id(c) == categoryId; });
    std::optional<SoundCategory> category;
    if (known != kSoundCategories.cend())
        category = *known;
    else if (!categoryId.isEmpty())
        qDebug().noquote() << u"[HomeViewModel] Unknown category "_qs + categoryId;
    m_selectedCategory = category == m_selectedCategory ? std::nullopt : category;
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
    m_activePresetId.clear();
    m_isPlaying = false;
    m_biomes = mixEdit::cleared(m_biomes);
    m_master = {};
    commit();
}

void HomeViewModel::resetMix() {
    m_biomes = mixEdit::reset(m_biomes, findPreset(m_presets, m_activePresetId));
    m_master = {};
    commit();
}

void HomeViewModel::randomizeMix() {
    if (m_biomes.isEmpty())
        return;
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    m_biomes = mixEdit::randomized(m_biomes, random);
    playFrom({});
}

void HomeViewModel::applyPreset(const QString& presetId) {
    if (const PresetItem* preset = findPreset(m_presets, presetId))
        applyPreset(*preset);
}

void HomeViewModel::applyPreset(const PresetItem& preset) {
    m_biomes = mixEdit::withPreset(m_biomes, preset);
    playFrom(preset.id);
}

void HomeViewModel::loadPlaylistItem(const PlaylistItem& mix) {
    m_biomes = mixEdit::withSavedMix(m_biomes, mix);
    playFrom(mix.id);
}

void HomeViewModel::loadPlaylistItem(const QStringList& biomeIds, const QString& id,
                                     const QVariantMap& positions, const QVariantMap& volumes) {
    const auto skip = [&id](const QString& what, const QString& biomeId) {
        qDebug().noquote() << u"[HomeViewModel] Skipped the "_qs + what + u" of "_qs + biomeId + u" in "_qs +
                                  id;
    };
    PlaylistItem mix;
    mix.id = id;
    mix.biomeIds = biomeIds;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const int type = it.value().typeId();
        if (type == QMetaType::QPointF || type == QMetaType::QPoint)
            mix.positions.append({it.key(), it.value().toPointF()});
        else
            skip(u"position"_qs, it.key());
    }
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it) {
        bool isNumber = false;
        const double volume = it.value().toDouble(&isNumber);
        if (isNumber && std::isfinite(volume))
            mix.volumes.append({it.key(), volume});
        else
            skip(u"volume"_qs, it.key());
    }
    loadPlaylistItem(mix);
}

void HomeViewModel::playFrom(const QString& origin) {
    m_activePresetId = origin;
    m_isPlaying = true;
    m_master = m_master.unmuted();
    commit();
}

// ---- Engine, media, catalogue ---------------------------------------------------------------------

void HomeViewModel::commit() {
    if (m_services.engine)
        m_services.engine->syncMix(engineLayersOf(m_biomes), m_isPlaying, m_master.effective());
    updateMediaControls();
    notify();
}

void HomeViewModel::updateMediaControls() {
    if (!m_services.media)
        return;
    // The desktop's controls tell what the window tells: playing, but nothing to hear it on.
    const bool isPlaying = m_isPlaying && activeBiomeCount() > 0;
    m_services.media->updateNotification(
        isPlaying, isPlaying && isSoundDeviceMissing() ? u"No sound device — retrying"_qs : mediaArtist(),
        mediaTitle());
}

void HomeViewModel::syncWithCdn() {
    if (!m_services.network)
        return;
    SoundManifestService(m_services.network, m_services.baseUrl)
        .loadSounds()
        .then(this, [this](const QList<SoundBiomeItem>& loaded) {
            if (loaded.isEmpty() || m_disposed)
                return;
            m_biomes = mergeCatalog(m_biomes, loaded, m_favorites.ids());
            commit();
        });
}

void HomeViewModel::pauseForSleepTimer() {
    m_isPlaying = false;
    commit();
}

void HomeViewModel::showUnavailable() {
    const QSet<QString> ids = m_services.engine->unavailableIds();
    for (BiomeListModel* model : {&m_biomesModel, &m_filteredBiomesModel, &m_activeBiomesModel})
        model->setUnavailableIds(ids);
}

void HomeViewModel::notify() {
    m_biomesModel.setBiomes(m_biomes);
    m_filteredBiomesModel.setBiomes(filteredBiomes());
    m_activeBiomesModel.setBiomes(activeBiomes());
    m_notifier.notify();
}

void HomeViewModel::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    m_timers.dispose();
    if (m_services.engine)
        m_services.engine->dispose();
}

} // namespace tavrin
