#pragma once

#include "cycle_budget.h"
#include "master_fade.h"
#include "master_limiter.h"
#include "rate_converter.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tavrin {

class AudioOutput;
class AudioVoice;

// Sums every player's voice into one float stereo stream at 48 kHz and feeds one output.
// render() is the audio callback: it only mixes (no lock, no allocation, no I/O). Voices that share a
// sample rate are summed at that rate and the sum converted once; a limiter guards the master bus.
// Decoding runs ahead on one worker thread into each voice's ring buffer; in `onRender` mode there is no
// worker and render() decodes what it needs first, on the caller's thread (offline rendering: tests,
// tools). While nothing plays, the output device is paused and the worker sleeps.
class AudioMixer : public QObject {
    Q_OBJECT

public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    static constexpr int kMaxVoices = 256;
    // Distinct source rates that can play at once.
    static constexpr int kMaxRates = 8;
    // The master bus's look-ahead: everything rendered comes out this many frames later.
    static constexpr int kLatencyFrames = MasterLimiter::kLookahead;
    // Decoded cycles the mix keeps in memory, all layers together; the other loops decode each repeat.
    static constexpr std::size_t kCycleBudgetBytes = std::size_t(16) << 20;

    enum class Decoding { background, onRender };

    using DeviceOpener = std::function<std::unique_ptr<AudioOutput>()>;
    // When a device that failed or went away is tried again: after `first`, then twice as long each time
    // up to `longest`. An open device is checked every `watch`; one paused for `sleepAfter` is closed, so
    // that none of its threads wakes, and opened again at the next play.
    struct DeviceRetry {
        std::chrono::milliseconds first{500};
        std::chrono::milliseconds longest{5000};
        std::chrono::milliseconds watch{250};
        std::chrono::milliseconds sleepAfter{3000};
    };

    explicit AudioMixer(Decoding decoding = Decoding::background, QObject* parent = nullptr);
    ~AudioMixer() override;

    // Opens the system's sound device on a thread of its own and returns at once. Until it opens, the mix
    // waits as if paused. Without a device, or after losing it, a silent output keeps time while the
    // device is tried again (only while something plays).
    void startOutput();
    // The same with another kind of device.
    void startOutput(DeviceOpener openDevice, DeviceRetry retry);
    // Feeds the given output instead; false when it does not start.
    bool startOutput(std::unique_ptr<AudioOutput> output, QString* error = nullptr);
    void stopOutput();
    // The same, giving up after `deadline` when a sound server does not answer: false then, and the
    // closing goes on behind; the destructor would wait for it (end the process instead).
    bool stopOutput(std::chrono::milliseconds deadline);
    // startOutput() found no device or lost it; the silent output plays meanwhile.
    bool isDeviceMissing() const { return m_deviceMissing.load(); }
    // Tries the device at once instead of at the next retry (a sound server may have started).
    void retryDevice();
    // Name of the output in use, empty when none runs.
    QString outputName() const;
    // The output is paused because nothing has played for a moment (or closed, after a longer rest).
    bool isOutputPaused() const;

    // Writes `frames` interleaved stereo frames of the mix (overwrites the buffer).
    void render(float* interleaved, int frames);

    // Brings the whole mix to `level` (0..1) over `duration` of rendered sound; the players' own volumes
    // stay as they are.
    void fadeTo(float level, std::chrono::milliseconds duration);

    Decoding decoding() const { return m_decoding; }
    int voiceCount() const;

    // Shared by the sources of every player: the memory their cycles may take.
    std::shared_ptr<CycleBudget> cycleBudget() const { return m_cycleBudget; }
    // Sources opened from now on share a budget of `bytes`.
    void setCycleBudget(std::size_t bytes) { m_cycleBudget = std::make_shared<CycleBudget>(bytes); }

    // For AudioPlayer: voices are owned by the mixer.
    AudioVoice* createVoice();
    void destroyVoice(AudioVoice* voice);
    // Held while changing a voice's source or position (AudioVoice::replaceSource, rewind, setLooping).
    std::unique_lock<std::mutex> lockDecoder();
    // Wakes the decoder after a voice got a new source or position.
    void wakeDecoder();
    // Makes ready to sum voices of this rate (UI thread); false when too many rates play at once.
    bool prepareRate(int rate);
    // A voice started running: the output plays again if it was paused.
    void voiceStarted();

Q_SIGNALS:
    // From the thread that watches the device.
    void deviceMissingChanged(bool missing);

private:
    struct RateGroup {
        std::atomic<int> rate{0};
        std::unique_ptr<RateConverter> converter;
        // Render thread: summed in the last block; a group that falls silent starts afresh.
        bool active = false;
    };

    void mix(float* interleaved, int frames);
    void mixBlock(float* interleaved, int frames);
    bool mixGroup(RateGroup& group, float* interleaved, int frames);
    void decodeLoop();
    void fillVoices();
    void waitForRenderPass();
    bool anyVoiceRunning() const;
    // Pauses the output once nothing has been audible for two blocks; true when it is paused or absent.
    bool pauseOutputIfIdle();
    // Keeps the system's device open: opens it, notices when it goes away and opens it again.
    void keepDevice(const DeviceOpener& openDevice, DeviceRetry retry);
    void stopKeepingDevice();
    void finishClosing();
    void closeEverything();
    void setDeviceMissing(bool missing);
    bool isOutputLost() const;
    // Closes the device if it is still paused; true when it did.
    bool putOutputToSleep();
    // Opens `output`, then closes the one it replaces: never two pulling render() at once.
    bool installOutput(std::unique_ptr<AudioOutput> output, QString* error);
    void closeOutput();

    const Decoding m_decoding;
    std::shared_ptr<CycleBudget> m_cycleBudget = std::make_shared<CycleBudget>(kCycleBudgetBytes);
    std::array<std::atomic<AudioVoice*>, kMaxVoices> m_voices{};
    std::array<RateGroup, kMaxRates> m_groups;
    MasterFade m_fade;
    MasterLimiter m_limiter{kSampleRate};
    // Render thread: one group's frames at its own rate, then converted.
    std::vector<float> m_groupInput;
    std::vector<float> m_groupOutput;
    // Blocks rendered in a row with nothing audible.
    std::atomic<int> m_quietBlocks{2};
    // Odd while render() runs: lets the UI thread free a voice only once the callback let go of it.
    std::atomic<unsigned> m_renderEpoch{0};

    // Guards decoder-side state of every voice (source, position); never taken by render().
    mutable std::mutex m_decodeMutex;
    std::condition_variable m_decodeWake;
    bool m_decodeWakeRequested = false;
    bool m_stopDecoder = false;
    std::thread m_decoderThread;

    // Guards the output and whether it is paused (UI, decoder and keeper threads; never the render
    // thread). Never held while a device opens or closes: a sound server may not answer.
    mutable std::mutex m_outputMutex;
    std::unique_ptr<AudioOutput> m_output;
    // Paused with no output: the keeper closed the device after a rest and opens it at the next play.
    bool m_outputPaused = false;

    // The device keeper: opening and closing a device may take a while, or forever.
    std::mutex m_keeperMutex;
    std::condition_variable m_keeperWake;
    bool m_stopKeeper = false;
    bool m_retryRequested = false;
    std::atomic<bool> m_deviceMissing{false};
    std::thread m_keeper;
    // Closes the output for stopOutput(deadline), which may stop waiting for it.
    std::thread m_closer;
};

} // namespace tavrin
