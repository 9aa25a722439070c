#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::hls {

// Part of a resource, as an #EXT-X-BYTERANGE tag gives it: `length` bytes from byte `offset`.
struct ByteRange {
    qint64 offset = 0;
    qint64 length = 0;
};

struct MediaSegment {
    QString uri;
    // From its #EXTINF tag; none when the playlist gives no usable one.
    std::optional<double> seconds;
    // Only this part of the resource is the segment; none: the whole resource.
    std::optional<ByteRange> byteRange;
};

struct MediaPlaylist {
    QList<MediaSegment> segments;
    // Why the playlist cannot be read as a whole; empty when it can. A segment whose bytes cannot be placed
    // makes every later one doubtful, so the whole playlist counts as unreadable.
    QString error;

    QStringList uris() const;
    // The sum of the segments' durations; none when any segment lacks one.
    std::optional<double> totalSeconds() const;
};

// The segments of a media playlist, in order: every line trimmed, blank lines dropped, tags read where they
// matter (#EXTINF, #EXT-X-BYTERANGE) and every other tag or comment ("#...") skipped. Works for LF and CR-LF
// line ends alike.
MediaPlaylist parseMediaPlaylist(const QString& playlist);

// True for text that names exactly one entry of a directory, both as a file name and as a URL path
// segment: not empty, not "." or "..", and free of '/', '\\' and NUL.
bool isSafePathSegment(const QString& name);

// True when a segment line, appended to the sound's directory URL, cannot leave that directory: none of
// its path segments, once percent-decoded, is a dot segment or hides a separator or NUL. Subfolders and
// query strings are fine.
bool isSegmentInsideDirectory(const QString& segmentLine);

} // namespace tavrin::hls
