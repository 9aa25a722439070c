// The baseline of bench/sound-gaps: the least an SDL2 client can do, a steady tone from the callback,
// with the same format and device buffer as Tavrin's output. Plays until SIGTERM.
#include <SDL.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

// Written by the signal handlers and polled by main's loop. It is atomic so the handler's write is
// seen.
std::atomic<bool> g_running{true};

struct Tone {
    double phase = 0.0;
    // Phase step per sample for 330 Hz at 48 kHz: 2π·330/48000, about 0.0432 radians.
    double step = 2.0 * std::numbers::pi * 330.0 / 48000.0;
};

void fill(void* userdata, Uint8* stream, int length) {
    auto* tone = static_cast<Tone*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    // length is in bytes, and each stereo float frame takes 8, so 4096 frames arrive as 32768
    // bytes. fmod keeps the phase within [0, 2π), so the phase never grows large enough to lose
    // precision.
    for (int i = 0; i < length / int(sizeof(float) * 2); ++i) {
        const auto value = float(0.3 * std::sin(tone->phase));
        out[2 * i] = value;
        out[2 * i + 1] = value;
        tone->phase = std::fmod(tone->phase + tone->step, 2.0 * std::numbers::pi);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 4096;
    std::signal(SIGTERM, [](int) { g_running = false; });
    std::signal(SIGINT, [](int) { g_running = false; });
    // Stops SDL from installing its own SIGINT and SIGTERM handlers over the ones above. It must
    // come before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    Tone tone;
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = Uint16(frames);
    wanted.callback = fill;
    wanted.userdata = &tone;
    // A null obtained spec makes SDL convert to the wanted format itself.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        std::fprintf(stderr, "SDL_OpenAudioDevice: %s\n", SDL_GetError());
        return 1;
    }
    // The device opens paused, and unpausing it starts the callbacks.
    SDL_PauseAudioDevice(device, 0);
    while (g_running)
        SDL_Delay(50);
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
