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

    // What became of one file the playlist names.
    enum class Fetch { Waiting, Arrived, Missing };

    // One request under way: which one, what has been read of its body, and the length it announced.
    struct Transfer {
        qsizetype index = kPlaylist; // the file's place among the playlist's files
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
            m_fetches[transfer.index] = Fetch::Arrived;
        } else {
            if (!isRefused(reply))
                log(u"Error downloading segment "_qs + m_files.at(transfer.index) + u": "_qs +
                    errorText(reply));
            m_fetches[transfer.index] = Fetch::Missing;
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
        const hls::MediaPlaylist parsed = hls::parseMediaPlaylist(*playlist);
        if (!parsed.error.isEmpty())
            return refuse(u"its playlist cannot be read: "_qs + parsed.error);
        const QList<hls::MediaSegment>& segments = parsed.segments;
        if (segments.isEmpty()) {
            log(u"No segments found in playlist for "_qs + m_options.soundId);
            return finish(std::nullopt);
        }
        if (segments.size() > SoundDownload::kMaxSegments)
            return refuse(u"its playlist names %1 chunks, more than %2"_qs.arg(segments.size())
                              .arg(SoundDownload::kMaxSegments));
        log(u"Downloading %1 chunks for "_qs.arg(segments.size()) + m_options.soundId + u"..."_qs);

        m_segments = segments;
        m_playlistSeconds = parsed.totalSeconds();
        // Each file once, however many of its byte ranges the playlist names.
        for (const hls::MediaSegment& segment : segments) {
            qsizetype file = m_files.indexOf(segment.uri);
            if (file < 0) {
                file = m_files.size();
                m_files.append(segment.uri);
            }
            m_fileOfSegment.append(file);
        }
        m_bodies.resize(m_files.size());
        m_fetches.fill(Fetch::Waiting, m_files.size());
        for (qsizetype index = 0; index < m_files.size(); ++index) {
            const QString& line = m_files.at(index);
            if (!hls::isSegmentInsideDirectory(line)) {
                log(u"Skipping segment outside the sound's folder: "_qs + line);
                m_fetches[index] = Fetch::Missing;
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
        const auto late =
            std::count_if(m_fileOfSegment.cbegin(), m_fileOfSegment.cend(),
                          [this](qsizetype file) { return m_fetches.at(file) == Fetch::Waiting; });
        log(u"Download of "_qs + m_options.soundId + u" passed its deadline of "_qs + deadline + u" ms: "_qs +
            QString::number(late) + u" chunks left out"_qs);
        finishJoined();
    }

    void finishJoined() {
        SoundDownload::Result result;
        result.segmentCount = int(m_segments.size());
        result.playlistSeconds = m_playlistSeconds;
        for (qsizetype index = 0; index < m_segments.size(); ++index) {
            const qsizetype file = m_fileOfSegment.at(index);
            if (m_fetches.at(file) != Fetch::Arrived) {
                ++result.missingCount;
                continue;
            }
            const QByteArray& body = m_bodies.at(file);
            const std::optional<hls::ByteRange>& range = m_segments.at(index).byteRange;
            if (!range) {
                result.joined += body;
            } else if (range->offset + range->length <= body.size()) {
                result.joined += QByteArrayView(body).sliced(range->offset, range->length);
            } else {
                log(u"Chunk %1 of %2 lies outside %3: bytes %4 to %5 of %6"_qs.arg(index + 1)
                        .arg(m_options.soundId, m_files.at(file))
                        .arg(range->offset)
                        .arg(range->offset + range->length)
                        .arg(body.size()));
                ++result.missingCount;
            }
        }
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
    QList<hls::MediaSegment> m_segments;
    std::optional<double> m_playlistSeconds;
    QStringList m_files;              // each file the playlist names, once, in playlist order
    QList<qsizetype> m_fileOfSegment; // per segment, its file's place in m_files
    QList<QByteArray> m_bodies;       // per file
    QList<Fetch> m_fetches;           // per file
    qint64 m_segmentBytes = 0;        // of the files that arrived whole
    qsizetype m_pending = 0;          // files sent or waiting to be sent
};

} // namespace

QFuture<std::optional<SoundDownload::Result>> SoundDownload::start(const Options& options, QObject* context) {
    auto* run = new Run(options, context);
    QFuture<std::optional<Result>> future = run->future();
    run->start();
    return future;
}

} // namespace tavrin
