#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin {

// Pulls the payload of one elementary stream (the AAC audio, as ADTS frames) out of an MPEG transport
// stream. Deliberately minimal, but it survives lost bytes (a segment that arrived a few bytes short): a
// packet counts only where the next one starts right after it, the scan picks the stream up again at the
// next sync byte that repeats at packet spacing, and the PES packet the loss cut into is left out whole, so
// what comes out is still a chain of whole frames.
class TsDemuxer {
public:
    static constexpr int kPacketSize = 188;
    static constexpr int kDefaultAudioPid = 0x100;
    // The PAT and PMT are looked for only within the first 50 packets.
    static constexpr int kTableSearchLimit = 9400;

    // The audio payload in packet order, or empty bytes when the stream holds none or the extraction failed.
    QByteArray extractElementaryAac(const QByteArray& data);

    // What the last extraction settled on: the PID whose payload it kept, why it gave up (empty when it
    // did not), and at how many places bytes were missing (the stream was picked up again after each).
    int audioPid() const { return m_audioPid; }
    QString errorString() const { return m_error; }
    int damagedSpots() const { return m_damagedSpots; }

private:
    int findAudioPid(const QByteArray& data);
    void collectPayload(const QByteArray& data, int audioPid, QByteArray& out);
    // The first whole packet at or after `from`: `from` itself unless bytes are missing there (counted as
    // one damaged spot); -1 when none is left.
    qsizetype nextPacket(const QByteArray& data, qsizetype from);

    int m_audioPid = kDefaultAudioPid;
    QString m_error;
    int m_damagedSpots = 0;
};

} // namespace tavrin
