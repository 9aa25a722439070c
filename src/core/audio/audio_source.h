#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace tavrin {

class MediaDecoder;
class Resampler;

// One decoded sound as 48 kHz float stereo, read in pieces on the decoder thread.
// Looping is seamless: the lossy codec's priming and end padding are trimmed, and the seam is
// crossfaded over a few milliseconds at the offset where the end best matches the start.
class AudioSource {
public:
    // Null with the reason in *error when the data cannot be opened or decoded.
    static std::unique_ptr<AudioSource> openFile(const QString& path, QString* error);
    static std::unique_ptr<AudioSource> openBytes(const QByteArray& bytes, QString* error);
    ~AudioSource();

    void setLooping(bool looping) { m_looping = looping; }
    bool looping() const { return m_looping; }

    // Writes up to maxFrames interleaved stereo frames; 0 once a play-once source has ended.
    int read(float* out, int maxFrames);
    // Back to the first sample.
    void rewind();

private:
    explicit AudioSource(std::unique_ptr<MediaDecoder> decoder);
    // Frames at the source's own rate, looped when asked.
    int readNative(float* out, int maxFrames);
    bool pullIntoWindow();
    void joinSeam();
    static int crossfadeFrames(int rate);

    std::unique_ptr<MediaDecoder> m_decoder;
    std::unique_ptr<Resampler> m_resampler;
    bool m_looping = false;
    bool m_ended = false;
    // Looping: decoded frames pass through this window. Those before m_readyEnd are cleared for output;
    // the last ones stay held back until the end is known, so that the padding can be trimmed and the
    // seam crossfaded.
    std::vector<float> m_window;
    std::size_t m_readPosition = 0;
    std::size_t m_readyEnd = 0;
    // Source frames on their way into the resampler.
    std::vector<float> m_chunk;
    bool m_drained = false;
};

} // namespace tavrin
