#include "audio_mixer.h"

#include "audio_voice.h"
#include "null_audio_output.h"
#include "sdl_audio_output.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace tavrin {

namespace {

// The decoder tops up every ring this often even when nobody wakes it.
constexpr auto kDecodePeriod = std::chrono::milliseconds(10);

} // namespace

AudioMixer::AudioMixer(Decoding decoding, QObject* parent)
    : QObject(parent)
    , m_decoding(decoding) {
    if (m_decoding == Decoding::background)
        m_decoderThread = std::thread([this] { decodeLoop(); });
}

AudioMixer::~AudioMixer() {
    stopOutput();
    if (m_decoderThread.joinable()) {
        {
            std::lock_guard lock(m_decodeMutex);
            m_stopDecoder = true;
        }
        m_decodeWake.notify_one();
        m_decoderThread.join();
    }
    for (auto& slot : m_voices)
        delete slot.exchange(nullptr);
}

void AudioMixer::startOutput() {
    QString error;
    if (startOutput(std::make_unique<SdlAudioOutput>(), &error))
        return;
    qDebug().noquote() << u"[AudioMixer] No audio output device (%1); playing silently"_qs.arg(error);
    startOutput(std::make_unique<NullAudioOutput>());
}

bool AudioMixer::startOutput(std::unique_ptr<AudioOutput> output, QString* error) {
    stopOutput();
    if (!output->start(this, error))
        return false;
    m_output = std::move(output);
    return true;
}

void AudioMixer::stopOutput() {
    if (m_output) {
        m_output->stop();
        m_output.reset();
    }
}

QString AudioMixer::outputName() const {
    return m_output ? m_output->name() : QString();
}

void AudioMixer::render(float* interleaved, int frames) {
    if (m_decoding == Decoding::onRender) {
        // Offline: decode what this block needs first, in pieces the rings can hold.
        constexpr int kPiece = AudioVoice::kRingFrames / 2;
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

void AudioMixer::mix(float* interleaved, int frames) {
    m_renderEpoch.fetch_add(1);
    std::memset(interleaved, 0, sizeof(float) * std::size_t(frames) * kChannels);
    for (auto& slot : m_voices) {
        if (AudioVoice* voice = slot.load())
            voice->mixInto(interleaved, frames);
    }
    m_renderEpoch.fetch_add(1);
}

int AudioMixer::voiceCount() const {
    return int(std::count_if(m_voices.begin(), m_voices.end(), [](const auto& slot) { return slot.load(); }));
}

AudioVoice* AudioMixer::createVoice() {
    auto voice = std::make_unique<AudioVoice>();
    for (auto& slot : m_voices) {
        AudioVoice* empty = nullptr;
        if (slot.compare_exchange_strong(empty, voice.get()))
            return voice.release();
    }
    return nullptr;
}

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

void AudioMixer::waitForRenderPass() {
    // A render that started before the voice left its slot may still hold it; wait it out.
    const unsigned epoch = m_renderEpoch.load();
    if (epoch & 1u) {
        while (m_renderEpoch.load() == epoch)
            std::this_thread::yield();
    }
}

void AudioMixer::decodeLoop() {
    std::unique_lock lock(m_decodeMutex);
    while (!m_stopDecoder) {
        fillVoices();
        m_decodeWake.wait_for(lock, kDecodePeriod, [this] { return m_stopDecoder || m_decodeWakeRequested; });
        m_decodeWakeRequested = false;
    }
}

void AudioMixer::fillVoices() {
    for (auto& slot : m_voices) {
        if (AudioVoice* voice = slot.load())
            voice->fill();
    }
}

} // namespace tavrin
