/*
 * Renders a set of looping layers through a private mixer into a sound file, block by block on the
 * caller's thread. OfflineMix builds one looping player per layer. renderMixFile then pulls fixed
 * blocks from it, scales them by the fade-in and fade-out gain, writes them to a temporary file,
 * and renames that over the target once it is finished. Cancellation and every write or rename
 * failure go through one path that closes the writer and removes the temporary file.
 */
#include "offline_mix.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavrin {

namespace {

constexpr int kBlockFrames = 4096;
// About every two seconds of sound: often enough for a smooth bar, rarely enough to cost nothing.
constexpr int kProgressEveryBlocks = 24;

// The level of frame `at` of `frames` under the fades at both ends.
float fadeGain(std::int64_t at, std::int64_t frames, std::int64_t fadeFrames) {
    // edge is the distance to the nearer end, counting the frame itself: with 100 frames and a
    // 10-frame fade, frame 0 and frame 99 get 0.1, frame 91 gets 0.9, and frames 9 through 90 get
    // 1.
    const std::int64_t edge = std::min(at + 1, frames - at);
    return edge >= fadeFrames ? 1.0f : float(edge) / float(fadeFrames);
}

MixFileResult failed(const QString& error) {
    return {MixFileResult::Outcome::failed, error};
}

} // namespace

OfflineMix::OfflineMix()
    : m_mixer(AudioMixer::Decoding::onRender) {}

OfflineMix::~OfflineMix() = default;

bool OfflineMix::open(const std::vector<OfflineLayer>& layers, QString* error) {
    for (const OfflineLayer& layer : layers) {
        auto player = std::make_unique<AudioPlayer>(&m_mixer, layer.path);
        player->setReleaseMode(ReleaseMode::loop);
        player->setVolume(layer.gain);
        player->setBalance(layer.pan);
        player->setPresence(layer.presence);
        player->setLivingLoop(layer.living);
        // Stops at the first layer that will not play; the players already made are released with
        // the mix.
        if (!player->playFile(layer.path)) {
            *error = u"Cannot play %1: %2"_qs.arg(layer.path, player->errorString());
            return false;
        }
        m_players.push_back(std::move(player));
    }
    return true;
}

MixFileResult renderMixFile(const MixFileRequest& request, const std::atomic<bool>& cancelled,
                            const std::function<void(double)>& progress) {
    QString error;
    OfflineMix mix;
    if (!mix.open(request.layers, &error))
        return failed(error);

    const QString partPath = request.path + u".part"_qs;
    AudioFileWriter writer;
    const auto discard = [&partPath, &writer](MixFileResult result) {
        writer.close();
        QFile::remove(partPath);
        return result;
    };
    if (!writer.open(partPath, request.format, request.tags))
        return discard(failed(writer.errorString()));

    // The fade is capped at half the length so fade-in and fade-out never overlap: a 1000-frame
    // request asking for 800 fade frames uses 500.
    const std::int64_t fadeFrames = std::min(request.fadeFrames, request.frames / 2);
    std::vector<float> block(std::size_t(kBlockFrames) * AudioMixer::kChannels);
    int blocks = 0;
    for (std::int64_t done = 0; done < request.frames;) {
        // Checked before each block, so a cancel takes effect within one block of 4096 frames.
        if (cancelled.load(std::memory_order_relaxed))
            return discard({MixFileResult::Outcome::cancelled, {}});
        const int count = int(std::min<std::int64_t>(kBlockFrames, request.frames - done));
        mix.render(block.data(), count);
        // Only blocks that touch either fade span are scaled frame by frame; blocks in the middle
        // pass through unchanged.
        if (fadeFrames > 0 && (done < fadeFrames || done + count > request.frames - fadeFrames)) {
            for (int i = 0; i < count; ++i) {
                const float gain = fadeGain(done + i, request.frames, fadeFrames);
                for (int channel = 0; channel < AudioMixer::kChannels; ++channel)
                    block[std::size_t(i) * AudioMixer::kChannels + std::size_t(channel)] *= gain;
            }
        }
        if (!writer.write(block.data(), count))
            return discard(failed(writer.errorString()));
        done += count;
        // blocks only decides when to report; the final 1.0 is sent after the rename succeeds.
        if (progress && ++blocks % kProgressEveryBlocks == 0)
            progress(double(done) / double(request.frames));
    }
    if (!writer.finish())
        return discard(failed(writer.errorString()));
    // Replaces an older file of that name in one step.
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(request.path).constData()) !=
        0) {
        return discard(
            failed(u"Cannot rename %1: %2"_qs.arg(partPath, QString::fromLocal8Bit(std::strerror(errno)))));
    }
    if (progress)
        progress(1.0);
    return {MixFileResult::Outcome::written, {}};
}

} // namespace tavrin
