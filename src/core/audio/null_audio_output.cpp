#include "null_audio_output.h"

#include "audio_mixer.h"

#include <chrono>

namespace tavrin {

namespace {

constexpr int kBlockFrames = 1024;

} // namespace

NullAudioOutput::~NullAudioOutput() {
    stop();
}

bool NullAudioOutput::start(AudioMixer* mixer, QString*) {
    stop();
    m_mixer = mixer;
    m_block.assign(std::size_t(kBlockFrames) * AudioMixer::kChannels, 0.0f);
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void NullAudioOutput::stop() {
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
}

QString NullAudioOutput::name() const {
    return u"silent"_qs;
}

void NullAudioOutput::run() {
    using Clock = std::chrono::steady_clock;
    const auto blockTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(kBlockFrames) / AudioMixer::kSampleRate));
    auto due = Clock::now();
    while (m_running) {
        m_mixer->render(m_block.data(), kBlockFrames);
        due += blockTime;
        std::this_thread::sleep_until(due);
    }
}

} // namespace tavrin
