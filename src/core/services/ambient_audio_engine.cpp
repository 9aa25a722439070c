/*
 * Keeps one looping AudioPlayer per mix layer in step with the layer list that syncMix receives.
 * New layers get a player at once and ask for their file, layers that are gone are released, and
 * existing ones get volume, pan, presence and play or pause. Files arrive asynchronously from
 * soundFile. requestFile's continuation checks that the layer still owns the same player, then
 * either opens the file or, while openFilesAfter holds files, parks it in m_heldFiles.
 * m_pendingIds marks layers whose file is on its way. Fades act on the shared mixer level, and
 * offlineLayers computes the same gains for rendering without players.
 */
#include "core/services/ambient_audio_engine.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/services/sound_cache_service.h"

#include <QDebug>
#include <QFileInfo>
#include <QFuture>
#include <QRandomGenerator>

#include <algorithm>

namespace tavrin {

namespace {

// A cancelled fade comes back over this long while the mix plays.
constexpr std::chrono::milliseconds kFadeBack{1000};

} // namespace

// The seed is drawn once per engine, so each layer's living-loop course differs between runs but
// stays fixed within one.
AmbientAudioEngine::AmbientAudioEngine(AudioMixer* mixer, SoundCacheService* cache, QObject* parent)
    : MixEngine(parent)
    , m_mixer(mixer)
    , m_cache(cache)
    , m_deviceMissing(mixer->isDeviceMissing())
    , m_seed(QRandomGenerator::global()->generate64()) {
    // Reported from the thread that watches the device; taken in here, on this object's thread.
    connect(mixer, &AudioMixer::deviceMissingChanged, this, [this](bool missing) {
        // A report of the state already held emits nothing.
        if (m_deviceMissing == missing)
            return;
        m_deviceMissing = missing;
        Q_EMIT deviceMissingChanged();
    });
}

AmbientAudioEngine::~AmbientAudioEngine() {
    dispose();
}

void AmbientAudioEngine::initialize() {
    // Idempotent, since syncMix and offlineLayers call it every time.
    if (m_initialized)
        return;
    m_cache->initialize();
    m_initialized = true;
}

// Distance lowers the level by up to 30%. With distance 0.5 the attenuation is 1 − 0.15 = 0.85, so
// a volume of 0.8 at master 0.5 plays at 0.8 × 0.5 × 0.85 = 0.34.
double AmbientAudioEngine::calculateEffectiveVolume(const EngineLayer& layer, bool anySolo, bool isPlaying,
                                                    double masterVolume) {
    // A muted layer is silent even when it is soloed; while any layer is soloed, the others are
    // silent.
    if (!isPlaying || (anySolo && !layer.isSolo) || layer.isMuted)
        return 0.0;
    const double attenuation = std::clamp(1.0 - 0.3 * std::clamp(layer.distance, 0.0, 1.0), 0.4, 1.0);
    return std::clamp(layer.volume * masterVolume * attenuation, 0.0, 1.0);
}

void AmbientAudioEngine::syncMix(const QList<EngineLayer>& layers, bool isPlaying, double masterVolume) {
    initialize();

    QSet<QString> activeIds;
    bool anySolo = false;
    for (const EngineLayer& layer : layers) {
        activeIds.insert(layer.id);
        anySolo = anySolo || layer.isSolo;
    }

    // The keys are copied first, because disposePlayerForId removes entries from m_players inside
    // the loop.
    const QList<QString> playerIds = m_players.keys();
    for (const QString& id : playerIds) {
        if (!activeIds.contains(id))
            disposePlayerForId(id);
    }

    for (const EngineLayer& layer : layers) {
        const double volume = calculateEffectiveVolume(layer, anySolo, isPlaying, masterVolume);
        const auto entry = m_players.find(layer.id);
        // Layers new to the mix get a player; known ones are updated in place.
        if (entry == m_players.end() && !m_pendingIds.contains(layer.id))
            createAndStartPlayer(layer, isPlaying, volume);
        else if (entry != m_players.end())
            updatePlayerState(*entry, layer, isPlaying, volume);
    }

    // True only on the sync where playback goes from stopped to playing.
    const bool started = isPlaying && !m_isPlaying;
    // The players start from silence on their own glide: the level can come back at once.
    if (started && m_restoreOnPlay) {
        m_mixer->fadeTo(1.0f, std::chrono::milliseconds(0));
        m_restoreOnPlay = false;
    }
    // Pressing Play is where a listener notices a silent layer: its file is asked for again.
    m_isPlaying = isPlaying;
    if (started) {
        // unavailableIds returns a separate set, so retry can change entries while this loop runs.
        for (const QString& id : unavailableIds())
            retry(id);
    }
}

void AmbientAudioEngine::fadeOut(std::chrono::milliseconds duration) {
    // m_fading tells cancelFade there is something to undo. A restore left pending by an earlier
    // cancel is dropped, because the new fade wins.
    m_fading = true;
    m_restoreOnPlay = false;
    m_mixer->fadeTo(0.0f, duration);
}

void AmbientAudioEngine::cancelFade() {
    if (!m_fading)
        return;
    m_fading = false;
    // A paused mix keeps its silence until Play: its players are still gliding out, and the level coming
    // back under them would be heard.
    if (m_isPlaying)
        m_mixer->fadeTo(1.0f, kFadeBack);
    else
        m_restoreOnPlay = true;
}

void AmbientAudioEngine::setLivingLoop(bool variation, bool drift) {
    m_variation = variation;
    m_drift = drift;
    for (auto entry = m_players.cbegin(); entry != m_players.cend(); ++entry) {
        if (entry->player)
            entry->player->setLivingLoop(livingLoopFor(entry.key()));
    }
}

LivingLoop AmbientAudioEngine::livingLoopFor(const QString& id) const {
    // XOR with the id's hash gives each layer its own seed. The same id always gets the same
    // course within one run, in live players and offline renders alike.
    return {.variation = m_variation, .drift = m_drift, .seed = m_seed ^ qHash(id)};
}

void AmbientAudioEngine::createAndStartPlayer(const EngineLayer& layer, bool isPlaying, double volume) {
    const QString id = layer.id;
    // Parented to the engine, so a player that was not released earlier is deleted along with it.
    auto* player = new AudioPlayer(m_mixer, id, this);
    player->setReleaseMode(ReleaseMode::loop);
    player->setLivingLoop(livingLoopFor(id));
    player->setVolume(volume);
    player->setBalance(layer.pan);
    player->setPresence(layer.presence);
    // Inserted before requestFile, which reads the player and file fields from the stored entry.
    const auto entry = m_players.insert(id, Entry{.player = player,
                                                  .categoryId = layer.categoryId,
                                                  .localFile = layer.localFile,
                                                  .isPlaying = isPlaying,
                                                  .volume = volume,
                                                  .pan = layer.pan});
    requestFile(id, *entry);
}

QFuture<QString> AmbientAudioEngine::soundFile(const QString& id, const QString& categoryId,
                                               const QString& localFile) {
    // A layer with its own local file skips the cache and gets a future that is already finished.
    return localFile.isEmpty() ? m_cache->getSoundFile(categoryId, id) : QtFuture::makeReadyFuture(localFile);
}

void AmbientAudioEngine::requestFile(const QString& id, Entry& entry) {
    m_pendingIds.insert(id);
    // The QPointer becomes null if the player is deleted, and lets the continuation tell this
    // player apart from a newer one created under the same id.
    QPointer<AudioPlayer> guard(entry.player);
    soundFile(id, entry.categoryId, entry.localFile).then(this, [this, id, guard](const QString& path) {
        const auto entry = m_players.find(id);
        // Left the mix (and maybe came back with a new player) while the file was on its way: the
        // removal already released this player.
        if (entry == m_players.end() || entry->player != guard)
            return;
        m_pendingIds.remove(id);
        // An empty path and a path that no longer exists both mark the layer unavailable. It stays
        // so until retry or the next Play.
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            qDebug().noquote() << u"[AmbientAudioEngine] Audio file unavailable for "_qs + id;
            setUnavailable(*entry, true);
            return;
        }
        if (m_holdingFiles)
            m_heldFiles.insert(id, path);
        else
            startWithFile(id, *entry, path);
    });
}

void AmbientAudioEngine::setUnavailable(Entry& entry, bool unavailable) {
    // Emits only on a change, so repeated failures signal once.
    if (entry.isUnavailable == unavailable)
        return;
    entry.isUnavailable = unavailable;
    Q_EMIT unavailableChanged();
}

QSet<QString> AmbientAudioEngine::unavailableIds() const {
    QSet<QString> ids;
    for (auto entry = m_players.cbegin(); entry != m_players.cend(); ++entry) {
        if (entry->isUnavailable)
            ids.insert(entry.key());
    }
    return ids;
}

void AmbientAudioEngine::retry(const QString& id) {
    const auto entry = m_players.find(id);
    // Only an unavailable layer with no request in flight is retried; unknown ids are ignored.
    if (entry == m_players.end() || !entry->isUnavailable || m_pendingIds.contains(id))
        return;
    qDebug().noquote() << u"[AmbientAudioEngine] Retrying the audio file for "_qs + id;
    setUnavailable(*entry, false);
    requestFile(id, *entry);
}

QFuture<OfflineMixLayers> AmbientAudioEngine::offlineLayers(const QList<EngineLayer>& layers,
                                                            double masterVolume) {
    initialize();
    // Solo is decided over all layers, including those that later turn out silent.
    bool anySolo = false;
    for (const EngineLayer& layer : layers)
        anySolo = anySolo || layer.isSolo;
    // Silent layers (muted, or outside the solo) cost nothing to leave out.
    std::vector<OfflineLayer> audible;
    QStringList ids;
    QList<QFuture<QString>> files;
    for (const EngineLayer& layer : layers) {
        // isPlaying is passed as true, so an offline render hears the mix as playing whatever the
        // live state is.
        const double gain = calculateEffectiveVolume(layer, anySolo, true, masterVolume);
        if (gain <= 0.0)
            continue;
        audible.push_back({.path = {},
                           .gain = gain,
                           .pan = layer.pan,
                           .presence = layer.presence,
                           .living = livingLoopFor(layer.id)});
        ids.append(layer.id);
        files.append(soundFile(layer.id, layer.categoryId, layer.localFile));
    }
    // With no audible layer, a finished empty result is returned instead of waiting on zero
    // futures.
    if (files.isEmpty())
        return QtFuture::makeReadyFuture(OfflineMixLayers{});
    return QtFuture::whenAll(files.begin(), files.end())
        .then(this, [audible = std::move(audible), ids](const QList<QFuture<QString>>& arrived) mutable {
            OfflineMixLayers mix;
            for (qsizetype i = 0; i < arrived.size(); ++i) {
                // A future that failed or was cancelled has no result, so its layer lands in
                // missingIds, like an empty path.
                const QString path =
                    arrived[i].isValid() && arrived[i].isResultReadyAt(0) ? arrived[i].result() : QString();
                if (path.isEmpty() || !QFileInfo::exists(path)) {
                    mix.missingIds.append(ids[i]);
                    continue;
                }
                audible[std::size_t(i)].path = path;
                mix.layers.push_back(audible[std::size_t(i)]);
            }
            return mix;
        });
}

void AmbientAudioEngine::openFilesAfter(QFuture<void> ready) {
    // Set at once, so every file that arrives before ready finishes goes into m_heldFiles.
    m_holdingFiles = true;
    ready.then(this, [this] {
        m_holdingFiles = false;
        // Taken out whole, so the held set is empty again once the loop starts.
        const auto held = std::exchange(m_heldFiles, {});
        for (auto file = held.begin(); file != held.end(); ++file) {
            // A layer that left the mix meanwhile took its file with it.
            const auto entry = m_players.find(file.key());
            // hasSource keeps a player that already opened a file from being started a second
            // time.
            if (entry != m_players.end() && !entry->hasSource)
                startWithFile(file.key(), *entry, file.value());
        }
    });
}

void AmbientAudioEngine::startWithFile(const QString& id, Entry& entry, const QString& path) {
    // The mix may have been played, paused or changed while the file was on its way: the latest wish
    // counts, not the one the player was created with.
    AudioPlayer* player = entry.player;
    qDebug().noquote() << u"[AmbientAudioEngine] Playing local audio for %1: %2 (vol: %3%, pan: %4)"_qs.arg(
        id, path, QString::number(entry.volume * 100, 'f', 0), QString::number(entry.pan, 'f', 2));
    player->setVolume(entry.volume);
    player->setBalance(entry.pan);
    // A paused layer only gets its source, so that a later resume in updatePlayerState starts it.
    const bool opened = entry.isPlaying ? player->playFile(path) : player->setSourceFile(path);
    if (!opened) {
        qDebug().noquote() << u"[AmbientAudioEngine] Error opening file for %1: %2"_qs.arg(
            id, player->errorString());
        setUnavailable(entry, true);
        return;
    }
    // Only from here on does updatePlayerState resume or pause the player.
    entry.hasSource = true;
}

void AmbientAudioEngine::updatePlayerState(Entry& entry, const EngineLayer& layer, bool isPlaying,
                                           double volume) {
    entry.isPlaying = isPlaying;
    entry.volume = volume;
    entry.pan = layer.pan;
    AudioPlayer* player = entry.player;
    // The QPointer is null once the player has been deleted. The entry still records the latest
    // request.
    if (!player)
        return;
    player->setVolume(volume);
    player->setBalance(layer.pan);
    player->setPresence(layer.presence);
    // With no source yet there is nothing to resume; the stored request is applied when the file
    // opens.
    if (!entry.hasSource)
        return;
    const bool playing = player->state() == PlayerState::playing;
    // resume is attempted only when the player is not already playing. A failure is logged, and
    // the layer is not marked unavailable.
    if (isPlaying && !playing && !player->resume()) {
        qDebug().noquote() << u"[AmbientAudioEngine] Error updating player %1: %2"_qs.arg(
            layer.id, player->errorString());
    } else if (!isPlaying && playing) {
        player->pause();
    }
}

void AmbientAudioEngine::disposePlayerForId(const QString& id) {
    m_pendingIds.remove(id);
    m_heldFiles.remove(id);
    // take on an unknown id returns a default Entry with a null player that is not unavailable, so
    // nothing further happens.
    const Entry entry = m_players.take(id);
    if (entry.player)
        release(entry.player);
    // The set of unavailable ids shrinks when such a layer leaves the mix.
    if (entry.isUnavailable)
        Q_EMIT unavailableChanged();
}

void AmbientAudioEngine::release(AudioPlayer* player) {
    // The player is stopped and disposed at once, so it falls silent now; the object itself is
    // deleted later from the event loop.
    player->stop();
    player->dispose();
    player->deleteLater();
}

void AmbientAudioEngine::dispose() {
    // Read before the map is emptied, because unavailableIds walks m_players.
    const bool hadUnavailable = !unavailableIds().isEmpty();
    // Swapped out first, so the map is already empty while the players are released.
    const QHash<QString, Entry> players = std::exchange(m_players, {});
    m_pendingIds.clear();
    m_heldFiles.clear();
    // Reset so that the next syncMix that plays counts as a start and retries unavailable layers.
    m_isPlaying = false;
    for (const Entry& entry : players) {
        if (entry.player)
            release(entry.player);
    }
    if (hadUnavailable)
        Q_EMIT unavailableChanged();
}

AudioPlayer* AmbientAudioEngine::player(const QString& id) const {
    // value on an unknown id gives a default Entry, so the result is null.
    return m_players.value(id).player;
}

} // namespace tavrin
