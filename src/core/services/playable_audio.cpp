#include "core/services/playable_audio.h"

#include "core/audio/media_decoder.h"

#include <QFile>

#include <array>

namespace tavrin::playable_audio {
namespace {

constexpr qsizetype kAdtsHeaderSize = 7;
constexpr qsizetype kAdtsHeaderWithCrcSize = 9;
constexpr qsizetype kPacketSize = 188;
constexpr char kSyncByte = 0x47;
constexpr int kSamplesPerBlock = 1024;
// The sampling frequencies an ADTS header can name, by index; the rest are reserved.
constexpr std::array<int, 13> kSampleRates{96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                           22050, 16000, 12000, 11025, 8000,  7350};

// Opening decodes up to the first sound, so a stream whose first frames are not audio fails here.
QString problemDecoding(const QByteArray& bytes) {
    QString error;
    if (MediaDecoder::openBytes(bytes, &error))
        return {};
    return u"its first frames do not decode: "_qs + error;
}

// Follows the frame headers from the first byte to the last, adding up how long the frames play. Empty
// when they chain to the end; otherwise where they stop.
QString walkAdts(const QByteArray& bytes, double* seconds) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    *seconds = 0;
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
        const std::size_t rateIndex = (data[offset + 2] >> 2) & 0x0F;
        const int blocks = (data[offset + 6] & 0x03) + 1;
        if (rateIndex < kSampleRates.size())
            *seconds += double(blocks * kSamplesPerBlock) / kSampleRates.at(rateIndex);
        offset += length;
    } while (offset < bytes.size());
    return {};
}

} // namespace

QString problemWithAdts(const QByteArray& bytes) {
    double seconds = 0;
    if (QString problem = walkAdts(bytes, &seconds); !problem.isEmpty())
        return problem;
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

QString problemWithFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"it cannot be read: "_qs + file.errorString();
    if (file.size() > maxBytes)
        return u"it is larger than %1 bytes"_qs.arg(maxBytes);
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return u"it is larger than %1 bytes"_qs.arg(maxBytes);
    // A download keeps the transport stream itself only when nothing could be extracted from it.
    return bytes.startsWith(kSyncByte) ? problemWithTransportStream(bytes) : problemWithAdts(bytes);
}

double adtsSeconds(const QByteArray& bytes) {
    double seconds = 0;
    return walkAdts(bytes, &seconds).isEmpty() ? seconds : 0;
}

} // namespace tavrin::playable_audio
