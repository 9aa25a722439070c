#include "core/services/sound_download.h"

#include "core/hls/hls_playlist.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QStringDecoder>

#include <memory>

namespace tavrin {
namespace {

const QByteArray kUserAgent = QByteArrayLiteral("Mozilla/5.0 Tavrin/1.0");

void log(const QString& line) {
    qDebug().noquote() << u"[SoundCacheService] "_qs + line;
}

using ResultPromise = QPromise<std::optional<SoundDownload::Result>>;

void finish(ResultPromise& promise, std::optional<SoundDownload::Result> result) {
    promise.addResult(std::move(result));
    promise.finish();
}

QNetworkReply* get(const SoundDownload::Options& options, const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader(QByteArrayLiteral("user-agent"), kUserAgent);
    // Qt's transfer time-out also covers the connection: no progress for this long abandons the request.
    request.setTransferTimeout(options.transferTimeoutMs);
    return options.network->get(request);
}

// The status line's code, or 0 when no answer arrived at all.
int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isCompleteOk(const QNetworkReply* reply) {
    return reply->error() == QNetworkReply::NoError && statusOf(reply) == 200;
}

// A request that got an HTTP answer other than 200: the server spoke, so this is a refusal, not a fault.
bool isRefused(const QNetworkReply* reply) {
    const int status = statusOf(reply);
    return status != 0 && status != 200;
}

QString errorText(const QNetworkReply* reply, const SoundDownload::Options& options) {
    // The transfer time-out is the only thing that cancels our requests; say so instead of "canceled".
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return u"timed out after %1 ms"_qs.arg(options.transferTimeoutMs);
    return reply->errorString();
}

std::optional<QString> decodeUtf8Strictly(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void downloadSegments(const SoundDownload::Options& options, const QStringList& segments, QObject* context,
                      const std::shared_ptr<ResultPromise>& promise) {
    struct Progress {
        QList<QByteArray> bodies;
        qsizetype pending = 0;
        int missing = 0;
    };
    auto progress = std::make_shared<Progress>();
    progress->bodies.resize(segments.size());
    progress->pending = segments.size();

    const auto segmentDone = [options, segments, progress, promise] {
        if (--progress->pending > 0)
            return;
        SoundDownload::Result result;
        result.segmentCount = int(segments.size());
        result.missingCount = progress->missing;
        for (const QByteArray& body : std::as_const(progress->bodies))
            result.joined += body;
        if (result.joined.isEmpty()) {
            log(u"Combined bytes empty for "_qs + options.soundId);
            finish(*promise, std::nullopt);
        } else {
            finish(*promise, std::move(result));
        }
    };

    for (qsizetype index = 0; index < segments.size(); ++index) {
        const QString& line = segments.at(index);
        if (!hls::isSegmentInsideDirectory(line)) {
            log(u"Skipping segment outside the sound's folder: "_qs + line);
            ++progress->missing;
            segmentDone();
            continue;
        }
        QNetworkReply* reply = get(options, options.directoryUrl + u'/' + line);
        QObject::connect(
            reply, &QNetworkReply::finished, context, [options, line, index, reply, progress, segmentDone] {
                reply->deleteLater();
                if (isCompleteOk(reply)) {
                    progress->bodies[index] = reply->readAll();
                } else {
                    if (!isRefused(reply))
                        log(u"Error downloading segment "_qs + line + u": "_qs + errorText(reply, options));
                    ++progress->missing;
                }
                segmentDone();
            });
    }
}

} // namespace

QFuture<std::optional<SoundDownload::Result>> SoundDownload::start(const Options& options, QObject* context) {
    auto promise = std::make_shared<ResultPromise>();
    promise->start();
    QFuture<std::optional<Result>> future = promise->future();

    QNetworkReply* reply = get(options, options.directoryUrl + u"/playlist.m3u8"_qs);
    QObject::connect(reply, &QNetworkReply::finished, context, [options, reply, context, promise] {
        reply->deleteLater();
        if (isRefused(reply)) {
            log(u"Failed fetching playlist: "_qs + QString::number(statusOf(reply)));
            return finish(*promise, std::nullopt);
        }
        if (!isCompleteOk(reply)) {
            log(u"Error caching sound "_qs + options.soundId + u": "_qs + errorText(reply, options));
            return finish(*promise, std::nullopt);
        }
        const std::optional<QString> playlist = decodeUtf8Strictly(reply->readAll());
        if (!playlist) {
            log(u"Error caching sound "_qs + options.soundId + u": invalid UTF-8 in playlist"_qs);
            return finish(*promise, std::nullopt);
        }
        const QStringList segments = hls::segmentNames(*playlist);
        if (segments.isEmpty()) {
            log(u"No segments found in playlist for "_qs + options.soundId);
            return finish(*promise, std::nullopt);
        }
        log(u"Downloading %1 chunks for "_qs.arg(segments.size()) + options.soundId + u"..."_qs);
        downloadSegments(options, segments, context, promise);
    });
    return future;
}

} // namespace tavrin
