#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tavrin {

class AudioOutput;
class AudioVoice;

// Sums every player's voice into one float stereo stream at 48 kHz and feeds one output.
// render() is the audio callback: it only mixes (no lock, no allocation, no I/O). Decoding runs ahead
// on one worker thread into each voice's ring buffer; in `onRender` mode there is no worker and
// render() decodes what it needs first, on the caller's thread (offline rendering: tests, tools).
class AudioMixer : public QObject {
    Q_OBJECT

public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 256;

    enum class Decoding { background, onRender };

    explicit AudioMixer(Decoding decoding = Decoding::background, QObject* parent = nullptr);
    ~AudioMixer() override;

    // Opens the system's sound device; without one, a silent output keeps time instead (logged once).
    void startOutput();
    // Feeds the given output instead; false when it does not start.
    bool startOutput(std::unique_ptr<AudioOutput> output, QString* error = nullptr);
    void stopOutput();
    // Name of the output in use, empty when none runs.
    QString outputName() const;

    // Writes `frames` interleaved stereo frames of the mix (overwrites the buffer).
    void render(float* interleaved, int frames);

    Decoding decoding() const { return m_decoding; }
    int voiceCount() const;

    // For AudioPlayer: voices are owned by the mixer.
    AudioVoice* createVoice();
    void destroyVoice(AudioVoice* voice);
    // Held while changing a voice's source or position (AudioVoice::replaceSource, rewind, setLooping).
    std::unique_lock<std::mutex> lockDecoder();
    // Wakes the decoder after a voice got a new source or position.
    void wakeDecoder();

private:
    void mix(float* interleaved, int frames);
    void decodeLoop();
    void fillVoices();
    void waitForRenderPass();

    const Decoding m_decoding;
    std::array<std::atomic<AudioVoice*>, kMaxVoices> m_voices{};
    // Odd while render() runs: lets the UI thread free a voice only once the callback let go of it.
    std::atomic<unsigned> m_renderEpoch{0};

    // Guards decoder-side state of every voice (source, position); never taken by render().
    mutable std::mutex m_decodeMutex;
    std::condition_variable m_decodeWake;
    bool m_decodeWakeRequested = false;
    bool m_stopDecoder = false;
    std::thread m_decoderThread;

    std::unique_ptr<AudioOutput> m_output;
};

} // namespace tavrin
