#pragma once

#include <QString>

#include <optional>

namespace tavrin {

// What a media file says of itself before any of it is decoded.
struct MediaFacts {
    // How long its audio plays, when the container says.
    std::optional<double> seconds;
    // Its title tag, the container's or else the audio stream's; empty when it has none.
    QString title;
};

// Reads the container's header of the file at `path` (only kAudioContainers); nothing, with the reason in
// `error`, when it holds no audio stream. Reads the disk: call it off the user-interface thread.
std::optional<MediaFacts> probeMedia(const QString& path, QString* error);

} // namespace tavrin
