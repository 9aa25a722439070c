#pragma once

#include "audio_output.h"

#include <cstdint>

namespace tavrin {

// The system's sound device through SDL2: float, stereo, 48 kHz, pulled from SDL's callback thread.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kBufferFrames = 4096;

    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;

    bool start(AudioMixer* mixer, QString* error) override;
    void stop() override;
    void setPaused(bool paused) override;
    bool isLost() const override;
    QString name() const override;

private:
    static void callback(void* userdata, std::uint8_t* stream, int length);

    AudioMixer* m_mixer = nullptr;
    std::uint32_t m_device = 0;
    bool m_subsystemStarted = false;
};

} // namespace tavrin
