#include "audio_source.h"

#include "audio_mixer.h"
#include "media_decoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tavrin {

namespace {

constexpr int kChunkFrames = 1024;
// How much near-silence the encoder may have padded at the end (at most a frame and a bit).
constexpr int kMaxEndTrim = 2048;
// How far before the end the seam may move to line the end up with the start.
constexpr int kSeamSearch = 1024;
// Samples below this share of the tail's peak count as padding.
constexpr float kPaddingLevel = 0.05f;

} // namespace

// Converts float stereo from the source's rate to the mixer's, keeping its state across loops.
class Resampler {
public:
    explicit Resampler(int inputRate) {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        swr_alloc_set_opts2(&m_swr, &stereo, AV_SAMPLE_FMT_FLT, AudioMixer::kSampleRate, &stereo,
                            AV_SAMPLE_FMT_FLT, inputRate, 0, nullptr);
        if (m_swr && swr_init(m_swr) < 0)
            swr_free(&m_swr);
    }
    ~Resampler() { swr_free(&m_swr); }

    // Appends the converted frames to out; a null input drains what the filter still holds.
    void process(const float* in, int frames, std::vector<float>& out) {
        if (!m_swr)
            return;
        const int room = swr_get_out_samples(m_swr, frames);
        const std::size_t start = out.size();
        out.resize(start + std::size_t(std::max(room, 0)) * 2);
        auto* target = reinterpret_cast<uint8_t*>(out.data() + start);
        auto* source = reinterpret_cast<const uint8_t*>(in);
        const int made = swr_convert(m_swr, &target, room, in ? &source : nullptr, frames);
        out.resize(start + std::size_t(std::max(made, 0)) * 2);
    }

private:
    SwrContext* m_swr = nullptr;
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
    : m_decoder(std::move(decoder)) {
    if (m_decoder->sampleRate() != AudioMixer::kSampleRate)
        m_resampler = std::make_unique<Resampler>(m_decoder->sampleRate());
}

AudioSource::~AudioSource() = default;

int AudioSource::read(float* out, int maxFrames) {
    if (!m_resampler)
        return readNative(out, maxFrames);
    std::size_t wanted = std::size_t(maxFrames) * 2;
    while (m_resampled.size() < wanted && !m_drained) {
        m_chunk.resize(kChunkFrames * 2);
        const int count = readNative(m_chunk.data(), kChunkFrames);
        if (count == 0)
            m_drained = true;
        m_resampler->process(count ? m_chunk.data() : nullptr, count, m_resampled);
    }
    const std::size_t taken = std::min(m_resampled.size(), wanted);
    std::memcpy(out, m_resampled.data(), taken * sizeof(float));
    // Keep only the unread rest, which is less than one chunk.
    m_resampled.erase(m_resampled.begin(), m_resampled.begin() + std::ptrdiff_t(taken));
    return int(taken / 2);
}

void AudioSource::rewind() {
    m_decoder->rewind();
    m_ended = false;
    m_holdback.clear();
    m_ready.clear();
    m_readyOffset = 0;
    m_resampled.clear();
    m_drained = false;
    if (m_resampler)
        m_resampler = std::make_unique<Resampler>(m_decoder->sampleRate());
}

int AudioSource::readNative(float* out, int maxFrames) {
    if (!m_looping && m_holdback.empty() && m_readyOffset == m_ready.size())
        return m_decoder->read(out, maxFrames);
    int written = 0;
    while (written < maxFrames) {
        if (m_readyOffset == m_ready.size()) {
            m_ready.clear();
            m_readyOffset = 0;
            if (m_ended || !pullIntoHoldback())
                break;
            continue;
        }
        const int count = std::min(int((m_ready.size() - m_readyOffset) / 2), maxFrames - written);
        std::memcpy(out + written * 2, m_ready.data() + m_readyOffset, sizeof(float) * count * 2);
        m_readyOffset += std::size_t(count) * 2;
        written += count;
    }
    return written;
}

bool AudioSource::pullIntoHoldback() {
    const int rate = m_decoder->sampleRate();
    const std::size_t keep = std::size_t(kMaxEndTrim + kSeamSearch + crossfadeFrames(rate)) * 2;
    const std::size_t start = m_holdback.size();
    m_holdback.resize(start + kChunkFrames * 2);
    const int count = m_decoder->read(m_holdback.data() + start, kChunkFrames);
    m_holdback.resize(start + std::size_t(count) * 2);
    if (count > 0) {
        if (m_holdback.size() > keep) {
            const auto excess = std::ptrdiff_t(m_holdback.size() - keep);
            m_ready.insert(m_ready.end(), m_holdback.begin(), m_holdback.begin() + excess);
            m_holdback.erase(m_holdback.begin(), m_holdback.begin() + excess);
        }
        return true;
    }
    // The end of the stream: a play-once source hands out its rest; a loop joins end and start.
    if (!m_looping || m_holdback.empty()) {
        m_ready.insert(m_ready.end(), m_holdback.begin(), m_holdback.end());
        m_holdback.clear();
        m_ended = true;
        return !m_ready.empty();
    }
    joinSeam();
    return true;
}

int AudioSource::crossfadeFrames(int rate) {
    return std::max(16, rate / 200); // 5 ms
}

void AudioSource::joinSeam() {
    std::vector<float> tail;
    tail.swap(m_holdback);
    int end = int(tail.size() / 2);
    const bool lossy = m_decoder->padsEnd();
    if (lossy) {
        float peak = 0.0f;
        for (float sample : tail)
            peak = std::max(peak, std::fabs(sample));
        const float level = std::max(peak * kPaddingLevel, 1e-5f);
        const int earliest = std::max(0, end - kMaxEndTrim);
        while (end > earliest && std::fabs(tail[std::size_t(end - 1) * 2]) < level &&
               std::fabs(tail[std::size_t(end - 1) * 2 + 1]) < level)
            --end;
        // All of it quiet: keep it, every pass must give out at least one frame.
        if (end == 0)
            end = int(tail.size() / 2);
    }

    if (!m_decoder->rewind()) {
        m_ready.insert(m_ready.end(), tail.begin(), tail.begin() + std::ptrdiff_t(end) * 2);
        m_ended = true;
        return;
    }
    const int fade = lossy ? std::min(crossfadeFrames(m_decoder->sampleRate()), end / 2) : 0;
    std::vector<float> head(std::size_t(fade) * 2);
    const int headFrames = fade > 0 ? m_decoder->read(head.data(), fade) : 0;
    if (headFrames < fade || fade == 0) {
        // Too short to crossfade, or sample-exact (PCM): butt the start against the end.
        m_ready.insert(m_ready.end(), tail.begin(), tail.begin() + std::ptrdiff_t(end) * 2);
        m_ready.insert(m_ready.end(), head.begin(), head.begin() + std::ptrdiff_t(headFrames) * 2);
        return;
    }

    // Move the seam to where the end's last few milliseconds look most like the start, so that
    // the crossfade joins two waves in step instead of cancelling them.
    double headEnergy = 0.0;
    for (float sample : head)
        headEnergy += double(sample) * sample;
    int bestShift = 0;
    double bestScore = -2.0;
    const int maxShift = std::min(kSeamSearch, end - fade);
    for (int shift = 0; shift <= maxShift; ++shift) {
        const float* window = tail.data() + std::size_t(end - shift - fade) * 2;
        double dot = 0.0;
        double energy = 0.0;
        for (int i = 0; i < fade * 2; ++i) {
            dot += double(window[i]) * head[std::size_t(i)];
            energy += double(window[i]) * window[i];
        }
        const double norm = std::sqrt(energy * headEnergy);
        const double score = norm > 0.0 ? dot / norm : 0.0;
        if (score > bestScore) {
            bestScore = score;
            bestShift = shift;
        }
    }

    const int cut = end - bestShift - fade;
    m_ready.insert(m_ready.end(), tail.begin(), tail.begin() + std::ptrdiff_t(cut) * 2);
    // Correlated ends keep their amplitude with a linear fade; unrelated ones keep their power.
    const bool correlated = bestScore > 0.5;
    for (int i = 0; i < fade; ++i) {
        const double w = (i + 0.5) / fade;
        const double fadeOut = correlated ? 1.0 - w : std::cos(w * std::numbers::pi / 2);
        const double fadeIn = correlated ? w : std::sin(w * std::numbers::pi / 2);
        for (int c = 0; c < 2; ++c) {
            const std::size_t k = std::size_t(i) * 2 + std::size_t(c);
            m_ready.push_back(float(tail[std::size_t(cut) * 2 + k] * fadeOut + head[k] * fadeIn));
        }
    }
}

} // namespace tavrin
