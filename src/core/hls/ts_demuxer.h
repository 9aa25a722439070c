#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin {

// Pulls the payload of one elementary stream (the AAC audio, as ADTS frames) out of an MPEG transport
// stream. Deliberately minimal: packets sit at every multiple of 188 bytes, nothing resynchronises, and any
// read past the end of the data abandons the whole extraction.
class TsDemuxer {
public:
    static constexpr int kPacketSize = 188;
    static constexpr int kDefaultAudioPid = 0x100;
    // The PAT and PMT are looked for only within the first 50 packet positions.
    static constexpr int kTableSearchLimit = 9400;

    // The audio payload in packet order, or empty bytes when the stream holds none or the extraction failed.
    QByteArray extractElementaryAac(const QByteArray& data);

    // What the last extraction settled on: the PID whose payload it kept, and why it gave up (empty when it
    // did not).
    int audioPid() const { return m_audioPid; }
    QString errorString() const { return m_error; }

private:
    int findAudioPid(const QByteArray& data);
    bool collectPayload(const QByteArray& data, int audioPid, QByteArray& out);

    int m_audioPid = kDefaultAudioPid;
    QString m_error;
};

} // namespace tavrin
