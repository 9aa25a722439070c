#include "core/services/sound_cache_service.h"

#include "core/hls/hls_playlist.h"
#include "core/hls/ts_demuxer.h"
#include "core/services/sound_download.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QSaveFile>
#include <QUrl>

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

SoundCacheService::SoundCacheService(QNetworkAccessManager* network, QString baseUrl,
                                     QString temporaryDirectory, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_baseUrl(std::move(baseUrl))
    , m_temporaryDirectory(std::move(temporaryDirectory)) {}

bool SoundCacheService::initialize() {
    if (m_cacheDirectory.isEmpty()) {
        if (m_temporaryDirectory.isEmpty()) {
            log(u"Error creating cache directory: no temporary directory"_qs);
            return false;
        }
        m_cacheDirectory = m_temporaryDirectory + u"/tavrin_ambient_sounds"_qs;
        if (!QDir().mkpath(m_cacheDirectory)) {
            // The path stays chosen: later writes fail and say so.
            log(u"Error creating cache directory: cannot create "_qs + m_cacheDirectory);
            return false;
        }
        log(u"Cache directory initialized at "_qs + m_cacheDirectory);
    }
    return QFileInfo(m_cacheDirectory).isDir();
}

QFuture<QString> SoundCacheService::getSoundFile(const QString& categoryId, const QString& soundId) {
    initialize();
    if (m_cacheDirectory.isEmpty())
        return QtFuture::makeReadyFuture(QString());
    // The ids come from the manifest; each must stay one file-name part and one URL path segment.
    if (!hls::isSafePathSegment(categoryId) || !hls::isSafePathSegment(soundId)) {
        log(u"Refusing unsafe sound id: "_qs + categoryId + u'/' + soundId);
        return QtFuture::makeReadyFuture(QString());
    }

    const QString key = categoryId + u'_' + soundId;
    const QFileInfo cached(m_cacheDirectory + u'/' + key + u".aac"_qs);
    if (cached.isFile() && cached.size() > kMinimumCachedSize)
        return QtFuture::makeReadyFuture(cached.absoluteFilePath());
    if (const auto pending = m_inFlight.constFind(key); pending != m_inFlight.constEnd())
        return *pending;
    // Offline runs have no network: only what is already cached can be had.
    if (!m_network)
        return QtFuture::makeReadyFuture(QString());

    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    m_inFlight.insert(key, promise->future());
    log(u"Fetching soundscape: "_qs + categoryId + u'/' + soundId + u"..."_qs);

    const SoundDownload::Options options{
        .network = m_network,
        .directoryUrl = m_baseUrl + u"/sounds/"_qs + pathSegment(categoryId) + u'/' + pathSegment(soundId),
        .soundId = soundId,
        .transferTimeoutMs = m_transferTimeoutMs,
    };
    SoundDownload::start(options, this)
        .then(this, [this, key, soundId, promise](const std::optional<SoundDownload::Result>& download) {
            const QString path =
                download ? store(key, soundId, download->joined, download->missingCount == 0) : QString();
            m_inFlight.remove(key);
            promise->addResult(path);
            promise->finish();
        });
    return promise->future();
}

QString SoundCacheService::store(const QString& key, const QString& soundId, const QByteArray& joined,
                                 bool complete) {
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(joined);
    if (!demuxer.errorString().isEmpty())
        log(u"Error demuxing TS: "_qs + demuxer.errorString());
    // Nothing extracted: keep the transport stream itself, which the decoder can still play.
    const QByteArray& bytes = aac.isEmpty() ? joined : aac;

    const QString fileName = key + u".aac"_qs;
    const QString folder = complete ? m_cacheDirectory : incompleteFolder(m_cacheDirectory);
    QDir().mkpath(folder);
    const QString path = QFileInfo(folder + u'/' + fileName).absoluteFilePath();

    // Written beside the target and renamed over it, so a crash or a full disk leaves the old file or the new
    // one, never half of one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        log(u"Error caching sound "_qs + soundId + u": "_qs + file.errorString());
        return {};
    }
    log(u"Cached "_qs + soundId + u" ("_qs + QString::number(bytes.size()) + u" bytes AAC) to "_qs + path);
    if (complete)
        QFile::remove(incompleteFolder(m_cacheDirectory) + u'/' + fileName);
    else
        log(u"Some chunks of "_qs + soundId +
            u" are missing: playing what arrived, fetching again next time"_qs);
    return path;
}

} // namespace tavrin
