#pragma once

#include "features/home/models/sound_biome_item.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace tavrin {

class AudioMixer;
class AudioPlayer;
class SoundCacheService;

// Makes the mix audible: one looping player per active sound, brought in line with the catalogue on
// every syncMix. Never reports errors to its caller; everything goes to the debug log.
class AmbientAudioEngine : public QObject {
    Q_OBJECT

public:
    AmbientAudioEngine(AudioMixer* mixer, SoundCacheService* cache, QObject* parent = nullptr);
    ~AmbientAudioEngine() override;

    void initialize();
    // The whole catalogue, the transport state and the effective master volume (0 while muted).
    // Players wait for their files without holding up the call.
    void syncMix(const QList<SoundBiomeItem>& biomes, bool isPlaying, double masterVolume);
    // Stops and releases every player; the engine can be used again afterwards.
    void dispose();

    static double calculateEffectiveVolume(const SoundBiomeItem& biome, bool anySolo, bool isPlaying,
                                           double masterVolume);

    // Inspection for diagnostics and tests.
    AudioPlayer* player(const QString& id) const;
    bool isPending(const QString& id) const { return m_pendingIds.contains(id); }
    int playerCount() const { return int(m_players.size()); }

private:
    struct Layer {
        QPointer<AudioPlayer> player;
        bool hasSource = false; // until its file arrives a player only takes volume and balance
    };

    void createAndStartPlayer(const SoundBiomeItem& biome, bool isPlaying, double volume);
    void startWithFile(const SoundBiomeItem& biome, AudioPlayer* player, const QString& path, bool isPlaying,
                       double volume);
    void updatePlayerState(Layer& layer, const SoundBiomeItem& biome, bool isPlaying, double volume);
    void disposePlayerForId(const QString& id);
    static void release(AudioPlayer* player);

    AudioMixer* m_mixer;
    SoundCacheService* m_cache;
    QHash<QString, Layer> m_players;
    QSet<QString> m_pendingIds;
    bool m_initialized = false;
};

} // namespace tavrin
