#pragma once

#include "adts_frames.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct AVBufferRef;
struct AVCodec;
struct AVCodecContext;
struct AVCodecParameters;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwrContext;

namespace tavrin {

struct CodecLibrary;

// Demuxes and decodes one audio stream to interleaved float stereo at the stream's own rate.
// The container is found from the content (kAudioContainers), never from a file name.
// A lossy codec's priming samples are skipped, so the first frame read is the first frame of sound.
class MediaDecoder {
public:
    static std::unique_ptr<MediaDecoder> openFile(const QString& path, QString* error);
    static std::unique_ptr<MediaDecoder> openBytes(const QByteArray& bytes, QString* error);
    // Loads the codec libraries now (once), so that the first sound need not. A failure is logged, and
    // every open then fails with its reason.
    static void loadCodecs();
    ~MediaDecoder();

    int sampleRate() const { return m_sampleRate; }
    // The codec pads its last frame and the container does not say by how much: the end has to be found.
    bool padsEnd() const { return m_padsEnd; }

    // Frames read() gives from the start to the end of the stream, counted from the ADTS frame index
    // before decoding; -1 for other containers, whose length is known once decoded.
    std::int64_t length() const { return m_length; }

    // Up to maxFrames frames; 0 at the end of the stream.
    int read(float* out, int maxFrames);
    // Back to the start: ADTS starts again from its first frame in memory with the codec flushed, other
    // containers are opened again. False when the input can no longer be opened.
    bool rewind();

private:
    // An in-memory input read through libavformat's custom I/O.
    struct MemoryInput {
        QByteArray bytes;
        qint64 position = 0;
    };

    MediaDecoder() = default;
    bool open(QString* error);
    void close();
    void closeFormat();
    // ADTS is read frame by frame from the bytes themselves: libavformat would allocate, grow and copy
    // every packet. False when the file cannot be mapped (libavformat then reads it).
    bool readAdtsDirectly();
    // A fresh codec for the stream's parameters (the one open is freed); negative on failure.
    int openCodec();
    // The state of a decoder just opened, before its first packet.
    void restartDecoding();
    // Drops the mapped file's pages from the process (not from the page cache): read again, they come back.
    void forgetMappedPages();
    // The next packet of the stream into m_packet; negative at the end.
    int readPacket();
    bool decodeMore();
    // Points the pending samples at the decoded frame (or at its conversion).
    void convert(AVFrame* frame);
    void setPending(int frames);
    // Writes the next `frames` pending frames to out as interleaved stereo.
    void interleave(float* out, int frames) const;

    const CodecLibrary* m_av = nullptr;
    QString m_path;
    std::unique_ptr<MemoryInput> m_memory;
    QFile m_file;
    std::optional<AdtsFrames> m_adts;
    // The file's bytes when they are mapped.
    const uchar* m_mapped = nullptr;

    AVFormatContext* m_format = nullptr;
    AVIOContext* m_io = nullptr;
    const AVCodec* m_decoderKind = nullptr;
    AVCodecParameters* m_parameters = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = nullptr;
    // Holds one ADTS frame at a time for the codec, reused once the codec has let go of it.
    AVBufferRef* m_packetBuffer = nullptr;
    AVFrame* m_frame = nullptr;
    SwrContext* m_swr = nullptr;
    int m_stream = -1;
    int m_sampleRate = 0;
    int m_inputChannels = 0;
    bool m_padsEnd = false;
    bool m_draining = false;
    bool m_ended = false;
    int m_priming = 0;
    int m_skip = 0;
    std::int64_t m_length = -1;

    // Frames decoded but not yet read: channel samples `m_stride` floats apart, in m_frame itself or,
    // for formats that need converting, in m_converted.
    std::vector<float> m_converted;
    const float* m_left = nullptr;
    const float* m_right = nullptr;
    int m_stride = 1;
    int m_pendingFrames = 0;
    int m_pendingOffset = 0;
};

} // namespace tavrin
