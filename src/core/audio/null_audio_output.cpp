/*
 * Drives the mixer without a device: a worker thread renders fixed blocks into a scratch buffer on
 * a real-time schedule and drops them. start launches the thread; setPaused and stop change the
 * shared flags under the mutex and wake the thread through the condition variable.
 */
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
    // Starts paused, so nothing is rendered until setPaused(false).
    m_paused = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void NullAudioOutput::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void NullAudioOutput::setPaused(bool paused) {
    {
        std::lock_guard lock(m_mutex);
        m_paused = paused;
    }
    m_wake.notify_one();
}

QString NullAudioOutput::name() const {
    return u"silent"_qs;
}

void NullAudioOutput::run() {
    using Clock = std::chrono::steady_clock;
    const auto blockTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(kBlockFrames) / AudioMixer::kSampleRate));
    auto due = Clock::now();
    std::unique_lock lock(m_mutex);
    while (m_running) {
        if (m_paused) {
            m_wake.wait(lock, [this] { return !m_running || !m_paused; });
            // After a pause the schedule restarts from now, so no backlog of blocks is rendered to
            // catch up.
            due = Clock::now();
            continue;
        }
        // The lock is released while rendering, so setPaused and stop are not held up by the
        // mixer.
        lock.unlock();
        m_mixer->render(m_block.data(), kBlockFrames);
        // Each deadline follows the previous one rather than now, so render time does not add up
        // as drift; at 48 kHz a block of 1024 frames lasts about 21.3 ms.
        due += blockTime;
        lock.lock();
        m_wake.wait_until(lock, due, [this] { return !m_running; });
    }
}

} // namespace tavrin
