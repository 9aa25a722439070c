#pragma once

#include "core/audio/audio_player.h"
#include "core/services/engine_layer.h"
#include "core/services/mix_engine.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace tavrin {

class AudioMixer;
class SoundCacheService;

// Makes the mix audible: one looping player per layer, brought in line with the mix on every syncMix.
// Never reports errors to its caller; everything goes to the debug log.
class AmbientAudioEngine final : public MixEngine {
    Q_OBJECT

public:
    AmbientAudioEngine(AudioMixer* mixer, SoundCacheService* cache, QObject* parent = nullptr);
    ~AmbientAudioEngine() override;

    void initialize();
    // Players wait for their files without holding up the call.
    void syncMix(const QList<EngineLayer>& layers, bool isPlaying, double masterVolume) override;
    void fadeOut(std::chrono::milliseconds duration) override;
    void cancelFade() override;
    void dispose() override;
    // Loops vary and levels drift (audio_player.h) in every layer, now and later. Each layer takes its
    // own course, from its id and the run's seed.
    void setLivingLoop(bool variation, bool drift);
    bool variation() const { return m_variation; }
    bool drift() const { return m_drift; }
    // Files that arrive before `ready` finishes wait for it before they are opened: at start-up the window
    // comes first, and the codecs load off this thread meanwhile.
    void openFilesAfter(QFuture<void> ready);

    bool isDeviceMissing() const override { return m_deviceMissing; }

    static double calculateEffectiveVolume(const EngineLayer& layer, bool anySolo, bool isPlaying,
                                           double masterVolume);

    // Every Play retries the unavailable layers.
    QSet<QString> unavailableIds() const override;
    // Asks the cache for the file again.
    void retry(const QString& id) override;
    QFuture<OfflineMixLayers> offlineLayers(const QList<EngineLayer>& layers, double masterVolume) override;

    // Inspection for diagnostics and tests.
    AudioPlayer* player(const QString& id) const;
    bool isPending(const QString& id) const { return m_pendingIds.contains(id); }
    int playerCount() const { return int(m_players.size()); }

private:
    struct Entry {
        QPointer<AudioPlayer> player;
        QString categoryId;
        QString localFile;
        bool hasSource = false; // until its file arrives a player only takes volume and balance
        bool isUnavailable = false;
        // What the latest syncMix asked of this layer; a file that arrives late starts with it.
        bool isPlaying = false;
        double volume = 0.0;
        double pan = 0.0;
    };

    void createAndStartPlayer(const EngineLayer& layer, bool isPlaying, double volume);
    // Where a layer's sound is: its own file, or the cache's (fetched when missing).
    QFuture<QString> soundFile(const QString& id, const QString& categoryId, const QString& localFile);
    void requestFile(const QString& id, Entry& entry);
    void setUnavailable(Entry& entry, bool unavailable);
    void startWithFile(const QString& id, Entry& entry, const QString& path);
    void updatePlayerState(Entry& entry, const EngineLayer& layer, bool isPlaying, double volume);
    void disposePlayerForId(const QString& id);
    static void release(AudioPlayer* player);
    LivingLoop livingLoopFor(const QString& id) const;

    AudioMixer* m_mixer;
    SoundCacheService* m_cache;
    QHash<QString, Entry> m_players;
    QSet<QString> m_pendingIds;
    // Arrived while openFilesAfter() holds them: layer id to file.
    QHash<QString, QString> m_heldFiles;
    bool m_holdingFiles = false;
    bool m_initialized = false;
    bool m_deviceMissing = false;
    bool m_isPlaying = false;
    bool m_variation = false;
    bool m_drift = false;
    quint64 m_seed;
    // A fade runs or has run to silence; cancelled while paused, the next Play brings the level back.
    bool m_fading = false;
    bool m_restoreOnPlay = false;
};

} // namespace tavrin
