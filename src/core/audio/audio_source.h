#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

class CycleBudget;
class CycleStore;
class LoopVariation;
class MediaDecoder;

// One decoded sound as float stereo at its own sample rate, read in pieces on the decoder thread.
// A loop repeats exactly the sound: the lossy codec's priming and end padding are removed and nothing
// else, and every repeat opens with a few milliseconds that crossfade from a continuation of the end
// into the start (loop_points.h). The first pass is decoded; a cycle that the mix's budget has room for
// is then kept in memory, so that a loop is decoded once and its decoder released. Its room is taken when
// the source opens, sized exactly from the ADTS frame index where there is one. A loop refused keeps only
// its compressed frames and decodes them on every repeat, asking again for room before each. A cycle in
// memory can vary: it then wanders
// through itself, crossfading between places that sound alike (loop_variation.h); a loop without one plays
// straight.
class AudioSource {
public:
    // Null with the reason in *error when the data cannot be opened or decoded. Without a budget, every
    // cycle up to three minutes is kept in memory.
    static std::unique_ptr<AudioSource> openFile(const QString& path, QString* error,
                                                 std::shared_ptr<CycleBudget> budget = nullptr);
    static std::unique_ptr<AudioSource> openBytes(const QByteArray& bytes, QString* error,
                                                  std::shared_ptr<CycleBudget> budget = nullptr);
    ~AudioSource();

    // The rate of the frames read(); the mixer converts after summing.
    int sampleRate() const { return m_sampleRate; }
    void setLooping(bool looping) { m_looping = looping; }
    bool looping() const { return m_looping; }
    // Off: every repeat is exactly the cycle. On: the loop varies once its cycle is in memory, from the
    // `seed`'s sequence of random choices.
    void setVariation(bool on, std::uint64_t seed);

    // Writes up to maxFrames interleaved stereo frames; 0 once a play-once source has ended.
    int read(float* out, int maxFrames);
    // Back to the first sample.
    void rewind();

    // Frames in one cycle, -1 until the end was first reached.
    std::int64_t cycleFrames() const { return m_length; }
    // The cycle is held in memory and the decoder is released.
    bool isCached() const { return m_cached; }

private:
    AudioSource(std::unique_ptr<MediaDecoder> decoder, std::shared_ptr<CycleBudget> budget);
    // Room for the cycle, or null when it is too long or the budget has none left.
    std::unique_ptr<CycleStore> makeStore() const;
    // The first pass, while the end is unknown: frames are handed out once they cannot be padding.
    int readFirstPass(float* out, int maxFrames);
    bool decodeBlock();
    // Frames [from, from + count) of the ring, in order.
    void copyRecent(std::int64_t from, int count, float* out) const;
    void findEnd();
    void finishFirstPass();
    // A repeat or a replay, with the length known.
    int readCycle(float* out, int maxFrames);
    int readDecoded(float* out, int frames);
    // Back to the cycle's start in the decoder, asking the budget again for room to keep it; false when
    // the input can no longer be read.
    bool restartDecoded();
    // Keeps decoded frames of a repeat when the budget gave room for them.
    void storeDecoded(const float* frames, int count);
    // A repeat decoded whole into a store: the next ones play from memory.
    void keepDecodedPass();
    // The cycle's frames from the current position on, as a loop without variation plays them.
    int readStraight(float* target, int frames);
    // The variation in force, its splice points found on first use; null while off or not possible.
    LoopVariation* variation();
    int readSplice(float* out, int maxFrames);
    void restartFirstPass();

    std::unique_ptr<MediaDecoder> m_decoder;
    std::shared_ptr<CycleBudget> m_budget;
    std::unique_ptr<CycleStore> m_store;
    int m_sampleRate = 0;
    bool m_trimsEnd = false;
    bool m_looping = false;

    // First pass: the latest decoded frames, frame n at n modulo the ring's length, kept for handing out
    // and for the end's analysis.
    std::vector<float> m_recent;
    std::int64_t m_decoded = 0;
    std::int64_t m_emitted = 0;
    std::int64_t m_end = -1;
    std::vector<float> m_head;

    // Once the end is known.
    std::int64_t m_length = -1;
    std::int64_t m_position = 0;
    bool m_repeat = false;
    std::vector<float> m_seam;
    bool m_cached = false;
    std::int64_t m_decoderPosition = 0;
    std::vector<float> m_discard;

    bool m_varies = false;
    std::uint64_t m_variationSeed = 0;
    std::unique_ptr<LoopVariation> m_variation;
    // A crossfade under way: from m_position to m_spliceTo, m_spliceDone frames into it.
    std::int64_t m_spliceTo = -1;
    int m_spliceDone = 0;
    std::vector<float> m_spliceFrames;
};

} // namespace tavrin
