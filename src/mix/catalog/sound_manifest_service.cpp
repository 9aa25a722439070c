/*
 * Fetches "/sounds-manifest.json" once per loadSounds call and gathers the body in a shared buffer
 * as it arrives, aborting the reply when the size cap or the whole-fetch deadline is hit. When the
 * reply finishes, a usable body is decoded as strict UTF-8, parsed with the bounded JSON parser,
 * checked against the sound-count cap and turned into SoundBiomeItems by parseManifestJson. A
 * refusal, network error or thrown exception is logged, and the built-in manifest built from
 * knownSounds goes through the same parser instead. Icons and descriptions come from the
 * knownSounds table, and default places and the three start-up layers come from fixed id lists.
 */
#include "mix/catalog/sound_manifest_service.h"

#include "core/services/bounded_json.h"
#include "core/services/own_sound_library.h"
#include "mix/catalog/known_sounds.h"
#include "tavrin_config.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QStringDecoder>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

// What Qt may hold of the body before it is read out.
constexpr qint64 kReadBufferBytes = 64 * 1024;

// A linear scan of knownSounds that compares the UTF-8 bytes of the id. It returns the first
// match, or nullptr for an id the table lacks.
const KnownSound* findKnownSound(const QString& id) {
    const QByteArray key = id.toUtf8();
    for (const KnownSound& sound : knownSounds()) {
        if (key == sound.id)
            return &sound;
    }
    return nullptr;
}

// Any JSON value as text: strings as they are, everything else as its JSON form.
QString jsonText(const Json& value) {
    // For example, the number 3 gives "3", true gives "true" and null gives "null".
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// A key that is present always wins over the fallback, even when its value is not a string:
// "label": 7 gives the label "7".
QString textMember(const Json& entry, const char* key, const QString& fallback) {
    const auto it = entry.find(key);
    return it == entry.end() ? fallback : jsonText(*it);
}

// A missing size, or one that is not a number such as "12", gives none.
std::optional<qint64> sizeMember(const Json& entry) {
    const auto it = entry.find("size");
    if (it == entry.end() || !it->is_number())
        return std::nullopt;
    // Unsigned integers above the qint64 maximum are clamped to that maximum rather than wrapping
    // to a negative value.
    if (it->is_number_integer())
        return it->is_number_unsigned() ? static_cast<qint64>(std::min<quint64>(
                                              it->get<quint64>(), std::numeric_limits<qint64>::max()))
                                        : it->get<qint64>();
    // Floating sizes are truncated toward zero: 1234.9 becomes 1234 and -0.5 becomes 0.
    const double truncated = std::trunc(it->get<double>());
    // This bound sits just inside the qint64 range of about ±9.22e18, so the cast below cannot
    // overflow. Anything beyond it, infinities included, gives none.
    if (truncated >= 9.2e18 || truncated <= -9.2e18)
        return std::nullopt;
    return static_cast<qint64>(truncated);
}

// "rain-on-car-roof" -> "Rain On Car Roof"
QString labelForId(const QString& id) {
    // Empty words stay empty, so "a--b" becomes "A  B" with two spaces, and an empty id gives an
    // empty label.
    QStringList words = id.split(u'-');
    for (QString& word : words) {
        if (!word.isEmpty())
            word[0] = word[0].toUpper();
    }
    return words.join(u' ');
}

QString decodeUtf8Strictly(const QByteArray& bytes) {
    // The stateless decoder flags any invalid byte or truncated sequence. The exception text is
    // what the finished handler logs.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw std::runtime_error("FormatException: Invalid UTF-8 byte in manifest body");
    return text;
}

} // namespace

// The network manager is only borrowed. Each reply it creates is deleted by the finished handler.
SoundManifestService::SoundManifestService(QNetworkAccessManager* network, QString baseUrl,
                                           int connectionTimeoutMs, int deadlineMs)
    : m_network(network)
    , m_baseUrl(std::move(baseUrl))
    , m_connectionTimeoutMs(connectionTimeoutMs)
    , m_deadlineMs(deadlineMs) {}

QFuture<QList<SoundBiomeItem>> SoundManifestService::loadSounds() const {
    // The promise is shared with the finished handler, which resolves it after this call has
    // returned. Starting it now makes the returned future report as running.
    auto promise = std::make_shared<QPromise<QList<SoundBiomeItem>>>();
    promise->start();
    QFuture<QList<SoundBiomeItem>> future = promise->future();

    QNetworkRequest request(QUrl(m_baseUrl + u"/sounds-manifest.json"_qs));
    // The transfer timeout only fires when no data moves for that long. A slow but steady body is
    // stopped by the deadline timer below instead.
    request.setTransferTimeout(m_connectionTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    // The body is read out as it arrives, so Qt holds little of it and a body past the cap is refused
    // as soon as it gets there.
    reply->setReadBufferSize(kReadBufferBytes);
    // The body, the refusal reason and the lambdas are shared pointers and copies because the
    // signal handlers outlive this call.
    auto body = std::make_shared<QByteArray>();
    // Why the fetch was given up, when it was.
    auto refusal = std::make_shared<QString>();
    // The reason is stored before abort, so the finished handler, which runs on abort, reports it
    // instead of the generic abort error.
    const auto refuse = [reply, refusal](const QString& reason) {
        *refusal = reason;
        reply->abort();
    };
    // This check runs once when the headers arrive and again after each chunk. A missing
    // Content-Length header reads as 0 and passes, so only the running body size limits a reply
    // without one.
    const auto refuseIfTooLarge = [reply, body, refuse] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxManifestBytes ||
            body->size() > kMaxManifestBytes)
            refuse(u"the manifest is larger than %1 bytes"_qs.arg(kMaxManifestBytes));
    };
    // Using the reply as the context object ends each connection when the reply is deleted.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, refuseIfTooLarge);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body, refuseIfTooLarge] {
        *body += reply->readAll();
        refuseIfTooLarge();
    });
    // The timer is parented to the reply, so a reply that finishes and is deleted before the
    // deadline takes the pending timer with it.
    QTimer::singleShot(m_deadlineMs, reply, [=, deadline = m_deadlineMs] {
        refuse(u"no whole answer within %1 ms"_qs.arg(deadline));
    });

    // The reply may outlive this service, so it keeps its own copy of what it needs.
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [baseUrl = m_baseUrl, reply, promise, body, refusal] {
            // deleteLater rather than delete, so the reply stays readable for the rest of this
            // handler.
            reply->deleteLater();
            QList<SoundBiomeItem> sounds;
            // A reply without an HTTP status, such as a failed connection or an aborted one, reads
            // as 0 and goes down the error path below.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Another status gives the built-in catalogue quietly.
            if (status == 0 || status == 200) {
                QString error;
                // The refusal is checked first because an aborted reply also carries an error, and
                // the refusal explains it better.
                if (!refusal->isEmpty()) {
                    error = *refusal;
                } else if (reply->error() != QNetworkReply::NoError) {
                    // No connection, a time-out, or a body cut short: what arrived is not the manifest.
                    error = reply->errorString();
                } else {
                    try {
                        // The data that arrived after the last readyRead is appended, so the
                        // parser sees the whole body.
                        sounds = parseReply(*body + reply->readAll(), baseUrl);
                    } catch (const std::exception& exception) {
                        error = QString::fromUtf8(exception.what());
                    }
                }
                if (!error.isEmpty())
                    qDebug().noquote() << u"[SoundManifestService] Error fetching manifest from CDN: "_qs +
                                              error + u". Using local defaults."_qs;
            }
            // An empty list from a well-formed manifest also falls back, for example {} or a
            // manifest whose entries were all skipped, so the promise never carries an empty
            // catalogue.
            if (sounds.isEmpty())
                sounds = defaultBiomes();
            promise->addResult(std::move(sounds));
            promise->finish();
        });
    return future;
}

// The steps run in order: decode, parse, object check, count, build. Each failing step throws, and
// the exception text becomes the logged reason.
QList<SoundBiomeItem> SoundManifestService::parseReply(const QByteArray& body, const QString& baseUrl) {
    const QString text = decodeUtf8Strictly(body);
    const Json manifest = json::parseBounded(text.toStdString());
    if (!manifest.is_object())
        throw std::runtime_error("FormatException: the manifest is not a JSON object");
    // This counts array elements before any filtering. Two arrays of 300 entries give 600, which
    // exceeds 512, so the manifest is refused even if some entries would later be skipped.
    std::size_t entries = 0;
    for (const auto& member : manifest) {
        if (member.is_array())
            entries += member.size();
    }
    if (entries > std::size_t(kMaxSounds))
        throw std::runtime_error("the manifest lists more than " + std::to_string(kMaxSounds) + " sounds");
    return parseManifestJson(manifest, baseUrl);
}

// Anything other than an object gives an empty list, and so do members whose values are not
// arrays.
QList<SoundBiomeItem> SoundManifestService::parseManifestJson(const Json& manifest, const QString& baseUrl) {
    QList<SoundBiomeItem> sounds;
    if (!manifest.is_object())
        return sounds;
    // ordered_json keeps the members in their text order, which gives the element order documented
    // in the header.
    for (const auto& [key, entries] : manifest.items()) {
        if (!entries.is_array())
            continue;
        // Each array's key picks the category of every entry in it. Unknown keys and "own" land in
        // nature.
        const SoundCategory category = soundCategory::fromId(QString::fromStdString(key));
        for (const Json& entry : entries) {
            if (!entry.is_object())
                continue;
            SoundBiomeItem::Fields fields;
            fields.id = textMember(entry, "id", QString());
            // An id with the own-sound prefix is dropped, so the catalogue can never hold an entry
            // that would be taken for one of the person's files.
            if (ownSoundId::isOwn(fields.id)) {
                qDebug().noquote() << u"[SoundManifestService] Skipping "_qs + fields.id +
                                          u": the prefix belongs to the person's own sounds"_qs;
                continue;
            }
            // A missing label uses the raw id, for example "rain-on-car-roof" as it stands, unlike
            // labelForId in the built-in manifest.
            fields.label = textMember(entry, "label", fields.id);
            fields.category = category;
            fields.file = textMember(entry, "file", QString());
            // Any file starting with "http", "https" included, is taken as a complete URL. Any
            // other file gets the base URL and a slash in front, and an empty file gives just the
            // base URL and the slash.
            fields.url = fields.file.startsWith(u"http") ? fields.file : baseUrl + u'/' + fields.file;
            fields.size = sizeMember(entry);
            fields.format = textMember(entry, "format", u"hls"_qs);
            fields.icon = getIconForSound(fields.id, category);
            fields.description = getDescriptionForSound(fields.id, fields.label);
            // These three ids start as audible layers with their own volumes. Every other sound
            // starts off at 0.5.
            fields.isActive =
                fields.id == u"campfire" || fields.id == u"rain-on-window" || fields.id == u"birds";
            fields.volume = fields.id == u"campfire"         ? 0.65
                            : fields.id == u"rain-on-window" ? 0.7
                            : fields.id == u"birds"          ? 0.4
                                                             : 0.5;
            // The default place depends on the category first and the id second, so the same id
            // under another category key lands elsewhere.
            fields.position = defaultPositionForSound(fields.id, category);
            sounds.append(SoundBiomeItem(std::move(fields)));
        }
    }
    return sounds;
}

// A known id keeps its own icon. Any other id gets its category's icon.
int SoundManifestService::getIconForSound(const QString& id, SoundCategory category) {
    const KnownSound* sound = findKnownSound(id);
    return sound ? sound->icon : soundCategory::icon(category);
}

// An unknown id with the label "Thunder" gets the description "Thunder ambient soundscape".
QString SoundManifestService::getDescriptionForSound(const QString& id, const QString& label) {
    const KnownSound* sound = findKnownSound(id);
    return sound ? QString::fromUtf8(sound->description) : label + u" ambient soundscape"_qs;
}

// Each category has named places for a few ids and one shared place for the rest of its sounds.
QPointF SoundManifestService::defaultPositionForSound(const QString& id, SoundCategory category) {
    switch (category) {
    case SoundCategory::animals:
        return id == u"birds"      ? QPointF(-0.4, -0.5)
               : id == u"crickets" ? QPointF(-0.7, 0.5)
                                   : QPointF(-0.5, -0.3);
    case SoundCategory::nature:
        return id == u"campfire"       ? QPointF(0.35, -0.4)
               : id == u"howling-wind" ? QPointF(-0.6, 0.3)
               : id == u"waves"        ? QPointF(0.7, 0.2)
                                       : QPointF(0.2, -0.5);
    case SoundCategory::rain:
        return id == u"rain-on-window" ? QPointF(-0.3, 0.45)
               : id == u"thunder"      ? QPointF(0.55, 0.6)
                                       : QPointF(-0.4, 0.6);
    case SoundCategory::places:
        return id == u"cafe"      ? QPointF(-0.5, -0.2)
               : id == u"library" ? QPointF(-0.2, -0.6)
                                  : QPointF(0.4, -0.3);
    case SoundCategory::transport:
        return id == u"train" || id == u"inside-a-train" ? QPointF(0.6, -0.3) : QPointF(-0.6, -0.4);
    case SoundCategory::urban:
        return {0.5, 0.3};
    case SoundCategory::things:
        return id == u"keyboard" ? QPointF(-0.35, 0.2)
               : id == u"clock"  ? QPointF(0.4, 0.3)
                                 : QPointF(0.3, 0.4);
    case SoundCategory::noise:
        return id == u"brown-noise"  ? QPointF(-0.7, 0.0)
               : id == u"pink-noise" ? QPointF(0.7, -0.6)
                                     : QPointF(0.6, 0.0);
    case SoundCategory::binaural:
        return id == u"binaural-alpha"   ? QPointF(0.0, -0.7)
               : id == u"binaural-delta" ? QPointF(0.0, 0.7)
                                         : QPointF(0.0, -0.4);
    case SoundCategory::own:
        return {0.0, 0.5};
    }
    // Reached only for a value outside the enumeration, which lands at (0, 0).
    return {};
}

// The members are keyed by each sound's category text and appear in the order their first sound
// appears in knownSounds. A sound with category "rain" and id "thunder" gets the file
// "sounds/rain/thunder/playlist.m3u8".
Json SoundManifestService::builtInManifest() {
    Json manifest = Json::object();
    for (const KnownSound& sound : knownSounds()) {
        const QString id = QString::fromUtf8(sound.id);
        const std::string file = "sounds/" + std::string(sound.category) + '/' + sound.id + "/playlist.m3u8";
        Json entry = {
            {"id", sound.id}, {"label", labelForId(id).toStdString()}, {"file", file}, {"format", "hls"}};
        // A size of zero or less is left out, so sizeMember later gives none for it.
        if (sound.size > 0)
            entry["size"] = sound.size;
        manifest[sound.category].push_back(std::move(entry));
    }
    return manifest;
}

// Being static, this uses the configured content-delivery base URL, not the base URL a service
// instance was given.
QList<SoundBiomeItem> SoundManifestService::defaultBiomes() {
    return parseManifestJson(builtInManifest(), QString::fromUtf8(config::kCdnBaseUrl));
}

} // namespace tavrin
