/*
 * Mixes a fixed set of voice slots into interleaved float output for an audio device, with a
 * background decoder thread that keeps voices filled and a keeper thread that opens, watches,
 * reopens and sleeps the device. The render path reads voices from atomic slots without a lock:
 * voices at the mixer rate add straight into the bus, while the others are summed per source rate
 * and converted once by that rate's group, and then the fade and limiter run. m_decodeMutex guards
 * filling and voice deletion, m_keeperMutex the keeper's flags, and m_outputMutex the current
 * output and its paused flag.
 */
#include "audio_mixer.h"

#include "audio_voice.h"
#include "null_audio_output.h"
#include "sdl_audio_output.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>

namespace tavrin {

namespace {

// While anything plays, the decoder tops up every ring this often even when nobody wakes it.
constexpr auto kDecodePeriod = std::chrono::milliseconds(20);
// Frames mixed at a time: what a rate converter takes in one call.
constexpr int kBlockFrames = RateConverter::kMaxOutputFrames;
// Source rates the mixer converts from.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;

} // namespace

AudioMixer::AudioMixer(Decoding decoding, QObject* parent)
    : QObject(parent)
    , m_decoding(decoding)
    , m_groupOutput(std::size_t(kBlockFrames) * kChannels) {
    if (m_decoding == Decoding::background)
        m_decoderThread = std::thread([this] { decodeLoop(); });
}

// Closes the output and stops the keeper before ending the decoder and deleting leftover voices,
// which render and fill both read.
AudioMixer::~AudioMixer() {
    stopOutput();
    if (m_decoderThread.joinable()) {
        {
            std::lock_guard lock(m_decodeMutex);
            // Set under the decoder mutex so the wait predicate cannot miss it between its check
            // and its sleep.
            m_stopDecoder = true;
        }
        m_decodeWake.notify_one();
        m_decoderThread.join();
    }
    for (auto& slot : m_voices)
        delete slot.exchange(nullptr);
}

void AudioMixer::startOutput() {
    startOutput([] { return std::make_unique<SdlAudioOutput>(); }, DeviceRetry{});
}

void AudioMixer::startOutput(DeviceOpener openDevice, DeviceRetry retry) {
    stopOutput();
    {
        std::lock_guard lock(m_keeperMutex);
        m_stopKeeper = false;
        m_retryRequested = false;
    }
    m_keeper =
        std::thread([this, openDevice = std::move(openDevice), retry] { keepDevice(openDevice, retry); });
}

// Installs the given output directly, with no keeper to retry or sleep it; returns false, with
// `error`, when it does not start.
bool AudioMixer::startOutput(std::unique_ptr<AudioOutput> output, QString* error) {
    finishClosing();
    stopKeepingDevice();
    return installOutput(std::move(output), error);
}

// Runs on the keeper thread. With a device open it wakes every retry.watch to check for loss and
// idle time; without one it waits out the backoff, or a retry request, and then tries to open a
// device again.
void AudioMixer::keepDevice(const DeviceOpener& openDevice, DeviceRetry retry) {
    using Clock = std::chrono::steady_clock;
    // Each failed open doubles the backoff up to retry.longest: with first 1 s and longest 8 s,
    // the waits are 1, 2, 4, 8, 8 s.
    auto backoff = retry.first;
    auto nextTry = Clock::now();
    auto lastPlayed = Clock::now();
    bool deviceOpen = false;
    bool silent = false;
    bool asleep = false;
    std::unique_lock lock(m_keeperMutex);
    const auto woken = [this] { return m_stopKeeper || m_retryRequested; };
    while (!m_stopKeeper) {
        if (deviceOpen) {
            // Only a stop ends this wait early; a retry request that comes in meanwhile is dropped
            // just after, since a device is already open.
            m_keeperWake.wait_for(lock, retry.watch, [this] { return m_stopKeeper; });
            m_retryRequested = false;
            if (m_stopKeeper)
                continue;
            // Released so that retryDevice() and stopKeepingDevice() are not held up while the
            // output is checked or replaced.
            lock.unlock();
            const auto now = Clock::now();
            // lastPlayed advances at each check that finds the output unpaused, so sleepAfter
            // counts from the last check that found it playing.
            if (!isOutputPaused())
                lastPlayed = now;
            if (isOutputLost()) {
                qDebug().noquote()
                    << u"[AudioMixer] Audio output device lost; playing silently until it is back"_qs;
                installOutput(std::make_unique<NullAudioOutput>(), nullptr);
                setDeviceMissing(true);
                deviceOpen = false;
                silent = true;
                backoff = retry.first;
                nextTry = now + backoff;
            } else if (now - lastPlayed >= retry.sleepAfter && putOutputToSleep()) {
                deviceOpen = false;
                asleep = true;
            }
            lock.lock();
            continue;
        }
        if (!std::exchange(m_retryRequested, false)) {
            // A paused mix needs no device: it is tried again, or opened again, once something plays.
            if ((silent || asleep) && isOutputPaused()) {
                // No timeout: a mix that stays paused needs no device; voiceStarted() sends the
                // retry request that ends this wait.
                m_keeperWake.wait(lock, woken);
                continue;
            }
            if (Clock::now() < nextTry) {
                m_keeperWake.wait_until(lock, nextTry, woken);
                continue;
            }
        }
        lock.unlock();
        QString error;
        // Each try asks the opener for a fresh output; one that does not start is never installed.
        deviceOpen = installOutput(openDevice(), &error);
        asleep = false;
        if (deviceOpen) {
            if (silent)
                qDebug().noquote() << u"[AudioMixer] Audio output device open again: "_qs + outputName();
            silent = false;
            backoff = retry.first;
            lastPlayed = Clock::now();
        } else {
            // The null output is installed and logged once per outage, not on every failed retry.
            if (!silent) {
                qDebug().noquote() << u"[AudioMixer] No audio output device (%1); playing silently"_qs.arg(
                    error);
                installOutput(std::make_unique<NullAudioOutput>(), nullptr);
                silent = true;
            }
            nextTry = Clock::now() + backoff;
            backoff = std::min(backoff * 2, retry.longest);
        }
        setDeviceMissing(!deviceOpen);
        lock.lock();
    }
}

void AudioMixer::retryDevice() {
    {
        std::lock_guard lock(m_keeperMutex);
        m_retryRequested = true;
    }
    m_keeperWake.notify_one();
}

void AudioMixer::setDeviceMissing(bool missing) {
    // exchange makes the signal fire only on a real change, and from the calling thread, which is
    // often the keeper.
    if (m_deviceMissing.exchange(missing) != missing)
        Q_EMIT deviceMissingChanged(missing);
}

bool AudioMixer::isOutputLost() const {
    std::lock_guard lock(m_outputMutex);
    return m_output && m_output->isLost();
}

// Closes the output only while it is paused. m_outputPaused stays true with no output, which
// voiceStarted() reads as asleep and answers with a retry.
bool AudioMixer::putOutputToSleep() {
    std::unique_ptr<AudioOutput> output;
    {
        std::lock_guard lock(m_outputMutex);
        if (!m_output || !m_outputPaused)
            return false;
        output = std::move(m_output);
    }
    // Outside the lock, as in closeOutput(); a play meanwhile waits for the keeper to open it again.
    output->stop();
    return true;
}

void AudioMixer::stopKeepingDevice() {
    {
        std::lock_guard lock(m_keeperMutex);
        m_stopKeeper = true;
    }
    m_keeperWake.notify_one();
    if (m_keeper.joinable())
        m_keeper.join();
}

// The new output is started before the old one closes, so a failed start leaves the current output
// in place. A new output starts unpaused.
bool AudioMixer::installOutput(std::unique_ptr<AudioOutput> output, QString* error) {
    if (!output->start(this, error))
        return false;
    closeOutput();
    {
        std::lock_guard lock(m_outputMutex);
        m_output = std::move(output);
        m_output->setPaused(false);
        m_outputPaused = false;
    }
    // The decoder pauses it again if nothing plays.
    wakeDecoder();
    return true;
}

void AudioMixer::stopOutput() {
    finishClosing();
    closeEverything();
}

void AudioMixer::closeEverything() {
    stopKeepingDevice();
    closeOutput();
    setDeviceMissing(false);
}

// Closes on a separate thread and waits at most `deadline`; false means the close is still
// blocked. The shared promise outlives this call, and the thread is joined by the next stop or
// start, or by the destructor.
bool AudioMixer::stopOutput(std::chrono::milliseconds deadline) {
    finishClosing();
    auto closed = std::make_shared<std::promise<void>>();
    std::future<void> done = closed->get_future();
    m_closer = std::thread([this, closed] {
        closeEverything();
        closed->set_value();
    });
    return done.wait_for(deadline) == std::future_status::ready;
}

void AudioMixer::finishClosing() {
    if (m_closer.joinable())
        m_closer.join();
}

void AudioMixer::closeOutput() {
    std::unique_ptr<AudioOutput> output;
    {
        std::lock_guard lock(m_outputMutex);
        output = std::move(m_output);
        m_outputPaused = false;
    }
    // Outside the lock: the decoder and the UI thread go on while a sound server takes its time.
    if (output)
        output->stop();
}

QString AudioMixer::outputName() const {
    std::lock_guard lock(m_outputMutex);
    return m_output ? m_output->name() : QString();
}

bool AudioMixer::isOutputPaused() const {
    std::lock_guard lock(m_outputMutex);
    return m_outputPaused;
}

void AudioMixer::render(float* interleaved, int frames) {
    if (m_decoding == Decoding::onRender) {
        // Offline: decode what this block needs first, in pieces the rings can hold.
        constexpr int kPiece = kBlockFrames;
        for (int done = 0; done < frames; done += kPiece) {
            const int count = std::min(kPiece, frames - done);
            for (auto& slot : m_voices) {
                if (AudioVoice* voice = slot.load())
                    voice->skipStale();
            }
            {
                std::lock_guard lock(m_decodeMutex);
                fillVoices();
            }
            mix(interleaved + std::ptrdiff_t(done) * kChannels, count);
        }
        return;
    }
    mix(interleaved, frames);
}

void AudioMixer::fadeTo(float level, std::chrono::milliseconds duration) {
    // Converts milliseconds to frames; 250 ms at 48000 Hz is 12000 frames.
    m_fade.fadeTo(level, duration.count() * kSampleRate / 1000);
}

void AudioMixer::mix(float* interleaved, int frames) {
    // Incremented before and after, so its parity flips while a mix runs; waitForRenderPass()
    // treats an odd value as a mix still under way.
    m_renderEpoch.fetch_add(1);
    for (int done = 0; done < frames; done += kBlockFrames)
        mixBlock(interleaved + std::ptrdiff_t(done) * kChannels, std::min(kBlockFrames, frames - done));
    m_renderEpoch.fetch_add(1);
}

void AudioMixer::mixBlock(float* interleaved, int frames) {
    std::memset(interleaved, 0, sizeof(float) * std::size_t(frames) * kChannels);
    bool audible = false;
    // Voices at the mixer's own rate add straight into the bus.
    for (auto& slot : m_voices) {
        AudioVoice* voice = slot.load();
        if (voice && voice->sampleRate() == kSampleRate) {
            audible = audible || !voice->isSilent();
            voice->mixInto(interleaved, frames);
        }
    }
    for (RateGroup& group : m_groups)
        audible = mixGroup(group, interleaved, frames) || audible;
    m_fade.process(interleaved, frames);
    m_limiter.process(interleaved, frames);
    // Counts consecutive quiet blocks, capped at 2: audible, quiet, quiet gives 0, 1, 2, the count
    // pauseOutputIfIdle() waits for.
    m_quietBlocks.store(audible ? 0 : std::min(m_quietBlocks.load(std::memory_order_relaxed) + 1, 2),
                        std::memory_order_relaxed);
}

bool AudioMixer::mixGroup(RateGroup& group, float* interleaved, int frames) {
    // Acquire pairs with the release in prepareRate(), so the converter made there is visible once
    // the rate is.
    const int rate = group.rate.load(std::memory_order_acquire);
    if (rate == 0)
        return false;
    const bool audible = std::any_of(m_voices.begin(), m_voices.end(), [rate](const auto& slot) {
        const AudioVoice* voice = slot.load();
        return voice && voice->sampleRate() == rate && !voice->isSilent();
    });
    if (!audible) {
        group.active = false;
        return false;
    }
    // A group heard again starts from silence, not from what it held when it fell quiet.
    if (!group.active)
        group.converter->reset();
    group.active = true;
    // One sum at the voices' own rate, converted once.
    group.converter->convert(m_groupOutput.data(), frames, [this, rate](float* in, int count) {
        std::memset(in, 0, sizeof(float) * std::size_t(count) * kChannels);
        for (auto& slot : m_voices) {
            AudioVoice* voice = slot.load();
            if (voice && voice->sampleRate() == rate)
                voice->mixInto(in, count);
        }
    });
    for (int i = 0; i < frames * kChannels; ++i)
        interleaved[i] += m_groupOutput[std::size_t(i)];
    return true;
}

int AudioMixer::voiceCount() const {
    return int(std::count_if(m_voices.begin(), m_voices.end(), [](const auto& slot) { return slot.load(); }));
}

// Claims the first empty slot by compare-exchange, so a render reading the slots sees either null
// or a whole voice. When every slot is taken it returns null, and the unique_ptr deletes the
// voice.
AudioVoice* AudioMixer::createVoice() {
    auto voice = std::make_unique<AudioVoice>();
    for (auto& slot : m_voices) {
        AudioVoice* empty = nullptr;
        if (slot.compare_exchange_strong(empty, voice.get()))
            return voice.release();
    }
    return nullptr;
}

// Empties the slot so no new render or fill picks the voice up, waits for any render already
// running, then takes the decoder mutex so a fill in progress ends before the delete. A voice
// found in no slot is still deleted.
void AudioMixer::destroyVoice(AudioVoice* voice) {
    if (!voice)
        return;
    for (auto& slot : m_voices) {
        AudioVoice* expected = voice;
        if (slot.compare_exchange_strong(expected, nullptr))
            break;
    }
    waitForRenderPass();
    std::lock_guard lock(m_decodeMutex);
    delete voice;
}

std::unique_lock<std::mutex> AudioMixer::lockDecoder() {
    return std::unique_lock(m_decodeMutex);
}

void AudioMixer::wakeDecoder() {
    if (m_decoding != Decoding::background)
        return;
    {
        std::lock_guard lock(m_decodeMutex);
        m_decodeWakeRequested = true;
    }
    m_decodeWake.notify_one();
}

// True for the mixer's own rate, for a rate that already has a group, or after claiming a free
// group; false below 8 kHz, above 192 kHz, or when every group is taken. The converter is built
// before the rate is published, since mixGroup() reads the rate first.
bool AudioMixer::prepareRate(int rate) {
    if (rate == kSampleRate)
        return true;
    if (rate < kLowestRate || rate > kHighestRate)
        return false;
    for (RateGroup& group : m_groups) {
        if (group.rate.load(std::memory_order_acquire) == rate)
            return true;
    }
    for (RateGroup& group : m_groups) {
        if (group.rate.load(std::memory_order_acquire) == 0) {
            group.converter = std::make_unique<RateConverter>(rate, kSampleRate);
            group.rate.store(rate, std::memory_order_release);
            return true;
        }
    }
    return false;
}

// Clears the quiet count so the decoder will not pause the output just as a voice begins, and
// unpauses the device at once.
void AudioMixer::voiceStarted() {
    m_quietBlocks.store(0, std::memory_order_relaxed);
    bool wakeKeeper = false;
    {
        std::lock_guard lock(m_outputMutex);
        if (m_output && m_outputPaused) {
            m_output->setPaused(false);
            m_outputPaused = false;
            // Playing again after a rest: a device that was missing is worth a try at once.
            wakeKeeper = m_deviceMissing.load();
        } else if (!m_output && m_outputPaused) {
            // The device was closed after a long rest.
            wakeKeeper = true;
        }
    }
    if (wakeKeeper)
        retryDevice();
}

bool AudioMixer::anyVoiceRunning() const {
    return std::any_of(m_voices.begin(), m_voices.end(), [](const auto& slot) {
        const AudioVoice* voice = slot.load();
        return voice && voice->isRunning();
    });
}

// True when the output is absent, already paused or paused now; false while sound or its tail
// remains, which keeps the decoder on its regular period.
bool AudioMixer::pauseOutputIfIdle() {
    std::lock_guard lock(m_outputMutex);
    if (!m_output || m_outputPaused)
        return true;
    // Let the last sound fade out and leave the limiter before the device stops pulling.
    if (m_quietBlocks.load(std::memory_order_relaxed) < 2 || anyVoiceRunning())
        return false;
    m_output->setPaused(true);
    m_outputPaused = true;
    return true;
}

void AudioMixer::waitForRenderPass() {
    // A render that started before the voice left its slot may still hold it; wait it out.
    const unsigned epoch = m_renderEpoch.load();
    // Only an odd epoch needs waiting for, and any change of the value means that mix has ended.
    if (epoch & 1u) {
        while (m_renderEpoch.load() == epoch)
            std::this_thread::yield();
    }
}

void AudioMixer::decodeLoop() {
    std::unique_lock lock(m_decodeMutex);
    const auto woken = [this] { return m_stopDecoder || m_decodeWakeRequested; };
    while (!m_stopDecoder) {
        fillVoices();
        // Nothing plays and the device is paused: sleep until a player changes something.
        if (!anyVoiceRunning() && pauseOutputIfIdle())
            m_decodeWake.wait(lock, woken);
        else
            m_decodeWake.wait_for(lock, kDecodePeriod, woken);
        // Cleared after the wait: a request set during fillVoices() makes the wait return at once
        // for another pass.
        m_decodeWakeRequested = false;
    }
}

// Callers hold m_decodeMutex; decodeLoop() and render() both lock it first.
void AudioMixer::fillVoices() {
    for (auto& slot : m_voices) {
        if (AudioVoice* voice = slot.load())
            voice->fill();
    }
}

} // namespace tavrin
