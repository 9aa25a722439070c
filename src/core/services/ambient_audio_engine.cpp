#include "core/services/ambient_audio_engine.h"

#include "core/audio/audio_player.h"
#include "core/services/sound_cache_service.h"

#include <QDebug>
#include <QFileInfo>
#include <QFuture>

#include <algorithm>

namespace tavrin {

AmbientAudioEngine::AmbientAudioEngine(AudioMixer* mixer, SoundCacheService* cache, QObject* parent)
    : QObject(parent)
    , m_mixer(mixer)
    , m_cache(cache) {}

AmbientAudioEngine::~AmbientAudioEngine() {
    dispose();
}

void AmbientAudioEngine::initialize() {
    if (m_initialized)
        return;
    m_cache->initialize();
    m_initialized = true;
}

double AmbientAudioEngine::calculateEffectiveVolume(const SoundBiomeItem& biome, bool anySolo, bool isPlaying,
                                                    double masterVolume) {
    if (!isPlaying || (anySolo && !biome.isSolo()) || biome.isMuted())
        return 0.0;
    const double attenuation = std::clamp(1.0 - 0.3 * biome.distanceFromCenter(), 0.4, 1.0);
    return std::clamp(biome.volume() * masterVolume * attenuation, 0.0, 1.0);
}

void AmbientAudioEngine::syncMix(const QList<SoundBiomeItem>& biomes, bool isPlaying, double masterVolume) {
    initialize();

    QList<const SoundBiomeItem*> active;
    QSet<QString> activeIds;
    bool anySolo = false;
    for (const SoundBiomeItem& biome : biomes) {
        if (!biome.isActive())
            continue;
        active.append(&biome);
        activeIds.insert(biome.id());
        anySolo = anySolo || biome.isSolo();
    }

    const QList<QString> playerIds = m_players.keys();
    for (const QString& id : playerIds) {
        if (!activeIds.contains(id))
            disposePlayerForId(id);
    }

    for (const SoundBiomeItem* biome : std::as_const(active)) {
        const double volume = calculateEffectiveVolume(*biome, anySolo, isPlaying, masterVolume);
        const auto layer = m_players.find(biome->id());
        if (layer == m_players.end() && !m_pendingIds.contains(biome->id())) {
            m_pendingIds.insert(biome->id());
            createAndStartPlayer(*biome, isPlaying, volume);
        } else if (layer != m_players.end()) {
            updatePlayerState(*layer, *biome, isPlaying, volume);
        }
    }
}

void AmbientAudioEngine::createAndStartPlayer(const SoundBiomeItem& biome, bool isPlaying, double volume) {
    const QString id = biome.id();
    auto* player = new AudioPlayer(m_mixer, id, this);
    player->setReleaseMode(ReleaseMode::loop);
    m_players.insert(id, Layer{player});

    QPointer<AudioPlayer> guard(player);
    m_cache->getSoundFile(soundCategory::id(biome.category()), id)
        .then(this, [this, biome, guard, isPlaying, volume](const QString& path) {
            const auto layer = m_players.constFind(biome.id());
            // Left the mix (and maybe came back with a new player) while the file was on its way: the
            // removal already released this player.
            if (layer == m_players.constEnd() || layer->player != guard)
                return;
            m_pendingIds.remove(biome.id());
            if (path.isEmpty() || !QFileInfo::exists(path)) {
                qDebug().noquote() << u"[AmbientAudioEngine] Audio file unavailable for "_qs + biome.id();
                return;
            }
            startWithFile(biome, guard, path, isPlaying, volume);
        });
}

void AmbientAudioEngine::startWithFile(const SoundBiomeItem& biome, AudioPlayer* player, const QString& path,
                                       bool isPlaying, double volume) {
    qDebug().noquote() << u"[AmbientAudioEngine] Playing local audio for %1: %2 (vol: %3%, pan: %4)"_qs.arg(
        biome.id(), path, QString::number(volume * 100, 'f', 0),
        QString::number(biome.calculatedPan(), 'f', 2));
    player->setVolume(volume);
    player->setBalance(biome.calculatedPan());
    const bool opened = isPlaying ? player->playFile(path) : player->setSourceFile(path);
    if (!opened) {
        qDebug().noquote() << u"[AmbientAudioEngine] Error opening file for %1: %2"_qs.arg(
            biome.id(), player->errorString());
        return;
    }
    m_players[biome.id()].hasSource = true;
}

void AmbientAudioEngine::updatePlayerState(Layer& layer, const SoundBiomeItem& biome, bool isPlaying,
                                           double volume) {
    AudioPlayer* player = layer.player;
    if (!player)
        return;
    player->setVolume(volume);
    player->setBalance(biome.calculatedPan());
    if (!layer.hasSource)
        return;
    const bool playing = player->state() == PlayerState::playing;
    if (isPlaying && !playing && !player->resume()) {
        qDebug().noquote() << u"[AmbientAudioEngine] Error updating player %1: %2"_qs.arg(
            biome.id(), player->errorString());
    } else if (!isPlaying && playing) {
        player->pause();
    }
}

void AmbientAudioEngine::disposePlayerForId(const QString& id) {
    m_pendingIds.remove(id);
    const Layer layer = m_players.take(id);
    if (layer.player)
        release(layer.player);
}

void AmbientAudioEngine::release(AudioPlayer* player) {
    player->stop();
    player->dispose();
    player->deleteLater();
}

void AmbientAudioEngine::dispose() {
    const QHash<QString, Layer> players = std::exchange(m_players, {});
    m_pendingIds.clear();
    for (const Layer& layer : players) {
        if (layer.player)
            release(layer.player);
    }
}

AudioPlayer* AmbientAudioEngine::player(const QString& id) const {
    return m_players.value(id).player;
}

} // namespace tavrin
