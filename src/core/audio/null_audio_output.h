#pragma once

#include "audio_output.h"

#include <atomic>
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
    QString name() const override;

private:
    void run();

    AudioMixer* m_mixer = nullptr;
    std::atomic<bool> m_running{false};
    std::thread m_thread;
    std::vector<float> m_block;
};

} // namespace tavrin
