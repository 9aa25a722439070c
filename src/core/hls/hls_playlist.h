#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::hls {

// The segment names of a media playlist, in order: every line trimmed, blank lines and tags or comments
// ("#...") dropped. Works for LF and CR-LF line ends alike.
QStringList segmentNames(const QString& playlist);

// True for text that names exactly one entry of a directory, both as a file name and as a URL path
// segment: not empty, not "." or "..", and free of '/', '\\' and NUL.
bool isSafePathSegment(const QString& name);

// True when a segment line, appended to the sound's directory URL, cannot leave that directory: none of
// its path segments, once percent-decoded, is a dot segment or hides a separator or NUL. Subfolders and
// query strings are fine.
bool isSegmentInsideDirectory(const QString& segmentLine);

} // namespace tavrin::hls
