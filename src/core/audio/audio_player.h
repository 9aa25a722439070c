#pragma once

#include "presence.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace tavrin {

class AudioMixer;
class AudioSource;
class AudioVoice;

// What a player is doing. `completed` is reached by a play-once player that ran to its end.
enum class PlayerState { stopped, playing, paused, completed, disposed };

// `loop` repeats the source seamlessly forever; `stop` plays it once and ends in `completed`.
enum class ReleaseMode { loop, stop };

// How a looping player strays from its recording: `variation` wanders through the cycle instead of
// repeating it (audio_source.h), `drift` sways the level around the volume (level_drift.h). Both follow
// `seed`, so that a render can be repeated.
struct LivingLoop {
    bool variation = false;
    bool drift = false;
    std::uint64_t seed = 0;

    bool operator==(const LivingLoop&) const = default;
};

// One sound of the mix: a voice of the shared mixer, driven from the UI thread.
// Setters take effect on the audio thread within one block; volume and balance glide over a few
// milliseconds so that no change clicks. Failures return false and leave the text in errorString().
class AudioPlayer : public QObject {
    Q_OBJECT

public:
    AudioPlayer(AudioMixer* mixer, QString playerId, QObject* parent = nullptr);
    ~AudioPlayer() override;

    QString playerId() const { return m_playerId; }
    PlayerState state() const { return m_state; }
    // The reason of the last failed call; empty after a call that succeeded.
    QString errorString() const { return m_errorString; }

    ReleaseMode releaseMode() const { return m_releaseMode; }
    void setReleaseMode(ReleaseMode mode);
    double volume() const { return m_volume; }
    // 0..1, clamped.
    void setVolume(double volume);
    double balance() const { return m_balance; }
    // -1 (left) .. +1 (right), clamped. At +b the left channel is scaled by 1-b, at -b the right one.
    void setBalance(double balance);
    LivingLoop livingLoop() const { return m_living; }
    // Also kept for every later source.
    void setLivingLoop(const LivingLoop& living);
    Presence presence() const { return m_presence; }
    // Plays throughout or comes and goes on its own, along the living loop's seed.
    void setPresence(const Presence& presence);

    // Opens the source and prepares it at its start without playing (state `stopped`).
    // The content decides the format (ADTS AAC, MPEG-TS, WAV, ...), not the file name.
    bool setSourceFile(const QString& path);
    // In-memory source, e.g. a WAV file; the bytes are copied.
    bool setSourceBytes(const QByteArray& bytes);
    // setSource... then resume().
    bool playFile(const QString& path);
    bool playBytes(const QByteArray& bytes);

    // Plays from the current position (from the start after stop() or completion). False without a source.
    bool resume();
    void pause();
    // Silences the player and rewinds it to the start.
    void stop();
    // Releases the voice; every later call fails. Also done by the destructor.
    void dispose();

Q_SIGNALS:
    void stateChanged(tavrin::PlayerState state);

private:
    bool usable();
    bool fail(const QString& error);
    // Puts a freshly opened source in place of the old one, prepared at its start.
    bool install(std::unique_ptr<AudioSource> source);
    void setState(PlayerState state);
    void pollCompletion();

    AudioMixer* m_mixer;
    AudioVoice* m_voice;
    QString m_playerId;
    QString m_errorString;
    PlayerState m_state = PlayerState::stopped;
    ReleaseMode m_releaseMode = ReleaseMode::loop;
    double m_volume = 1.0;
    double m_balance = 0.0;
    LivingLoop m_living;
    Presence m_presence;
    bool m_hasSource = false;
    // A play-once voice reports its end through an atomic flag; this polls it on the UI thread.
    QTimer m_completionPoll;
};

} // namespace tavrin
