#include "audio_source.h"

#include "loop_points.h"
#include "media_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace tavrin {

namespace {

// Frames decoded at a time: large pieces keep the codec's tables warm and the calls few.
constexpr int kDecodeFrames = 4096;
// An AAC encoder pads its last frame with at most one frame of silence.
constexpr int kMaxPadding = 1024;
// Decoded frames kept behind the newest one for the end's analysis: the padding, the level before it
// and the stretch a continuation of the end is looked for in.
constexpr std::int64_t kKeepFrames = 3072;
// Cycles up to three minutes at 48 kHz are kept in memory (16 bits, about 33 MiB at most); longer
// ones are decoded again on every repeat.
constexpr std::int64_t kMaxCachedFrames = 3 * 60 * 48000;

int seamFrames(int rate) {
    return std::max(16, rate / 200); // 5 ms
}

} // namespace

// One cycle in memory as 16-bit samples, each block with its own scale, so that a loud decoded peak
// above full scale keeps its shape and a 16-bit source comes back exactly.
class AudioSource::CycleStore {
public:
    static constexpr int kBlockFrames = 4096;

    void append(const float* frames, int count) {
        // A whole block at a block boundary (the usual case) is packed straight from the decoder's frames.
        if (count == kBlockFrames && m_staging.empty()) {
            seal(frames, std::size_t(count) * 2);
            return;
        }
        while (count > 0) {
            const int take = std::min(count, kBlockFrames - int(m_staging.size() / 2));
            m_staging.insert(m_staging.end(), frames, frames + std::ptrdiff_t(take) * 2);
            frames += std::ptrdiff_t(take) * 2;
            count -= take;
            if (m_staging.size() == std::size_t(kBlockFrames) * 2)
                sealStaging();
        }
    }

    // Keeps exactly `length` frames.
    void finish(std::int64_t length) {
        if (!m_staging.empty())
            sealStaging();
        m_blocks.resize(std::size_t((length + kBlockFrames - 1) / kBlockFrames));
        m_staging = {};
    }

    void read(std::int64_t position, float* out, int count) const {
        while (count > 0) {
            const Block& block = m_blocks[std::size_t(position / kBlockFrames)];
            const int offset = int(position % kBlockFrames);
            const int take = std::min(count, kBlockFrames - offset);
            const std::int16_t* in = block.samples.get() + std::ptrdiff_t(offset) * 2;
            for (int i = 0; i < take * 2; ++i)
                out[i] = float(in[i]) * block.scale;
            out += std::ptrdiff_t(take) * 2;
            position += take;
            count -= take;
        }
    }

private:
    struct Block {
        float scale = 0.0f;
        std::unique_ptr<std::int16_t[]> samples;
    };

    void sealStaging() {
        seal(m_staging.data(), m_staging.size());
        m_staging.clear();
    }

    void seal(const float* samples, std::size_t count) {
        // Both loops are written lane by lane so that they run as vector code.
        float lanes[8] = {};
        for (std::size_t i = 0; i < count; ++i) {
            const float magnitude = std::fabs(samples[i]);
            float& lane = lanes[i % 8];
            lane = lane > magnitude ? lane : magnitude;
        }
        const float peak = *std::max_element(std::begin(lanes), std::end(lanes));

        Block block;
        block.scale = peak <= 1.0f ? 1.0f / 32768.0f : peak / 32767.0f;
        block.samples.reset(new std::int16_t[std::size_t(kBlockFrames) * 2]);
        const float inverse = 1.0f / block.scale;
        for (std::size_t i = 0; i < count; ++i) {
            // Rounded to nearest by the float adder: 1.5 * 2^23 leaves the integer in the low bits.
            const float biased = std::clamp(samples[i] * inverse, -32768.0f, 32767.0f) + 12582912.0f;
            std::int32_t bits = 0;
            std::memcpy(&bits, &biased, sizeof bits);
            block.samples[i] = std::int16_t(bits - 0x4B400000);
        }
        m_blocks.push_back(std::move(block));
    }

    std::vector<Block> m_blocks;
    std::vector<float> m_staging;
};

std::unique_ptr<AudioSource> AudioSource::openFile(const QString& path, QString* error) {
    auto decoder = MediaDecoder::openFile(path, error);
    return decoder ? std::unique_ptr<AudioSource>(new AudioSource(std::move(decoder))) : nullptr;
}

std::unique_ptr<AudioSource> AudioSource::openBytes(const QByteArray& bytes, QString* error) {
    auto decoder = MediaDecoder::openBytes(bytes, error);
    return decoder ? std::unique_ptr<AudioSource>(new AudioSource(std::move(decoder))) : nullptr;
}

AudioSource::AudioSource(std::unique_ptr<MediaDecoder> decoder)
    : m_decoder(std::move(decoder))
    , m_store(std::make_unique<CycleStore>())
    , m_sampleRate(m_decoder->sampleRate())
    , m_trimsEnd(m_decoder->padsEnd()) {}

AudioSource::~AudioSource() = default;

int AudioSource::read(float* out, int maxFrames) {
    int written = m_length < 0 ? readFirstPass(out, maxFrames) : 0;
    if (m_length >= 0 && written < maxFrames)
        written += readCycle(out + std::ptrdiff_t(written) * 2, maxFrames - written);
    return written;
}

void AudioSource::rewind() {
    if (m_length < 0) {
        restartFirstPass();
        return;
    }
    m_position = 0;
    m_repeat = false;
    if (!m_cached) {
        m_decoder->rewind();
        m_decoderPosition = 0;
    }
}

int AudioSource::readFirstPass(float* out, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        // Until the end is found, the last frames decoded may still turn out to be padding.
        const std::int64_t ready = m_end >= 0 ? m_end : m_decoded - (m_trimsEnd ? kMaxPadding : 0);
        if (m_emitted < ready) {
            const int count = int(std::min<std::int64_t>(maxFrames - written, ready - m_emitted));
            std::memcpy(out + std::ptrdiff_t(written) * 2,
                        m_recent.data() + std::ptrdiff_t(m_emitted - m_recentStart) * 2,
                        sizeof(float) * std::size_t(count) * 2);
            m_emitted += count;
            written += count;
            continue;
        }
        if (m_end >= 0) {
            finishFirstPass();
            break;
        }
        if (!decodeBlock())
            findEnd();
    }
    return written;
}

bool AudioSource::decodeBlock() {
    // Sized once: what is kept for the end's analysis, what is not handed out yet, and a new block.
    if (m_recent.empty())
        m_recent.resize(std::size_t(3 * kKeepFrames + kMaxPadding + kDecodeFrames) * 2);
    const auto start = std::size_t(m_decoded - m_recentStart) * 2;
    const int count = m_decoder->read(m_recent.data() + start, kDecodeFrames);
    if (count == 0)
        return false;
    const float* frames = m_recent.data() + start;
    const int headWanted = std::clamp(int(seamFrames(m_sampleRate) - m_decoded), 0, count);
    m_head.insert(m_head.end(), frames, frames + std::ptrdiff_t(headWanted) * 2);
    if (m_store) {
        m_store->append(frames, count);
        // Too long to keep: repeats are decoded again.
        if (m_decoded + count > kMaxCachedFrames)
            m_store.reset();
    }
    m_decoded += count;

    // Drop what was handed out and is no longer needed for the end, a stretch at a time.
    const std::int64_t keepFrom = std::min(m_emitted, m_decoded - kKeepFrames);
    if (keepFrom - m_recentStart >= kKeepFrames) {
        std::memmove(m_recent.data(), m_recent.data() + (keepFrom - m_recentStart) * 2,
                     sizeof(float) * std::size_t(m_decoded - keepFrom) * 2);
        m_recentStart = keepFrom;
    }
    return true;
}

void AudioSource::findEnd() {
    const auto recent = std::span<const float>(m_recent).first(std::size_t(m_decoded - m_recentStart) * 2);
    m_end = m_trimsEnd ? estimateSoundEnd(recent, m_decoded, m_sampleRate, kMaxPadding) : m_decoded;
    m_end = std::max(m_end, m_emitted);
    const auto endFrames = std::size_t(m_end - m_recentStart);
    const std::size_t headFrames = std::min(m_head.size() / 2, std::size_t(m_end));
    m_seam = makeSeamHead(recent.first(endFrames * 2), std::span<const float>(m_head).first(headFrames * 2),
                          seamFrames(m_sampleRate));
    if (m_store)
        m_store->finish(m_end);
}

void AudioSource::finishFirstPass() {
    m_length = m_end;
    m_position = m_end;
    m_repeat = false;
    m_recent = {};
    m_head = {};
    // The whole cycle is in memory: the decoder and its buffers can go.
    m_cached = m_store != nullptr;
    if (m_cached)
        m_decoder.reset();
}

int AudioSource::readCycle(float* out, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        if (m_position >= m_length) {
            if (!m_looping || m_length == 0)
                break;
            m_position = 0;
            m_repeat = true;
            if (!m_cached) {
                if (!m_decoder->rewind())
                    break;
                m_decoderPosition = 0;
            }
        }
        float* target = out + std::ptrdiff_t(written) * 2;
        int count = int(std::min<std::int64_t>(maxFrames - written, m_length - m_position));
        const auto seam = std::int64_t(m_repeat ? m_seam.size() / 2 : 0);
        if (m_position < seam) {
            count = int(std::min<std::int64_t>(count, seam - m_position));
            std::memcpy(target, m_seam.data() + m_position * 2, sizeof(float) * std::size_t(count) * 2);
        } else if (m_cached) {
            m_store->read(m_position, target, count);
        } else {
            count = readDecoded(target, count);
            // The file ran out early: the cycle ends here.
            if (count == 0)
                m_length = m_position;
        }
        m_position += count;
        written += count;
    }
    return written;
}

int AudioSource::readDecoded(float* out, int frames) {
    // A repeat's first frames come from the seam: the decoder skips them.
    while (m_decoderPosition < m_position) {
        m_discard.resize(std::size_t(kDecodeFrames) * 2);
        const int skip = int(std::min<std::int64_t>(kDecodeFrames, m_position - m_decoderPosition));
        const int skipped = m_decoder->read(m_discard.data(), skip);
        if (skipped == 0)
            return 0;
        m_decoderPosition += skipped;
    }
    const int count = m_decoder->read(out, frames);
    m_decoderPosition += count;
    return count;
}

void AudioSource::restartFirstPass() {
    m_decoder->rewind();
    m_store = std::make_unique<CycleStore>();
    m_head.clear();
    m_recentStart = m_decoded = m_emitted = 0;
    m_end = -1;
}

} // namespace tavrin
