#pragma once

#include "audio_output.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace tavrin {

// No sound card: a thread that pulls the mixer at real-time rate and drops the samples, so that
// players advance, loop and complete as they would on a device.
class NullAudioOutput final : public AudioOutput {
public:
    NullAudioOutput() = default;
    ~NullAudioOutput() override;

    bool start(AudioMixer* mixer, QString* error) override;
    void stop() override;
    void setPaused(bool paused) override;
    QString name() const override;

private:
    void run();

    AudioMixer* m_mixer = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    bool m_paused = false;
    std::thread m_thread;
    std::vector<float> m_block;
};

} // namespace tavrin
