#include "audio_source.h"

#include "audio_mixer.h"
#include "media_decoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace tavrin {

namespace {

// Source frames per pass through the resampler.
constexpr int kChunkFrames = 2048;
// Frames decoded into a looping source's window at a time: larger pulls move the held-back tail less often.
constexpr int kPullFrames = 4096;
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
    explicit Resampler(int inputRate)
        : m_inputRate(inputRate) {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        swr_alloc_set_opts2(&m_swr, &stereo, AV_SAMPLE_FMT_FLT, AudioMixer::kSampleRate, &stereo,
                            AV_SAMPLE_FMT_FLT, inputRate, 0, nullptr);
        // Half the default filter length halves the multiply-adds of every layer; with the pass band
        // ending a little lower (0.9 of the source's Nyquist) the images stay about 90 dB down, below
        // what a 16-bit source carries anyway.
        if (m_swr) {
            av_opt_set_int(m_swr, "filter_size", 16, 0);
            av_opt_set_double(m_swr, "cutoff", 0.9, 0);
        }
        if (m_swr && swr_init(m_swr) < 0)
            swr_free(&m_swr);
    }
    ~Resampler() { swr_free(&m_swr); }

    // Source frames that make about `frames` output frames.
    int inputFor(int frames) const {
        return int(std::int64_t(frames) * m_inputRate / AudioMixer::kSampleRate) + 1;
    }

    // Writes at most maxFrames converted frames to out. Input that does not fit stays in the converter
    // and comes out first next time (pass frames 0); a null input drains the filter's tail.
    int convert(const float* in, int frames, float* out, int maxFrames) {
        if (!m_swr)
            return 0;
        auto* target = reinterpret_cast<uint8_t*>(out);
        auto* source = reinterpret_cast<const uint8_t*>(in);
        return std::max(swr_convert(m_swr, &target, maxFrames, in ? &source : nullptr, frames), 0);
    }

private:
    SwrContext* m_swr = nullptr;
    const int m_inputRate;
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
    // Resampled straight into `out`, and only as much source as that needs.
    m_chunk.resize(kChunkFrames * 2);
    int written = 0;
    while (written < maxFrames) {
        const int room = maxFrames - written;
        float* target = out + std::ptrdiff_t(written) * 2;
        // What the converter still holds comes out first.
        int made = m_resampler->convert(m_drained ? nullptr : m_chunk.data(), 0, target, room);
        if (made == 0 && !m_drained) {
            const int count = readNative(m_chunk.data(), std::min(kChunkFrames, m_resampler->inputFor(room)));
            m_drained = count == 0;
            made = m_resampler->convert(m_drained ? nullptr : m_chunk.data(), count, target, room);
        }
        if (made == 0 && m_drained)
            break;
        written += made;
    }
    return written;
}

void AudioSource::rewind() {
    m_decoder->rewind();
    m_ended = false;
    m_window.clear();
    m_readPosition = 0;
    m_readyEnd = 0;
    m_drained = false;
    if (m_resampler)
        m_resampler = std::make_unique<Resampler>(m_decoder->sampleRate());
}

int AudioSource::readNative(float* out, int maxFrames) {
    if (!m_looping && m_window.empty())
        return m_decoder->read(out, maxFrames);
    int written = 0;
    while (written < maxFrames) {
        if (m_readPosition == m_readyEnd) {
            if (m_ended || !pullIntoWindow())
                break;
            continue;
        }
        const int count = std::min(int((m_readyEnd - m_readPosition) / 2), maxFrames - written);
        std::memcpy(out + written * 2, m_window.data() + m_readPosition, sizeof(float) * count * 2);
        m_readPosition += std::size_t(count) * 2;
        written += count;
    }
    return written;
}

bool AudioSource::pullIntoWindow() {
    // Everything before the read position is spent; only the held-back tail moves to the front.
    m_window.erase(m_window.begin(), m_window.begin() + std::ptrdiff_t(m_readPosition));
    m_readyEnd -= m_readPosition;
    m_readPosition = 0;

    const int rate = m_decoder->sampleRate();
    const std::size_t keep = std::size_t(kMaxEndTrim + kSeamSearch + crossfadeFrames(rate)) * 2;
    const std::size_t start = m_window.size();
    m_window.resize(start + kPullFrames * 2);
    const int count = m_decoder->read(m_window.data() + start, kPullFrames);
    m_window.resize(start + std::size_t(count) * 2);
    if (count > 0) {
        if (m_window.size() > keep)
            m_readyEnd = std::max(m_readyEnd, m_window.size() - keep);
        return true;
    }
    // The end of the stream: a play-once source hands out its rest; a loop joins end and start.
    if (!m_looping || m_window.size() == m_readyEnd) {
        m_readyEnd = m_window.size();
        m_ended = true;
        return m_readyEnd > 0;
    }
    joinSeam();
    return true;
}

int AudioSource::crossfadeFrames(int rate) {
    return std::max(16, rate / 200); // 5 ms
}

void AudioSource::joinSeam() {
    // The held-back end (everything before it has been read).
    std::vector<float> tail(m_window.begin() + std::ptrdiff_t(m_readyEnd), m_window.end());
    m_window.clear();
    m_readPosition = 0;
    m_readyEnd = 0;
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
        m_window.assign(tail.begin(), tail.begin() + std::ptrdiff_t(end) * 2);
        m_readyEnd = m_window.size();
        m_ended = true;
        return;
    }
    const int fade = lossy ? std::min(crossfadeFrames(m_decoder->sampleRate()), end / 2) : 0;
    std::vector<float> head(std::size_t(fade) * 2);
    const int headFrames = fade > 0 ? m_decoder->read(head.data(), fade) : 0;
    if (headFrames < fade || fade == 0) {
        // Too short to crossfade, or sample-exact (PCM): butt the start against the end.
        m_window.assign(tail.begin(), tail.begin() + std::ptrdiff_t(end) * 2);
        m_window.insert(m_window.end(), head.begin(), head.begin() + std::ptrdiff_t(headFrames) * 2);
        m_readyEnd = m_window.size();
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
    m_window.assign(tail.begin(), tail.begin() + std::ptrdiff_t(cut) * 2);
    // Correlated ends keep their amplitude with a linear fade; unrelated ones keep their power.
    const bool correlated = bestScore > 0.5;
    for (int i = 0; i < fade; ++i) {
        const double w = (i + 0.5) / fade;
        const double fadeOut = correlated ? 1.0 - w : std::cos(w * std::numbers::pi / 2);
        const double fadeIn = correlated ? w : std::sin(w * std::numbers::pi / 2);
        for (int c = 0; c < 2; ++c) {
            const std::size_t k = std::size_t(i) * 2 + std::size_t(c);
            m_window.push_back(float(tail[std::size_t(cut) * 2 + k] * fadeOut + head[k] * fadeIn));
        }
    }
    m_readyEnd = m_window.size();
}

} // namespace tavrin
