#include "core/services/sound_download.h"

#include "core/hls/hls_playlist.h"
#include "core/services/request_queue.h"

#include <QDebug>
#include <QHash>
#include <QNetworkReply>
#include <QPointer>
#include <QPromise>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>

namespace tavrin {
namespace {

const QByteArray kUserAgent = QByteArrayLiteral("Mozilla/5.0 Tavrin/1.0");
// What Qt may hold of a body before it is read out. Bodies are read piece by piece and checked against the
// caps as they grow, so a huge answer is refused long before it is held.
constexpr qint64 kReadBufferBytes = 64 * 1024;

void log(const QString& line) {
    qDebug().noquote() << u"[SoundCacheService] "_qs + line;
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

std::optional<QString> decodeUtf8Strictly(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// One download under way. It deletes itself once its result is out.
class Run : public QObject {
public:
    Run(const SoundDownload::Options& options, QObject* context)
        : QObject(context)
        , m_options(options)
        , m_requests(options.requests) {
        m_promise.start();
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &Run::passDeadline);
    }
    // Gone with its context before the end: nothing more is sent, and the future is cancelled.
    ~Run() override { abandon(); }

    QFuture<std::optional<SoundDownload::Result>> future() { return m_promise.future(); }

    void start() {
        m_deadline.start(m_options.deadlineMs);
        send(m_options.directoryUrl + u"/playlist.m3u8"_qs, kPlaylist);
    }

private:
    static constexpr qsizetype kPlaylist = -1;

    // One request under way: which one, what has been read of its body, and the length it announced.
    struct Transfer {
        qsizetype index = kPlaylist; // the segment's place in the playlist
        QByteArray body;
        qint64 announced = 0;
    };

    void send(const QString& url, qsizetype index) {
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader(QByteArrayLiteral("user-agent"), kUserAgent);
        // Qt's transfer time-out also covers the connection: no progress for this long abandons the request.
        request.setTransferTimeout(m_options.transferTimeoutMs);
        m_requests->send(request, this, [this, index](QNetworkReply* reply) {
            reply->setReadBufferSize(kReadBufferBytes);
            m_open.insert(reply, Transfer{index, {}, 0});
            connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
                m_open[reply].announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
                withinCaps();
            });
            connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
                m_open[reply].body += reply->readAll();
                withinCaps();
            });
            connect(reply, &QNetworkReply::finished, this, [this, reply] { transferDone(reply); });
        });
    }

    // Refuses the sound, and says false, once what is open or announced passes a cap.
    bool withinCaps() {
        qint64 segmentBytes = m_segmentBytes;
        for (const Transfer& transfer : std::as_const(m_open)) {
            const qint64 size = std::max<qint64>(transfer.body.size(), transfer.announced);
            if (transfer.index == kPlaylist && size > SoundDownload::kMaxPlaylistBytes) {
                refuse(u"its playlist is larger than %1 bytes"_qs.arg(SoundDownload::kMaxPlaylistBytes));
                return false;
            }
            if (transfer.index != kPlaylist)
                segmentBytes += size;
        }
        if (segmentBytes > SoundDownload::kMaxSoundBytes) {
            refuse(u"its chunks come to more than %1 bytes"_qs.arg(SoundDownload::kMaxSoundBytes));
            return false;
        }
        return true;
    }

    void transferDone(QNetworkReply* reply) {
        reply->deleteLater();
        Transfer transfer = m_open.take(reply);
        if (isCompleteOk(reply))
            transfer.body += reply->readAll();
        if (transfer.index == kPlaylist)
            return playlistDone(reply, transfer.body);
        --m_pending;
        if (isCompleteOk(reply)) {
            m_segmentBytes += transfer.body.size();
            if (!withinCaps())
                return;
            m_bodies[transfer.index] = transfer.body;
        } else {
            if (!isRefused(reply))
                log(u"Error downloading segment "_qs + m_segments.at(transfer.index) + u": "_qs +
                    errorText(reply));
            ++m_missing;
        }
        if (m_pending == 0)
            finishJoined();
    }

    void playlistDone(QNetworkReply* reply, const QByteArray& body) {
        if (isRefused(reply)) {
            log(u"Failed fetching playlist: "_qs + QString::number(statusOf(reply)));
            return finish(std::nullopt);
        }
        if (!isCompleteOk(reply)) {
            log(u"Error caching sound "_qs + m_options.soundId + u": "_qs + errorText(reply));
            return finish(std::nullopt);
        }
        if (body.size() > SoundDownload::kMaxPlaylistBytes)
            return refuse(u"its playlist is larger than %1 bytes"_qs.arg(SoundDownload::kMaxPlaylistBytes));
        const std::optional<QString> playlist = decodeUtf8Strictly(body);
        if (!playlist) {
            log(u"Error caching sound "_qs + m_options.soundId + u": invalid UTF-8 in playlist"_qs);
            return finish(std::nullopt);
        }
        const QStringList segments = hls::segmentNames(*playlist);
        if (segments.isEmpty()) {
            log(u"No segments found in playlist for "_qs + m_options.soundId);
            return finish(std::nullopt);
        }
        if (segments.size() > SoundDownload::kMaxSegments)
            return refuse(u"its playlist names %1 chunks, more than %2"_qs.arg(segments.size())
                              .arg(SoundDownload::kMaxSegments));
        log(u"Downloading %1 chunks for "_qs.arg(segments.size()) + m_options.soundId + u"..."_qs);

        m_segments = segments;
        m_bodies.resize(segments.size());
        for (qsizetype index = 0; index < segments.size(); ++index) {
            const QString& line = segments.at(index);
            if (!hls::isSegmentInsideDirectory(line)) {
                log(u"Skipping segment outside the sound's folder: "_qs + line);
                ++m_missing;
                continue;
            }
            ++m_pending;
            send(m_options.directoryUrl + u'/' + line, index);
        }
        if (m_pending == 0)
            finishJoined();
    }

    void passDeadline() {
        const QString deadline = QString::number(m_options.deadlineMs);
        if (m_segments.isEmpty()) {
            log(u"Error caching sound "_qs + m_options.soundId + u": no whole answer within "_qs + deadline +
                u" ms"_qs);
            return finish(std::nullopt);
        }
        // Whatever arrived is kept like a download that lost segments: played now, fetched again next time.
        log(u"Download of "_qs + m_options.soundId + u" passed its deadline of "_qs + deadline + u" ms: "_qs +
            QString::number(m_pending) + u" chunks left out"_qs);
        m_missing += int(m_pending);
        finishJoined();
    }

    void finishJoined() {
        SoundDownload::Result result;
        result.segmentCount = int(m_segments.size());
        result.missingCount = m_missing;
        for (const QByteArray& body : std::as_const(m_bodies))
            result.joined += body;
        if (result.joined.isEmpty()) {
            log(u"Combined bytes empty for "_qs + m_options.soundId);
            return finish(std::nullopt);
        }
        finish(std::move(result));
    }

    void refuse(const QString& reason) {
        log(u"Refusing "_qs + m_options.soundId + u": "_qs + reason);
        finish(std::nullopt);
    }

    void finish(std::optional<SoundDownload::Result> result) {
        m_deadline.stop();
        abandon();
        m_promise.addResult(std::move(result));
        m_promise.finish();
        deleteLater();
    }

    // Stops every request of this download, sent or waiting, without hearing from them again.
    void abandon() {
        if (m_requests)
            m_requests->forget(this);
        const QList<QNetworkReply*> open = m_open.keys();
        m_open.clear();
        for (QNetworkReply* reply : open) {
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

    QString errorText(const QNetworkReply* reply) const {
        // The transfer time-out is the only thing that cancels a request that is still heard; say so
        // instead of "canceled".
        if (reply->error() == QNetworkReply::OperationCanceledError)
            return u"timed out after %1 ms"_qs.arg(m_options.transferTimeoutMs);
        return reply->errorString();
    }

    SoundDownload::Options m_options;
    QPointer<RequestQueue> m_requests;
    QPromise<std::optional<SoundDownload::Result>> m_promise;
    QTimer m_deadline;
    QHash<QNetworkReply*, Transfer> m_open;
    QStringList m_segments;
    QList<QByteArray> m_bodies;
    qint64 m_segmentBytes = 0; // of the segments that arrived whole
    qsizetype m_pending = 0;   // segments sent or waiting to be sent
    int m_missing = 0;
};

} // namespace

QFuture<std::optional<SoundDownload::Result>> SoundDownload::start(const Options& options, QObject* context) {
    auto* run = new Run(options, context);
    QFuture<std::optional<Result>> future = run->future();
    run->start();
    return future;
}

} // namespace tavrin
