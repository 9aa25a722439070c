/*
 * Drives one mixer voice from the UI thread. Each player takes a voice from the mixer when
 * constructed and gives it back on dispose() or destruction. Changes to what the voice decodes
 * (source, rewind, looping, variation) are made under the mixer's decoder lock and followed by
 * waking the decoder; gain, balance, drift, presence and running are set without that lock. A
 * play-once player polls its voice on a timer and turns to `completed` when the voice reports its
 * end.
 */
#include "audio_player.h"

#include "audio_mixer.h"
#include "audio_source.h"
#include "audio_voice.h"

#include <algorithm>

namespace tavrin {

namespace {

// A play-once player reaches `completed` about this long after its voice actually ended.
constexpr int kCompletionPollMs = 20;

} // namespace

AudioPlayer::AudioPlayer(AudioMixer* mixer, QString playerId, QObject* parent)
    : QObject(parent)
    , m_mixer(mixer)
    , m_voice(mixer->createVoice())
    , m_playerId(std::move(playerId)) {
    m_completionPoll.setInterval(kCompletionPollMs);
    connect(&m_completionPoll, &QTimer::timeout, this, &AudioPlayer::pollCompletion);
    // A mixer that goes first has freed every voice.
    connect(mixer, &QObject::destroyed, this, [this] {
        // Clearing the pointer keeps the destructor from calling destroyVoice() on a mixer that is
        // gone, and makes usable() fail from then on.
        m_voice = nullptr;
        m_completionPoll.stop();
        setState(PlayerState::disposed);
    });
    // Without a voice the player starts out disposed, so every later call fails through usable();
    // no signal is emitted from the constructor.
    if (!m_voice) {
        m_errorString = u"Too many players"_qs;
        m_state = PlayerState::disposed;
    }
}

AudioPlayer::~AudioPlayer() {
    if (m_voice)
        m_mixer->destroyVoice(m_voice);
}

void AudioPlayer::setReleaseMode(ReleaseMode mode) {
    if (mode == m_releaseMode)
        return;
    m_releaseMode = mode;
    if (m_voice) {
        auto lock = m_mixer->lockDecoder();
        m_voice->setLooping(mode == ReleaseMode::loop);
    }
    // Switching to loop needs no action here: the next poll sees the loop mode and stops the timer
    // itself.
    if (m_state == PlayerState::playing && mode == ReleaseMode::stop)
        m_completionPoll.start();
}

void AudioPlayer::setVolume(double volume) {
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_voice)
        m_voice->setGain(float(m_volume));
}

void AudioPlayer::setBalance(double balance) {
    m_balance = std::clamp(balance, -1.0, 1.0);
    if (m_voice)
        m_voice->setBalance(float(m_balance));
}

void AudioPlayer::setLivingLoop(const LivingLoop& living) {
    if (living == m_living)
        return;
    m_living = living;
    if (!m_voice)
        return;
    // Drift takes its own course, not the variation's.
    m_voice->setDrift(living.drift, ~living.seed);
    // Variation changes what the decoder reads, so it is set under the decoder's lock; drift is
    // set before, outside it.
    auto lock = m_mixer->lockDecoder();
    m_voice->setVariation(living.variation, living.seed);
}

void AudioPlayer::setPresence(const Presence& presence) {
    m_presence = presence;
    if (m_voice)
        m_voice->setPresence(presence);
}

bool AudioPlayer::setSourceFile(const QString& path) {
    if (!usable())
        return false;
    QString error;
    auto source = AudioSource::openFile(path, &error, m_mixer->cycleBudget());
    if (!source)
        return fail(error + u": "_qs + path);
    return install(std::move(source));
}

bool AudioPlayer::setSourceBytes(const QByteArray& bytes) {
    if (!usable())
        return false;
    QString error;
    auto source = AudioSource::openBytes(bytes, &error, m_mixer->cycleBudget());
    if (!source)
        return fail(error);
    return install(std::move(source));
}

bool AudioPlayer::install(std::unique_ptr<AudioSource> source) {
    // A rate the mixer cannot take fails here, before the voice is touched, so the old source
    // keeps playing.
    if (!m_mixer->prepareRate(source->sampleRate()))
        return fail(u"Unsupported sample rate %1"_qs.arg(source->sampleRate()));
    source->setLooping(m_releaseMode == ReleaseMode::loop);
    source->setVariation(m_living.variation, m_living.seed);
    // Silenced before the swap, so the new source stays unheard until resume().
    m_voice->setRunning(false);
    {
        auto lock = m_mixer->lockDecoder();
        m_voice->replaceSource(source);
    }
    // The old source is released here, outside the decoder's lock.
    source.reset();
    m_hasSource = true;
    m_errorString.clear();
    // Lets the decoder fill the new source's start ahead of play.
    m_mixer->wakeDecoder();
    setState(PlayerState::stopped);
    return true;
}

bool AudioPlayer::playFile(const QString& path) {
    // resume() runs only when the source opened.
    return setSourceFile(path) && resume();
}

bool AudioPlayer::playBytes(const QByteArray& bytes) {
    return setSourceBytes(bytes) && resume();
}

bool AudioPlayer::resume() {
    if (!usable())
        return false;
    if (!m_hasSource)
        return fail(u"No source set"_qs);
    // Only a completed player rewinds here; a paused one goes on from where it stopped, and a
    // stopped one is already at the start.
    if (m_state == PlayerState::completed) {
        auto lock = m_mixer->lockDecoder();
        m_voice->rewind();
    }
    m_voice->setRunning(true);
    m_mixer->wakeDecoder();
    m_mixer->voiceStarted();
    m_errorString.clear();
    // A looping voice never ends, so only play-once needs the poll.
    if (m_releaseMode == ReleaseMode::stop)
        m_completionPoll.start();
    setState(PlayerState::playing);
    return true;
}

void AudioPlayer::pause() {
    if (m_state != PlayerState::playing)
        return;
    m_voice->setRunning(false);
    m_completionPoll.stop();
    setState(PlayerState::paused);
}

void AudioPlayer::stop() {
    // Works in any state with a voice, even before a source is set.
    if (!m_voice)
        return;
    m_voice->setRunning(false);
    m_completionPoll.stop();
    {
        auto lock = m_mixer->lockDecoder();
        m_voice->rewind();
    }
    m_mixer->wakeDecoder();
    setState(PlayerState::stopped);
}

void AudioPlayer::dispose() {
    if (!m_voice)
        return;
    m_completionPoll.stop();
    m_mixer->destroyVoice(m_voice);
    m_voice = nullptr;
    m_hasSource = false;
    setState(PlayerState::disposed);
}

bool AudioPlayer::usable() {
    if (m_voice)
        return true;
    return fail(u"Player disposed"_qs);
}

bool AudioPlayer::fail(const QString& error) {
    m_errorString = error;
    return false;
}

void AudioPlayer::setState(PlayerState state) {
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void AudioPlayer::pollCompletion() {
    // The state or mode changed since the timer started; this tick only stops it.
    if (!m_voice || m_state != PlayerState::playing || m_releaseMode != ReleaseMode::stop) {
        m_completionPoll.stop();
        return;
    }
    if (m_voice->hasCompleted()) {
        // The voice stops being summed; the `completed` state makes the next resume() rewind it.
        m_voice->setRunning(false);
        m_completionPoll.stop();
        setState(PlayerState::completed);
    }
}

} // namespace tavrin
