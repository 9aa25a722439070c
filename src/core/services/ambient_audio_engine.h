#pragma once

#include "core/services/engine_layer.h"

#include <QFuture>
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

// Makes the mix audible: one looping player per layer, brought in line with the mix on every syncMix.
// Never reports errors to its caller; everything goes to the debug log.
class AmbientAudioEngine : public QObject {
    Q_OBJECT

public:
    AmbientAudioEngine(AudioMixer* mixer, SoundCacheService* cache, QObject* parent = nullptr);
    ~AmbientAudioEngine() override;

    void initialize();
    // Every layer of the mix (the active sounds, in mix order), the transport state and the effective
    // master volume (0 while muted). Players wait for their files without holding up the call.
    void syncMix(const QList<EngineLayer>& layers, bool isPlaying, double masterVolume);
    // Stops and releases every player; the engine can be used again afterwards.
    void dispose();
    // Files that arrive before `ready` finishes wait for it before they are opened: at start-up the window
    // comes first, and the codecs load off this thread meanwhile.
    void openFilesAfter(QFuture<void> ready);

    // The sound device is missing or lost; the mix keeps time silently while it is tried again.
    bool isDeviceMissing() const { return m_deviceMissing; }

    static double calculateEffectiveVolume(const EngineLayer& layer, bool anySolo, bool isPlaying,
                                           double masterVolume);

    // Layers whose file could not be had or opened: silent until retried. Every Play retries them.
    QSet<QString> unavailableIds() const;
    // Asks the cache for an unavailable layer's file again; nothing for any other id.
    void retry(const QString& id);

Q_SIGNALS:
    // A layer's file could not be had, or is being asked for again.
    void unavailableChanged();

public:
    // Inspection for diagnostics and tests.
    AudioPlayer* player(const QString& id) const;
    bool isPending(const QString& id) const { return m_pendingIds.contains(id); }
    int playerCount() const { return int(m_players.size()); }

Q_SIGNALS:
    void deviceMissingChanged();

private:
    struct Entry {
        QPointer<AudioPlayer> player;
        QString categoryId;
        bool hasSource = false; // until its file arrives a player only takes volume and balance
        bool isUnavailable = false;
        // What the latest syncMix asked of this layer; a file that arrives late starts with it.
        bool isPlaying = false;
        double volume = 0.0;
        double pan = 0.0;
    };

    void createAndStartPlayer(const EngineLayer& layer, bool isPlaying, double volume);
    void requestFile(const QString& id, Entry& entry);
    void setUnavailable(Entry& entry, bool unavailable);
    void startWithFile(const QString& id, Entry& entry, const QString& path);
    void updatePlayerState(Entry& entry, const EngineLayer& layer, bool isPlaying, double volume);
    void disposePlayerForId(const QString& id);
    static void release(AudioPlayer* player);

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
};

} // namespace tavrin
