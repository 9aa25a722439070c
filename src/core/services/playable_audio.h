#pragma once

#include <QByteArray>
#include <QString>

// Whether downloaded bytes are a sound worth keeping. A login page, an error page or a stream without audio
// answered with status 200 must not become a cache file, or the sound stays silent for good.
namespace tavrin::playable_audio {

// Why the bytes would not play as an ADTS AAC stream: frame headers that do not follow one another from
// the first byte to the last, or first frames that do not decode. Empty when they would play.
QString problemWithAdts(const QByteArray& bytes);

// The same for a raw MPEG transport stream: whole 188-byte packets, each starting with its sync byte,
// whose audio decodes.
QString problemWithTransportStream(const QByteArray& bytes);

// The same for a cache file, which holds either of the two; files larger than `maxBytes` never came from
// a download. Reads and decodes: call it off the user-interface thread.
QString problemWithFile(const QString& path, qint64 maxBytes);

// How long an ADTS stream plays, from its frame headers alone; 0 when its frames do not follow one another.
double adtsSeconds(const QByteArray& bytes);

} // namespace tavrin::playable_audio
