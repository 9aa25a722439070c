#include "core/services/sound_cache_service.h"

#include "core/hls/hls_playlist.h"
#include "core/hls/ts_demuxer.h"
#include "core/services/playable_audio.h"
#include "core/services/request_queue.h"
#include "core/services/safe_files.h"
#include "core/services/sound_download.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QUrl>

#include <functional>
#include <memory>

namespace tavrin {
namespace {

void log(const QString& line) {
    qDebug().noquote() << u"[SoundCacheService] "_qs + line;
}

QString pathSegment(const QString& id) {
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Where a download that lost segments goes: playable now, but never found by the cache rule, so the next
// request fetches the sound again.
QString incompleteFolder(const QString& cacheDirectory) {
    return cacheDirectory + u"/incomplete"_qs;
}

} // namespace

SoundCacheService::SoundCacheService(QNetworkAccessManager* network, QString baseUrl, QString rootDirectory,
                                     QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_requests(network ? new RequestQueue(network, SoundDownload::kMaxRequestsInFlight, this) : nullptr)
    , m_baseUrl(std::move(baseUrl))
    , m_rootDirectory(std::move(rootDirectory))
    , m_deadlineMs(SoundDownload::kDefaultDeadlineMs) {}

QString SoundCacheService::defaultRootDirectory() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#endif
}

bool SoundCacheService::initialize() {
    if (m_ready)
        return true;
    if (m_cacheDirectory.isEmpty()) {
        if (m_rootDirectory.isEmpty()) {
            log(u"Error creating cache directory: no cache location"_qs);
            return false;
        }
        m_cacheDirectory = m_rootDirectory + u"/tavrin_ambient_sounds"_qs;
    }
    QString error;
    if (!files::makePrivateDirectory(m_cacheDirectory, &error)) {
        // The path stays chosen, but nothing is read from or written to it.
        log(u"Error creating cache directory: "_qs + error);
        return false;
    }
    m_ready = true;
    log(u"Cache directory initialized at "_qs + m_cacheDirectory);
    return true;
}

QFuture<QString> SoundCacheService::getSoundFile(const QString& categoryId, const QString& soundId) {
    if (!initialize())
        return QtFuture::makeReadyFuture(QString());
    // The ids come from the manifest; each must stay one file-name part and one URL path segment.
    if (!hls::isSafePathSegment(categoryId) || !hls::isSafePathSegment(soundId)) {
        log(u"Refusing unsafe sound id: "_qs + categoryId + u'/' + soundId);
        return QtFuture::makeReadyFuture(QString());
    }

    const QString key = categoryId + u'_' + soundId;
    if (const auto pending = m_inFlight.constFind(key); pending != m_inFlight.constEnd())
        return *pending;
    // Only a file of this user's counts, never what a link there points to.
    const QString cached = QFileInfo(m_cacheDirectory + u'/' + key + u".aac"_qs).absoluteFilePath();
    const bool hasCachedFile = files::ownFileSize(cached) > kMinimumCachedSize;
    // Offline runs have no network: only what is already cached can be had.
    if (!hasCachedFile && !m_network)
        return QtFuture::makeReadyFuture(QString());

    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    m_inFlight.insert(key, promise->future());
    const auto settle = [this, key, promise](const QString& path) {
        m_inFlight.remove(key);
        promise->addResult(path);
        promise->finish();
    };
    if (!hasCachedFile) {
        download(categoryId, soundId, settle);
        return promise->future();
    }
    // A cached file is checked the way a download is before it is trusted: a damaged one would keep the sound
    // silent until someone deleted it. Decoding takes a while, so not on this thread.
    QtFuture::makeReadyFuture()
        .then(QtFuture::Launch::Async,
              [cached] { return playable_audio::problemWithFile(cached, SoundDownload::kMaxSoundBytes); })
        .then(this, [this, categoryId, soundId, cached, settle](const QString& problem) {
            if (problem.isEmpty())
                return settle(cached);
            log(u"Cached file of "_qs + soundId + u" is damaged ("_qs + problem + u"): "_qs +
                (m_network ? u"fetching it again"_qs : u"not using it"_qs));
            if (!m_network)
                return settle(QString());
            download(categoryId, soundId, settle);
        });
    return promise->future();
}

void SoundCacheService::download(const QString& categoryId, const QString& soundId,
                                 const std::function<void(const QString&)>& settle) {
    const QString key = categoryId + u'_' + soundId;
    log(u"Fetching soundscape: "_qs + categoryId + u'/' + soundId + u"..."_qs);
    const SoundDownload::Options options{
        .requests = m_requests,
        .directoryUrl = m_baseUrl + u"/sounds/"_qs + pathSegment(categoryId) + u'/' + pathSegment(soundId),
        .soundId = soundId,
        .transferTimeoutMs = m_transferTimeoutMs,
        .deadlineMs = m_deadlineMs,
    };
    SoundDownload::start(options, this)
        .then(this, [this, key, soundId, settle](const std::optional<SoundDownload::Result>& download) {
            settle(download ? store(key, soundId, *download) : QString());
        });
}

QString SoundCacheService::store(const QString& key, const QString& soundId,
                                 const SoundDownload::Result& download) {
    const QByteArray& joined = download.joined;
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(joined);
    if (!demuxer.errorString().isEmpty())
        log(u"Error demuxing TS: "_qs + demuxer.errorString());
    // Nothing extracted: keep the transport stream itself, which the decoder can still play. Either way only
    // audio that parses to its end and starts to decode is kept; anything else is fetched again next time.
    const QByteArray& bytes = aac.isEmpty() ? joined : aac;
    const QString problem = aac.isEmpty() ? playable_audio::problemWithTransportStream(joined)
                                          : playable_audio::problemWithAdts(aac);
    if (!problem.isEmpty()) {
        log(u"Not caching "_qs + soundId + u": "_qs + problem);
        return {};
    }
    bool complete = download.missingCount == 0;
    if (demuxer.damagedSpots() > 0) {
        log(u"Bytes are missing at %1 places in the chunks of "_qs.arg(demuxer.damagedSpots()) + soundId +
            u": kept the whole frames around them"_qs);
        complete = false;
    }
    // Chunks can arrive whole and still hold less sound than the playlist promises.
    if (const double seconds = playable_audio::adtsSeconds(aac);
        complete && !aac.isEmpty() && download.playlistSeconds &&
        seconds < kShortestCompleteShare * *download.playlistSeconds) {
        log(u"Only %1 s of sound in the chunks of "_qs.arg(seconds, 0, 'f', 1) + soundId +
            u", whose playlist lists %1 s"_qs.arg(*download.playlistSeconds, 0, 'f', 1));
        complete = false;
    }

    const QString fileName = key + u".aac"_qs;
    const QString folder = complete ? m_cacheDirectory : incompleteFolder(m_cacheDirectory);
    QString path = QFileInfo(folder + u'/' + fileName).absoluteFilePath();
    QString error;
    if ((!complete && !files::makePrivateDirectory(folder, &error)) ||
        !files::writeWholeFile(path, bytes, &error)) {
        log(u"Error caching sound "_qs + soundId + u": "_qs + error);
        return {};
    }
    log(u"Cached "_qs + soundId + u" ("_qs + QString::number(bytes.size()) + u" bytes AAC) to "_qs + path);
    if (complete)
        files::removeFromOwnDirectory(incompleteFolder(m_cacheDirectory), fileName);
    else
        log(u"Some chunks of "_qs + soundId +
            u" are missing: playing what arrived, fetching again next time"_qs);
    return path;
}

} // namespace tavrin
