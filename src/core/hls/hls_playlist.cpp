/*
 * Reads an HLS media playlist line by line into segments. The latest #EXTINF and #EXT-X-BYTERANGE
 * values are held until the next URI line takes them, and then both are reset. A byte range
 * without an offset continues from the previous segment's range of the same resource. A range that
 * cannot be placed stops the parse and records the reason in the result's error, keeping the
 * segments read before it. Separate checks decide whether a segment name or line stays inside the
 * sound's directory.
 */
#include "core/hls/hls_playlist.h"

#include <QUrl>

#include <cmath>
#include <limits>

namespace tavrin::hls {

namespace {

const QStringView kDurationTag = u"#EXTINF:";
const QStringView kByteRangeTag = u"#EXT-X-BYTERANGE:";

// "<seconds>[,<title>]"; none unless a finite, non-negative number.
std::optional<double> parseSeconds(QStringView value) {
    bool ok = false;
    // Any title after the comma is ignored, so "10.5,Intro" gives 10.5 seconds.
    const double seconds = value.left(value.indexOf(u',')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

// A count of bytes: plain decimal digits only.
std::optional<qint64> parseCount(QStringView text) {
    bool ok = false;
    const qint64 count = text.toLongLong(&ok);
    // The first-character check turns away text such as "-5" that toLongLong would accept as a
    // number.
    if (!ok || text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    return count;
}

// "<length>[@<offset>]". Without an offset the range follows the previous segment's, which must be a range
// of the same resource. Empty, with `error` set, when it cannot be placed.
std::optional<ByteRange> parseByteRange(QStringView value, const QString& uri, const MediaSegment* previous,
                                        QString* error) {
    const qsizetype at = value.indexOf(u'@');
    // The length comes from the text before '@', and the offset from the text after it.
    const std::optional<qint64> length = parseCount(at < 0 ? value : value.first(at));
    std::optional<qint64> offset;
    if (at >= 0)
        offset = parseCount(value.sliced(at + 1));
    else if (previous && previous->uri == uri && previous->byteRange)
        offset = previous->byteRange->offset + previous->byteRange->length;
    // A zero length is rejected. So is an '@' followed by anything other than digits.
    if (!length || *length == 0 || (at >= 0 && !offset)) {
        *error = u"malformed byte range \"%1\""_qs.arg(value);
        return std::nullopt;
    }
    if (!offset) {
        *error = u"byte range of %1 without an offset, after no range of it"_qs.arg(uri);
        return std::nullopt;
    }
    // Rejects the range when offset plus length would overflow qint64.
    if (*offset > std::numeric_limits<qint64>::max() - *length) {
        *error = u"byte range \"%1\" beyond any file"_qs.arg(value);
        return std::nullopt;
    }
    return ByteRange{*offset, *length};
}

} // namespace

QStringList MediaPlaylist::uris() const {
    QStringList names;
    names.reserve(segments.size());
    for (const MediaSegment& segment : segments)
        names.append(segment.uri);
    return names;
}

std::optional<double> MediaPlaylist::totalSeconds() const {
    // With no segments, the total is 0, not none.
    double total = 0;
    for (const MediaSegment& segment : segments) {
        if (!segment.seconds)
            return std::nullopt;
        total += *segment.seconds;
    }
    return total;
}

MediaPlaylist parseMediaPlaylist(const QString& playlist) {
    MediaPlaylist result;
    std::optional<double> seconds;
    QStringView byteRange; // null until a tag gives one
    for (QStringView line : QStringView(playlist).split(u'\n')) {
        line = line.trimmed();
        // A tag only affects the next URI line. A repeated tag before that line replaces the
        // earlier value.
        if (line.startsWith(kDurationTag)) {
            seconds = parseSeconds(line.sliced(kDurationTag.size()));
        } else if (line.startsWith(kByteRangeTag)) {
            byteRange = line.sliced(kByteRangeTag.size()).trimmed();
        } else if (!line.isEmpty() && !line.startsWith(u'#')) {
            MediaSegment segment{line.toString(), seconds, std::nullopt};
            if (!byteRange.isNull()) {
                // Only the immediately preceding segment can supply an offset, even if an earlier
                // segment used the same URI.
                const MediaSegment* previous = result.segments.isEmpty() ? nullptr : &result.segments.last();
                segment.byteRange = parseByteRange(byteRange, segment.uri, previous, &result.error);
                // Stops at the first unplaceable range. The segments already appended stay in the
                // result next to the error.
                if (!segment.byteRange)
                    return result;
            }
            result.segments.append(std::move(segment));
            // Clearing both values means a tag never carries over to a later segment.
            seconds.reset();
            byteRange = {};
        }
    }
    return result;
}

bool isSafePathSegment(const QString& name) {
    return !name.isEmpty() && name != u"."_qs && name != u".."_qs && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(u'\0'));
}

bool isSegmentInsideDirectory(const QString& segmentLine) {
    // Only the path counts; a query or fragment never moves the request elsewhere.
    QStringView path = segmentLine;
    // Cuts the line at the first '?' and then at the first '#', so "a.ts?x=../b" is judged only as
    // "a.ts".
    for (QChar delimiter : {u'?', u'#'}) {
        const qsizetype end = path.indexOf(delimiter);
        if (end >= 0)
            path = path.first(end);
    }
    for (QStringView piece : path.split(u'/')) {
        // Servers decode "%2e%2e" and "%2f" before they resolve the path, so judge the decoded form.
        const QString decoded = QUrl::fromPercentEncoding(piece.toUtf8());
        // Empty pieces, such as the one between the slashes in "a//b", are not rejected.
        if (!decoded.isEmpty() && !isSafePathSegment(decoded))
            return false;
    }
    return true;
}

} // namespace tavrin::hls
