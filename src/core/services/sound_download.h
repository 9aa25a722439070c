#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QObject;

namespace tavrin {

// One sound's HLS download: its playlist, then every segment the playlist names, all requested at once and
// joined in playlist order. Failures are logged here; the caller decides what to keep.
class SoundDownload {
public:
    struct Result {
        QByteArray joined;
        int segmentCount = 0;
        // Segments that answered with another status than 200, failed, or pointed outside the sound's folder.
        int missingCount = 0;
    };

    struct Options {
        QNetworkAccessManager* network = nullptr;
        QString directoryUrl; // the sound's folder, without a trailing slash
        QString soundId;      // for the log
        int transferTimeoutMs = 15000;
    };

    // Nothing when the download produced no bytes at all (the reason is logged). Continuations run on
    // `context`'s thread; if `context` goes away first, the future is cancelled.
    static QFuture<std::optional<Result>> start(const Options& options, QObject* context);
};

} // namespace tavrin
