#include "mix/home_view_model.h"

#include "core/services/app_notification_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/mix_engine.h"
#include "core/services/sound_alert_service.h"
#include "mix/catalog/sound_manifest_service.h"

#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {
namespace {

constexpr double kDefaultMasterVolume = 0.75;
constexpr double kDefaultVolume = 0.5;

} // namespace

HomeViewModel::HomeViewModel(Services services, TickSource* tick, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_favorites(m_services.settings)
    , m_timers(m_services.alert, m_services.notifications, tick)
    , m_biomes(SoundManifestService::defaultBiomes())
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
    editAll(
        [this](const SoundBiomeItem& b) { return b.copyWith({.isFavorite = m_favorites.contains(b.id())}); });

    // The start-up mix, prepared but paused: the last one when asked for, else the preset's layers.
    if (m_services.lastMix) {
        restoreMix(*m_services.lastMix);
    } else {
        const auto preset = std::find_if(m_presets.cbegin(), m_presets.cend(),
                                         [this](const PresetItem& p) { return p.id == m_activePresetId; });
        editAll([&preset](const SoundBiomeItem& biome) {
            const bool listed = preset->biomeIds.contains(biome.id());
            return biome.copyWith({.isActive = listed,
                                   .isMuted = false,
                                   .isSolo = false,
                                   .volume = preset->volumeFor(biome.id(), listed ? 0.6 : kDefaultVolume)});
        });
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
    syncAudioEngine();
    notify();
    syncWithCdn();
}

HomeViewModel::~HomeViewModel() {
    dispose();
}

// ---- Reading the state ----------------------------------------------------------------------------

QList<SoundBiomeItem> HomeViewModel::activeBiomes() const {
    QList<SoundBiomeItem> active;
    std::copy_if(m_biomes.cbegin(), m_biomes.cend(), std::back_inserter(active),
                 [](const SoundBiomeItem& biome) { return biome.isActive(); });
    return active;
}

QList<SoundBiomeItem> HomeViewModel::filteredBiomes() const {
    QList<SoundBiomeItem> filtered;
    std::copy_if(m_biomes.cbegin(), m_biomes.cend(), std::back_inserter(filtered),
                 [this](const SoundBiomeItem& b) {
                     return !m_selectedCategory || b.category() == *m_selectedCategory;
                 });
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

QString HomeViewModel::mediaTitle() const {
    for (const PresetItem& preset : m_presets) {
        if (preset.id == m_activePresetId)
            return preset.name;
    }
    const QList<SoundBiomeItem> active = activeBiomes();
    return active.isEmpty() ? u"Tavrin Sanctuary"_qs : active.constFirst().label() + u" Mix"_qs;
}

QString HomeViewModel::mediaArtist() const {
    QStringList labels;
    for (const SoundBiomeItem& biome : activeBiomes())
        labels.append(biome.label());
    return labels.isEmpty() ? u"Silence & Focus"_qs : labels.join(u" • "_qs);
}

// ---- One sound ------------------------------------------------------------------------------------

bool HomeViewModel::editBiome(const QString& id, const Edit& edit) {
    const auto it = std::find_if(m_biomes.begin(), m_biomes.end(),
                                 [&id](const SoundBiomeItem& b) { return b.id() == id; });
    if (it == m_biomes.end())
        return false;
    *it = edit(*it);
    return true;
}

void HomeViewModel::changeBiome(const QString& id, const Edit& edit) {
    bool changed = false;
    editBiome(id, [&](const SoundBiomeItem& biome) {
        SoundBiomeItem edited = edit(biome);
        changed = edited != biome;
        return edited;
    });
    if (!changed)
        return;
    syncAudioEngine();
    notify();
}

void HomeViewModel::editAll(const Edit& edit) {
    for (SoundBiomeItem& biome : m_biomes)
        biome = edit(biome);
}

void HomeViewModel::toggleBiomeActive(const QString& id, const QVariant& value) {
    bool nowActive = false;
    const bool found = editBiome(id, [&](const SoundBiomeItem& biome) {
        nowActive = value.isValid() ? value.toBool() : !biome.isActive();
        return biome.copyWith({.isActive = nowActive});
    });
    if (!found)
        return;
    if (nowActive && !m_isPlaying)
        m_isPlaying = true;
    m_activePresetId.clear();
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleBiomeSolo(const QString& id) {
    changeBiome(id, [](const SoundBiomeItem& b) { return b.copyWith({.isSolo = !b.isSolo()}); });
}

void HomeViewModel::toggleBiomeMute(const QString& id) {
    changeBiome(id, [](const SoundBiomeItem& b) { return b.copyWith({.isMuted = !b.isMuted()}); });
}

void HomeViewModel::toggleBiomeFavorite(const QString& id, bool value) {
    if (!editBiome(id, [value](const SoundBiomeItem& b) { return b.copyWith({.isFavorite = value}); }))
        return;
    notify();
    m_favorites.setFavorite(id, value);
}

void HomeViewModel::setBiomeVolume(const QString& id, double volume) {
    const double clamped = std::clamp(volume, 0.0, 1.0);
    changeBiome(
        id, [clamped](const SoundBiomeItem& b) { return b.copyWith({.isMuted = false, .volume = clamped}); });
}

void HomeViewModel::updateBiomePosition(const QString& id, double x, double y) {
    changeBiome(id, [x, y](const SoundBiomeItem& b) { return b.copyWith({.position = QPointF(x, y)}); });
}

void HomeViewModel::setBiomePan(const QString& id, double pan) {
    changeBiome(id, [pan](const SoundBiomeItem& b) { return b.copyWith({.pan = pan}); });
}

// ---- Master and view ------------------------------------------------------------------------------

void HomeViewModel::setMasterVolume(double volume) {
    const double v = std::clamp(volume, 0.0, 1.0);
    const double lastAudible = v > 0 ? v : m_lastAudibleMasterVolume;
    if (v == m_masterVolume && m_isMasterMuted == (v <= 0) && lastAudible == m_lastAudibleMasterVolume)
        return;
    m_masterVolume = v;
    m_isMasterMuted = v <= 0;
    m_lastAudibleMasterVolume = lastAudible;
    syncAudioEngine();
    notify();
}

void HomeViewModel::toggleMasterMute() {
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
    m_isPlaying = !m_isPlaying;
    syncAudioEngine();
    notify();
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

void HomeViewModel::resetMaster() {
    m_masterVolume = kDefaultMasterVolume;
    m_lastAudibleMasterVolume = kDefaultMasterVolume;
    m_isMasterMuted = false;
}

void HomeViewModel::unmuteMasterForPlayback() {
    m_isMasterMuted = false;
    if (m_masterVolume == 0)
        m_masterVolume = m_lastAudibleMasterVolume > 0 ? m_lastAudibleMasterVolume : kDefaultMasterVolume;
}

void HomeViewModel::clearActiveMix() {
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
    const int count = std::min(2 + int(random.bounded(3)), int(m_biomes.size()));
    QList<int> indices(m_biomes.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::shuffle(indices.begin(), indices.end(), random);
    const QList<int> chosen = indices.first(count);

    m_activePresetId.clear();
    m_isPlaying = true;
    unmuteMasterForPlayback();
    for (int i = 0; i < m_biomes.size(); ++i) {
        const SoundBiomeItem& biome = m_biomes[i];
        if (!chosen.contains(i)) {
            m_biomes[i] = biome.copyWith({.isActive = false, .isMuted = false, .isSolo = false});
            continue;
        }
        const int step = int(random.bounded(51));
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
    for (const PresetItem& preset : std::as_const(m_presets)) {
        if (preset.id == presetId)
            return applyPreset(preset);
    }
}

void HomeViewModel::applyPreset(const PresetItem& preset) {
    m_activePresetId = preset.id;
    m_isPlaying = true;
    unmuteMasterForPlayback();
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
    m_activePresetId = id;
    m_isPlaying = true;
    unmuteMasterForPlayback();
    editAll([&](const SoundBiomeItem& b) {
        if (!biomeIds.contains(b.id()))
            return b.copyWith({.isActive = false, .isMuted = false, .isSolo = false});
        return b.copyWith({.isActive = true,
                           .isMuted = false,
                           .isSolo = false,
                           .position = positions.value(b.id(), b.position()),
                           // The saved-mix file may hold any number; a layer is never louder than full.
                           .volume = std::clamp(volumes.value(b.id(), b.volume()), 0.0, 1.0)});
    });
    syncAudioEngine();
    notify();
}

void HomeViewModel::loadPlaylistItem(const QStringList& biomeIds, const QString& id,
                                     const QVariantMap& positions, const QVariantMap& volumes) {
    const auto skip = [&id](const QString& what, const QString& biomeId) {
        qDebug().noquote() << u"[HomeViewModel] Skipped the "_qs + what + u" of "_qs + biomeId + u" in "_qs +
                                  id;
    };
    QHash<QString, QPointF> points;
    for (auto it = positions.cbegin(); it != positions.cend(); ++it) {
        const int type = it.value().typeId();
        if (type == QMetaType::QPointF || type == QMetaType::QPoint)
            points.insert(it.key(), it.value().toPointF());
        else
            skip(u"position"_qs, it.key());
    }
    QHash<QString, double> levels;
    for (auto it = volumes.cbegin(); it != volumes.cend(); ++it) {
        bool isNumber = false;
        const double volume = it.value().toDouble(&isNumber);
        if (isNumber && std::isfinite(volume))
            levels.insert(it.key(), volume);
        else
            skip(u"volume"_qs, it.key());
    }
    loadPlaylistItem(biomeIds, id, points, levels);
}

MixState HomeViewModel::mixState() const {
    MixState mix{.layers = {}, .masterVolume = m_isMasterMuted ? m_lastAudibleMasterVolume : m_masterVolume};
    for (const SoundBiomeItem& b : std::as_const(m_biomes)) {
        if (b.isActive())
            mix.layers.append({b.id(), b.volume(), b.isMuted(), b.isSolo(), b.position()});
    }
    return mix;
}

void HomeViewModel::restoreMix(const MixState& mix) {
    m_activePresetId.clear();
    editAll([&mix](const SoundBiomeItem& b) {
        const auto layer = std::find_if(mix.layers.cbegin(), mix.layers.cend(),
                                        [&b](const LayerState& l) { return l.id == b.id(); });
        if (layer == mix.layers.cend())
            return b.copyWith({.isActive = false, .isMuted = false, .isSolo = false});
        return b.copyWith({.isActive = true,
                           .isMuted = layer->isMuted,
                           .isSolo = layer->isSolo,
                           .position = layer->position,
                           .volume = std::clamp(layer->volume, 0.0, 1.0)});
    });
    resetMaster();
    if (const double master = std::clamp(mix.masterVolume, 0.0, 1.0); master > 0) {
        m_masterVolume = master;
        m_lastAudibleMasterVolume = master;
    }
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
        m_services.engine->syncMix(layers, m_isPlaying, m_isMasterMuted ? 0.0 : m_masterVolume);
    }
    updateMediaControls();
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

bool HomeViewModel::isSoundDeviceMissing() const {
    return m_services.engine && m_services.engine->isDeviceMissing();
}

void HomeViewModel::syncWithCdn() {
    if (!m_services.network)
        return;
    SoundManifestService(m_services.network, m_services.baseUrl)
        .loadSounds()
        .then(this, [this](const QList<SoundBiomeItem>& loaded) {
            if (loaded.isEmpty() || m_disposed)
                return;
            QHash<QString, const SoundBiomeItem*> current;
            for (const SoundBiomeItem& biome : std::as_const(m_biomes))
                current.insert(biome.id(), &biome);
            QList<SoundBiomeItem> merged;
            merged.reserve(loaded.size());
            for (const SoundBiomeItem& fresh : loaded) {
                const SoundBiomeItem* live = current.value(fresh.id());
                const bool favorite = m_favorites.contains(fresh.id()) || (live && live->isFavorite());
                merged.append(live ? fresh.copyWith({.isActive = live->isActive(),
                                                     .isFavorite = favorite,
                                                     .isMuted = live->isMuted(),
                                                     .isSolo = live->isSolo(),
                                                     .position = live->position(),
                                                     .volume = live->volume()})
                                   : fresh.copyWith({.isFavorite = favorite}));
            }
            m_biomes = std::move(merged);
            syncAudioEngine();
            notify();
        });
}

void HomeViewModel::pauseForSleepTimer() {
    m_isPlaying = false;
    syncAudioEngine();
    notify();
}

void HomeViewModel::showUnavailable() {
    const QSet<QString> ids = m_services.engine->unavailableIds();
    for (BiomeListModel* model : {&m_biomesModel, &m_filteredBiomesModel, &m_activeBiomesModel})
        model->setUnavailableIds(ids);
}

void HomeViewModel::retryBiome(const QString& id) {
    if (m_services.engine)
        m_services.engine->retry(id);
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
