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

} // namespace

QByteArray TsDemuxer::extractElementaryAac(const QByteArray& data) {
    m_audioPid = kDefaultAudioPid;
    m_error.clear();
    try {
        m_audioPid = findAudioPid(data);
        QByteArray out;
        if (collectPayload(data, m_audioPid, out))
            return out;
    } catch (const ReadPastEnd& error) {
        m_error = error.message;
    }
    return {};
}

int TsDemuxer::findAudioPid(const QByteArray& data) {
    const ByteView bytes(data);
    int pmtPid = -1;
    for (qsizetype p = 0; p < bytes.size() && p < kTableSearchLimit; p += kPacketSize) {
        if (bytes.at(p) != kSyncByte || !unitStartAt(bytes, p))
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

bool TsDemuxer::collectPayload(const QByteArray& data, int audioPid, QByteArray& out) {
    const ByteView bytes(data);
    // Payload never exceeds the input, so one allocation up front is enough.
    out.resize(data.size());
    char* write = out.data();
    for (qsizetype p = 0; p < bytes.size(); p += kPacketSize) {
        if (bytes.at(p) != kSyncByte || pidAt(bytes, p) != audioPid)
            continue;
        qsizetype start = payloadStartAt(bytes, p);
        if (start < 0)
            continue;
        const qsizetype end = p + kPacketSize;
        if (end > bytes.size()) {
            m_error =
                u"packet at offset %1 runs past the end of the data (%2 bytes)"_qs.arg(p).arg(bytes.size());
            out.clear();
            return false;
        }
        if (unitStartAt(bytes, p)) {
            // A PES packet begins here: keep only what follows its header.
            const uchar* payload = bytes.data() + start;
            const qsizetype length = end - start;
            if (length < 9 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1)
                continue;
            const qsizetype headerLength = 9 + payload[8];
            if (headerLength >= length)
                continue;
            start += headerLength;
        }
        std::memcpy(write, bytes.data() + start, end - start);
        write += end - start;
    }
    out.truncate(write - out.constData());
    return true;
}

} // namespace tavrin
