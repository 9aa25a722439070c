#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

class QObject;

namespace tavrin {

class RequestQueue;

// One sound's HLS download: its playlist, then every segment the playlist names, joined in playlist order.
// Segments that are byte ranges of one file (a single-file playlist) cost one request for the whole file,
// which is then cut into its ranges.
// Everything it may cost is capped, since the work and the memory are the user-interface thread's; each
// refusal is logged as one line here, and the caller decides what to keep of the rest.
class SoundDownload {
public:
    // A published sound is a loop of about 24 seconds: a dozen segments, well under 1 MB (the largest in the
    // built-in catalogue is 978,816 bytes). The caps leave ample room above that and refuse the rest.
    // Playlist text: a 64-segment playlist with every usual tag is a few kilobytes.
    static constexpr qint64 kMaxPlaylistBytes = 64 * 1024;
    // Segments: five times the usual dozen, a two-minute loop in two-second segments.
    static constexpr int kMaxSegments = 64;
    // All segments together: four times the largest published sound; two minutes at 256 kbit/s.
    static constexpr qint64 kMaxSoundBytes = 4 * 1024 * 1024;
    // Requests open at once, for all sounds of one endpoint: what browsers allow per host, and what Qt itself
    // opens, so none waits in Qt's own queue while its time-out runs.
    static constexpr int kMaxRequestsInFlight = 6;
    // The whole download, queueing included: the byte cap at about 300 kbit/s. A server that trickles bytes
    // just fast enough to escape the transfer time-out ends here.
    static constexpr int kDefaultDeadlineMs = 120000;

    struct Result {
        QByteArray joined;
        int segmentCount = 0;
        // Segments that answered with another status than 200, failed, pointed outside the sound's folder,
        // were still on their way at the deadline, or whose byte range lies outside their file.
        int missingCount = 0;
        // How long the playlist says the sound plays; none when a segment does not say.
        std::optional<double> playlistSeconds;
    };

    struct Options {
        RequestQueue* requests = nullptr;
        QString directoryUrl; // the sound's folder, without a trailing slash
        QString soundId;      // for the log
        int transferTimeoutMs = 15000;
        int deadlineMs = kDefaultDeadlineMs;
    };

    // Nothing when the download produced no bytes at all or was refused (the reason is logged).
    // Continuations run on `context`'s thread; if `context` goes away first, the download is abandoned and
    // the future cancelled.
    static QFuture<std::optional<Result>> start(const Options& options, QObject* context);
};

} // namespace tavrin
