#include "core/services/playable_audio.h"

#include "core/audio/media_decoder.h"

namespace tavrin::playable_audio {
namespace {

constexpr qsizetype kAdtsHeaderSize = 7;
constexpr qsizetype kAdtsHeaderWithCrcSize = 9;
constexpr qsizetype kPacketSize = 188;
constexpr char kSyncByte = 0x47;

// Opening decodes up to the first sound, so a stream whose first frames are not audio fails here.
QString problemDecoding(const QByteArray& bytes) {
    QString error;
    if (MediaDecoder::openBytes(bytes, &error))
        return {};
    return u"its first frames do not decode: "_qs + error;
}

} // namespace

QString problemWithAdts(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype offset = 0;
    do {
        const qsizetype left = bytes.size() - offset;
        // Twelve sync bits, then layer 0.
        if (left < kAdtsHeaderSize || data[offset] != 0xFF || (data[offset + 1] & 0xF6) != 0xF0)
            return u"no ADTS frame header at byte %1"_qs.arg(offset);
        const bool hasCrc = (data[offset + 1] & 0x01) == 0;
        const qsizetype length =
            ((data[offset + 3] & 0x03) << 11) | (data[offset + 4] << 3) | (data[offset + 5] >> 5);
        if (length < (hasCrc ? kAdtsHeaderWithCrcSize : kAdtsHeaderSize))
            return u"no ADTS frame header at byte %1"_qs.arg(offset);
        if (length > left)
            return u"the ADTS frame at byte %1 runs past the end"_qs.arg(offset);
        offset += length;
    } while (offset < bytes.size());
    return problemDecoding(bytes);
}

QString problemWithTransportStream(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return u"no transport-stream packet at byte 0"_qs;
    for (qsizetype offset = 0; offset < bytes.size(); offset += kPacketSize) {
        if (bytes.at(offset) != kSyncByte)
            return u"no transport-stream packet at byte %1"_qs.arg(offset);
    }
    if (bytes.size() % kPacketSize != 0)
        return u"the transport stream ends inside a packet"_qs;
    return problemDecoding(bytes);
}

} // namespace tavrin::playable_audio
