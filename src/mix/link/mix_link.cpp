/*
 * Turns a mix and its name into a short link and back. encode writes the master volume, the name
 * and one line per layer as text, base64url-encodes it and puts the scheme and version in front.
 * decode undoes each step in reverse order and refuses the link, with a reason, at the first step
 * that fails. Every number leaves through thousandths and comes back through fromThousandths, so
 * values are rounded to three decimals and held to their ranges when read. The catalogue check
 * passed to decode decides which layers survive.
 */
#include "mix/link/mix_link.h"

#include <QByteArray>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

// Values travel as whole thousandths: 0.75 is written as 750.
constexpr double kScale = 1000.0;
constexpr QChar kLineBreak = u'\n';
constexpr QChar kFieldBreak = u',';
constexpr QChar kMuted = u'm';
constexpr QChar kSolo = u's';
constexpr QChar kSometimes = u'p';

QString thousandths(double value) {
    // Rounds to the nearest thousandth, so 0.1234 becomes "123" and reads back as 0.123.
    return QString::number(std::lround(value * kScale));
}

// The field in thousandths, held to low..high; one that is missing or not a number gives the fallback.
double fromThousandths(QStringView field, double fallback, double low, double high) {
    bool ok = false;
    const double value = field.toDouble(&ok);
    // A NaN would pass through std::clamp unchanged, so it takes the fallback like a field that is
    // not a number.
    if (!ok || std::isnan(value))
        return fallback;
    // A value outside the range is held to it, not refused: "1500" with a 0..1 range reads as 1.0,
    // and "-250" reads as 0.0.
    return std::clamp(value / kScale, low, high);
}

// One line of text: control characters (a line break would end it) become spaces.
QString plainName(QStringView name) {
    // The name is cut to kMaxNameLength before cleaning, so a name made only of control characters
    // ends up empty after the trim.
    QString plain = name.left(MixLink::kMaxNameLength).toString();
    for (QChar& c : plain) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return plain.trimmed();
}

QString layerLine(const LayerState& layer) {
    QString flags;
    if (layer.isMuted)
        flags += kMuted;
    if (layer.isSolo)
        flags += kSolo;
    if (layer.presence.sometimes)
        flags += kSometimes;
    // Flags hold each letter at most once, in mute, solo, "Sometimes" order; a layer with no flag
    // leaves an empty field, as in "id,500,0,0,,350".
    return layer.id + kFieldBreak + thousandths(layer.volume) + kFieldBreak +
           thousandths(layer.position.x()) + kFieldBreak + thousandths(layer.position.y()) + kFieldBreak +
           flags + kFieldBreak + thousandths(layer.presence.frequency);
}

// A layer line: id, volume, x, y, flags, frequency; all but the id and the volume may be left out.
std::optional<LayerState> readLayer(QStringView line) {
    const QList<QStringView> fields = line.split(kFieldBreak);
    // Fewer than two fields or an empty id makes the whole line unreadable, and decode counts it
    // as skipped.
    if (fields.size() < 2 || fields[0].isEmpty())
        return std::nullopt;
    // Fields past the end read as empty, which fromThousandths turns into the fallback: "id,500"
    // gives volume 0.5, the centre position, no flags and the default frequency.
    const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields[i] : QStringView(); };
    const QStringView flags = field(4);
    LayerState layer;
    layer.id = fields[0].toString();
    layer.volume = fromThousandths(fields[1], layer.volume, 0.0, 1.0);
    layer.position =
        QPointF(fromThousandths(field(2), 0.0, -1.0, 1.0), fromThousandths(field(3), 0.0, -1.0, 1.0));
    // Flags are found by letter anywhere in the field, so their order and any other letters do not
    // matter.
    layer.isMuted = flags.contains(kMuted);
    layer.isSolo = flags.contains(kSolo);
    layer.presence = {.sometimes = flags.contains(kSometimes),
                      .frequency = fromThousandths(field(5), Presence::kDefaultFrequency, 0.0, 1.0)};
    return layer;
}

// A refusal carries no mix and no skipped count.
MixLink::Decoded refused(MixLink::Refusal refusal) {
    MixLink::Decoded decoded;
    decoded.refusal = refusal;
    return decoded;
}

QString prefix() {
    // The prefix is the scheme, a colon, the version and a slash, e.g. "tavrin:1/".
    return MixLink::kScheme + u':' + QString::number(MixLink::kVersion) + u'/';
}

} // namespace

bool MixLink::hasScheme(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // The size test keeps the colon's index inside the text; the scheme matches in any case, but
    // the colon must follow it at once.
    return trimmed.size() > kScheme.size() && trimmed.startsWith(kScheme, Qt::CaseInsensitive) &&
           trimmed[kScheme.size()] == u':';
}

std::optional<QString> MixLink::encode(const SharedMix& shared) {
    // A mix without layers gets no link; decode would refuse it as having no sounds.
    if (shared.mix.layers.isEmpty())
        return std::nullopt;
    QString text = thousandths(shared.mix.masterVolume) + kLineBreak + plainName(shared.name);
    for (const LayerState& layer : shared.mix.layers)
        text += kLineBreak + layerLine(layer);
    const QByteArray payload =
        text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QString link = prefix() + QString::fromLatin1(payload);
    // Every character of the prefix and of base64url is Latin-1, so the length in characters
    // equals the length in bytes.
    if (link.size() > kMaxLinkBytes)
        return std::nullopt;
    return link;
}

MixLink::Decoded MixLink::decode(QStringView link, const SoundCheck& isKnownSound) {
    // Before anything looks at the text: a link longer than any this program writes is not read at all.
    if (link.size() > kMaxLinkBytes)
        return refused(Refusal::tooLong);
    if (!hasScheme(link))
        return refused(Refusal::notALink);
    // hasScheme tested the trimmed text, so the same trimmed view is cut here, just past the
    // colon.
    QStringView rest = link.trimmed().mid(kScheme.size() + 1);
    if (rest.startsWith(u"//"))
        rest = rest.mid(2); // as some desktops hand a link on
    const qsizetype slash = rest.indexOf(u'/');
    bool isNumber = false;
    const int version = rest.left(slash).toInt(&isNumber);
    // A missing slash or a version that is not a number counts as damage, not as a newer format.
    if (slash < 0 || !isNumber)
        return refused(Refusal::damaged);
    // Only a higher version is reported as newer; any other version that differs from kVersion is
    // read as damaged.
    if (version > kVersion)
        return refused(Refusal::newerVersion);
    if (version != kVersion)
        return refused(Refusal::damaged);

    // Any character outside the base64url alphabet aborts the decoding instead of being skipped.
    const auto bytes = QByteArray::fromBase64Encoding(rest.mid(slash + 1).toLatin1(),
                                                      QByteArray::Base64UrlEncoding |
                                                          QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return refused(Refusal::damaged);
    // Stateless: the whole text is decoded in one call, and any invalid UTF-8 sequence sets the
    // error checked below.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(*bytes);
    if (utf8.hasError())
        return refused(Refusal::damaged);
    const QList<QStringView> lines = QStringView(text).split(kLineBreak);
    // The master and name lines are required; a link with those two lines and no layer reaches the
    // loop and ends as noSounds.
    if (lines.size() < 2)
        return refused(Refusal::damaged);

    Decoded decoded;
    SharedMix shared;
    shared.mix.masterVolume = fromThousandths(lines[0], shared.mix.masterVolume, 0.0, 1.0);
    shared.name = plainName(lines[1]);
    // taken holds the ids already kept, so a later layer of the same sound is dropped without
    // adding to skippedSounds.
    QSet<QString> taken;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        std::optional<LayerState> layer = readLayer(lines[i]);
        if (layer && taken.contains(layer->id))
            continue; // the first of a sound's layers counts
        if (!layer || !isKnownSound(layer->id)) {
            // Unreadable lines and unknown sounds both count here, so the caller can say how many
            // were left out.
            ++decoded.skippedSounds;
            continue;
        }
        taken.insert(layer->id);
        shared.mix.layers.append(*std::move(layer));
    }
    if (shared.mix.layers.isEmpty()) {
        // The skipped count stays with the refusal, so a link whose every sound is unknown still
        // reports how many there were.
        decoded.refusal = Refusal::noSounds;
        return decoded;
    }
    decoded.mix = std::move(shared);
    return decoded;
}

} // namespace tavrin
