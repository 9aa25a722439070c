#pragma once

#include <QString>

#include <cstdint>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace tavrin {

struct CodecLibrary;

enum class AudioFileFormat { flac, opus, wav };

// What a listener's player shows of a file: its title and who or what it is by.
struct AudioTags {
    QString title;
    QString artist;
};

// Encodes the mix's 48 kHz float stereo into a FLAC, Opus (in Ogg) or 16-bit WAV file, a block at a time,
// so that a file of any length costs the same memory. Every call returns false once a write fails (a full
// disk, say), with the reason in errorString(); the caller removes the file.
class AudioFileWriter {
public:
    AudioFileWriter() = default;
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Creates (or truncates) the file at `path` and writes its header with the tags.
    bool open(const QString& path, AudioFileFormat format, const AudioTags& tags);
    // `frames` interleaved stereo frames, held to -1..1.
    bool write(const float* interleaved, int frames);
    // Encodes what is left and completes the file; nothing can be written afterwards.
    bool finish();
    // Lets go of the file unfinished.
    void close();
    QString errorString() const { return m_error; }

    // The conversion every 16-bit output of the mix shares.
    static std::int16_t toPcm16(float sample);

private:
    bool fail(const QString& what, int code);
    // Encodes the buffered samples in whole codec frames (with `flush`, the remainder too).
    bool encodeBuffered(bool flush);
    bool encodeFrame(const std::int16_t* samples, int frames);
    bool drainPackets();

    const CodecLibrary* m_av = nullptr;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    bool m_headerWritten = false;
    // Samples waiting for a whole codec frame; never more than one frame and one block.
    std::vector<std::int16_t> m_buffered;
    int m_frameSize = 0;
    std::int64_t m_nextPts = 0;
    QString m_error;
};

} // namespace tavrin
