#pragma once

#include "core/services/sound_download.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

namespace tavrin {

class RequestQueue;

// Turns a catalogue sound into a local ADTS AAC file the audio player can loop. The first request downloads
// the sound's HLS playlist and segments, demultiplexes them and keeps the result in a cache folder of this
// user's own; later requests, in this run or the next, are served from that file.
class SoundCacheService : public QObject {
    Q_OBJECT

public:
    // A cache file must be larger than this to count; smaller ones are fetched again.
    static constexpr qint64 kMinimumCachedSize = 1000;
    static constexpr int kDefaultTransferTimeoutMs = 15000;
    // A download whose frames play for less than this share of what its playlist lists lost some of its
    // sound: it plays, but is fetched again next time. Encoders round each segment's listed duration, so a
    // whole sound can fall a little short of the sum.
    static constexpr double kShortestCompleteShare = 0.9;

    // network: none serves only the files already cached and downloads nothing.
    // rootDirectory: the folder that holds the cache folder; defaultRootDirectory() in the app.
    SoundCacheService(QNetworkAccessManager* network, QString baseUrl, QString rootDirectory,
                      QObject* parent = nullptr);

    // Where the cache folder belongs: a folder of this user's alone. On Linux the per-user cache location
    // (a shared temporary folder would let another local user make the cache folder first); on Windows
    // the temporary folder, which is per user there.
    static QString defaultRootDirectory();

    // Sets up the cache folder; says whether it is usable. A folder that is not this user's private one
    // is never used, and each call tries again.
    bool initialize();
    // Empty while no cache folder could be chosen.
    QString cacheDirectory() const { return m_cacheDirectory; }

    // The absolute path of the sound's file, or an empty string when it cannot be had. Never fails; a second
    // request while the first is still checking or downloading shares its result. A cached file is checked
    // (off this thread) before it is used, and fetched again when it would not play.
    QFuture<QString> getSoundFile(const QString& categoryId, const QString& soundId);

    // How long a request may go without progress before it is given up.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    // How long a whole download may take, however steadily it progresses.
    void setDownloadDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

private:
    // Downloads the sound and hands `settle` the file it became, or an empty string.
    void download(const QString& categoryId, const QString& soundId,
                  const std::function<void(const QString&)>& settle);
    QString store(const QString& key, const QString& soundId, const SoundDownload::Result& download);

    QNetworkAccessManager* m_network;
    RequestQueue* m_requests = nullptr;
    QString m_baseUrl;
    QString m_rootDirectory;
    QString m_cacheDirectory;
    bool m_ready = false;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
    int m_deadlineMs;
    QHash<QString, QFuture<QString>> m_inFlight;
};

} // namespace tavrin
