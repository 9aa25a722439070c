#include "core/hls/ts_demuxer.h"

#include <cstring>

namespace tavrin {
namespace {

constexpr uchar kSyncByte = 0x47;

struct ReadPastEnd {
    QString message;
};

// Byte access that refuses to read beyond the data, so a truncated stream ends the extraction cleanly.
class ByteView {
public:
    explicit ByteView(const QByteArray& data)
        : m_bytes(reinterpret_cast<const uchar*>(data.constData()))
        , m_size(data.size()) {}

    qsizetype size() const { return m_size; }
    const uchar* data() const { return m_bytes; }

    int at(qsizetype index) const {
        if (index >= m_size)
            throw ReadPastEnd{
                u"read at offset %1 past the end of the data (%2 bytes)"_qs.arg(index).arg(m_size)};
        return m_bytes[index];
    }

private:
    const uchar* m_bytes;
    qsizetype m_size;
};

int pidAt(const ByteView& bytes, qsizetype packet) {
    return ((bytes.at(packet + 1) & 0x1F) << 8) | bytes.at(packet + 2);
}

bool unitStartAt(const ByteView& bytes, qsizetype packet) {
    return (bytes.at(packet + 1) & 0x40) != 0;
}

// Where the packet's payload begins, or -1 when it carries none (adaptation field only, or a field that fills
// the whole packet).
qsizetype payloadStartAt(const ByteView& bytes, qsizetype packet) {
    const int control = (bytes.at(packet + 3) >> 4) & 3;
    if (control == 2)
        return -1;
    const qsizetype start = control == 3 ? packet + 5 + bytes.at(packet + 4) : packet + 4;
    return start >= packet + TsDemuxer::kPacketSize ? -1 : start;
}

// The start of a PSI section: the payload's pointer field says how many filler bytes precede it.
qsizetype sectionStartAt(const ByteView& bytes, qsizetype payloadStart) {
    return payloadStart + 1 + bytes.at(payloadStart);
}

bool syncAt(const ByteView& bytes, qsizetype offset) {
    return bytes.data()[offset] == kSyncByte;
}

// A whole packet starts here: its sync byte, and the next packet's right after it, or the end of the data.
bool packetAt(const ByteView& bytes, qsizetype offset) {
    const qsizetype next = offset + TsDemuxer::kPacketSize;
    return syncAt(bytes, offset) && (next == bytes.size() || (next < bytes.size() && syncAt(bytes, next)));
}

// Where the stream picks up again after lost bytes: a sync byte that repeats at packet spacing, twice where
// the data goes on that far, so a stray 0x47 inside a payload is not taken for one.
bool resumesAt(const ByteView& bytes, qsizetype offset) {
    const qsizetype afterNext = offset + 2 * TsDemuxer::kPacketSize;
    return packetAt(bytes, offset) && (afterNext >= bytes.size() || syncAt(bytes, afterNext));
}

} // namespace

qsizetype TsDemuxer::nextPacket(const QByteArray& data, qsizetype from) {
    const ByteView bytes(data);
    if (from >= bytes.size())
        return -1;
    if (packetAt(bytes, from))
        return from;
    ++m_damagedSpots;
    for (qsizetype offset = from + 1; offset < bytes.size(); ++offset) {
        if (resumesAt(bytes, offset))
            return offset;
    }
    return -1;
}

QByteArray TsDemuxer::extractElementaryAac(const QByteArray& data) {
    m_audioPid = kDefaultAudioPid;
    m_error.clear();
    m_damagedSpots = 0;
    try {
        m_audioPid = findAudioPid(data);
        // The table search may have met the same damage the payload scan will count.
        m_damagedSpots = 0;
        QByteArray out;
        collectPayload(data, m_audioPid, out);
        return out;
    } catch (const ReadPastEnd& error) {
        m_error = error.message;
    }
    return {};
}

int TsDemuxer::findAudioPid(const QByteArray& data) {
    const ByteView bytes(data);
    int pmtPid = -1;
    for (qsizetype p = nextPacket(data, 0); p >= 0 && p < kTableSearchLimit;
         p = nextPacket(data, p + kPacketSize)) {
        if (!unitStartAt(bytes, p))
            continue;
        const int pid = pidAt(bytes, p);
        if (pid != 0 && pid != pmtPid)
            continue;
        const qsizetype payload = payloadStartAt(bytes, p);
        if (payload < 0)
            continue;
        const qsizetype packetEnd = p + kPacketSize;
        const qsizetype section = sectionStartAt(bytes, payload);
        if (pid == 0) {
            // The PAT: take the first program's PMT.
            if (section + 11 < packetEnd)
                pmtPid = ((bytes.at(section + 10) & 0x1F) << 8) | bytes.at(section + 11);
            continue;
        }
        // The PMT: the first elementary stream it lists is the one kept.
        const int programInfoLength = ((bytes.at(section + 10) & 0x0F) << 8) | bytes.at(section + 11);
        const qsizetype entry = section + 12 + programInfoLength;
        if (entry + 2 < packetEnd)
            return ((bytes.at(entry + 1) & 0x1F) << 8) | bytes.at(entry + 2);
    }
    return kDefaultAudioPid;
}

void TsDemuxer::collectPayload(const QByteArray& data, int audioPid, QByteArray& out) {
    const ByteView bytes(data);
    // Payload never exceeds the input, so one allocation up front is enough.
    out.resize(data.size());
    char* write = out.data();
    // The PES packet being collected: where it began in `out`, and how many bytes its header announces (-1
    // when it does not say). One that lost bytes would leave a frame cut short, which spoils the stream for
    // the decoder: it is left out, up to the next PES packet.
    char* pesBegin = write;
    qsizetype pesLength = -1;
    bool skippingToPes = false;
    const auto dropUnfinishedPes = [&] {
        if (pesLength < 0 || write - pesBegin != pesLength)
            write = pesBegin;
        pesBegin = write;
        pesLength = -1;
    };
    qsizetype expected = 0; // where the next packet should start
    for (qsizetype p = nextPacket(data, 0); p >= 0;
         expected = p + kPacketSize, p = nextPacket(data, expected)) {
        if (p != expected) {
            dropUnfinishedPes();
            skippingToPes = true;
        }
        if (pidAt(bytes, p) != audioPid)
            continue;
        qsizetype start = payloadStartAt(bytes, p);
        if (start < 0)
            continue;
        const qsizetype end = p + kPacketSize;
        if (unitStartAt(bytes, p)) {
            if (pesLength >= 0)
                dropUnfinishedPes();
            pesBegin = write;
            pesLength = -1;
            skippingToPes = false;
            // A PES packet begins here: keep only what follows its header.
            const uchar* payload = bytes.data() + start;
            const qsizetype length = end - start;
            if (length < 9 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1)
                continue;
            const qsizetype headerLength = 9 + payload[8];
            if (headerLength >= length)
                continue;
            // The length field counts what follows it: six bytes of the header come before its end.
            if (const qsizetype announced = (payload[4] << 8) | payload[5]; announced > 0)
                pesLength = announced + 6 - headerLength;
            start += headerLength;
        } else if (skippingToPes) {
            continue;
        }
        std::memcpy(write, bytes.data() + start, end - start);
        write += end - start;
    }
    // Bytes missing at the very end leave the last PES packet unfinished too.
    if (expected != bytes.size() || pesLength >= 0)
        dropUnfinishedPes();
    out.truncate(write - out.constData());
}

} // namespace tavrin
