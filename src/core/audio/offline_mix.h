#pragma once

#include "audio_file_writer.h"
#include "audio_mixer.h"
#include "audio_player.h"
#include "presence.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tavrin {

// One looping layer as the mix hears it: its file, the gain after master, mute, solo and distance, its
// balance, whether it comes and goes, and the course its living loop takes.
struct OfflineLayer {
    QString path;
    double gain = 1.0;
    double pan = 0.0;
    Presence presence;
    LivingLoop living;
};

// The mix rendered on the caller's thread, through the same mixer, players and limiter that play it live,
// as fast as the processor allows.
class OfflineMix {
public:
    OfflineMix();
    ~OfflineMix();
    OfflineMix(const OfflineMix&) = delete;
    OfflineMix& operator=(const OfflineMix&) = delete;

    // False, naming the file that would not play in *error.
    bool open(const std::vector<OfflineLayer>& layers, QString* error);
    void render(float* interleaved, int frames) { m_mixer.render(interleaved, frames); }

private:
    AudioMixer m_mixer;
    // Before the mixer goes: each gives its voice back.
    std::vector<std::unique_ptr<AudioPlayer>> m_players;
};

// A mix written to a sound file of a given length.
struct MixFileRequest {
    std::vector<OfflineLayer> layers;
    std::int64_t frames = 0;
    // Rises from silence over the first this many frames and falls back over the last.
    std::int64_t fadeFrames = 0;
    AudioFileFormat format = AudioFileFormat::wav;
    AudioTags tags;
    QString path;
};

struct MixFileResult {
    enum class Outcome { written, cancelled, failed };
    Outcome outcome = Outcome::failed;
    QString error;
};

// Renders the request into a file beside `path` (its name and ".part"), renamed over `path` only once it
// is complete: a cancelled or failed render leaves nothing behind. `cancelled` is looked at after every
// block; `progress` (0..1) is called every few blocks, on this thread.
MixFileResult renderMixFile(const MixFileRequest& request, const std::atomic<bool>& cancelled,
                            const std::function<void(double)>& progress = {});

} // namespace tavrin
