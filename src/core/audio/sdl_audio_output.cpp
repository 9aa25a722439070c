#include "sdl_audio_output.h"

#include "audio_mixer.h"

#include <SDL.h>

namespace tavrin {

SdlAudioOutput::~SdlAudioOutput() {
    stop();
}

bool SdlAudioOutput::start(AudioMixer* mixer, QString* error) {
    stop();
    // The subsystem starts afresh with every open, so that a sound server that appeared since is found.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = QString::fromUtf8(SDL_GetError());
        return false;
    }
    m_subsystemStarted = true;
    m_mixer = mixer;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    // About 85 ms: a sound server under load still finds the next buffer ready. Play, pause and volume
    // glides start at the next callback, within this time.
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::callback;
    wanted.userdata = this;
    // SDL converts if the device wants another format; the mixer always speaks 48 kHz float stereo.
    SDL_AudioSpec obtained{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        if (error)
            *error = QString::fromUtf8(SDL_GetError());
        stop();
        return false;
    }
    return true;
}

void SdlAudioOutput::stop() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemStarted = false;
    }
}

void SdlAudioOutput::setPaused(bool paused) {
    if (m_device != 0)
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

bool SdlAudioOutput::isLost() const {
    // SDL marks a device it lost stopped, and only then.
    return m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

QString SdlAudioOutput::name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return u"SDL2 "_qs + QString::fromUtf8(driver ? driver : "");
}

void SdlAudioOutput::callback(void* userdata, std::uint8_t* stream, int length) {
    auto* self = static_cast<SdlAudioOutput*>(userdata);
    self->m_mixer->render(reinterpret_cast<float*>(stream),
                          length / int(sizeof(float) * AudioMixer::kChannels));
}

} // namespace tavrin
