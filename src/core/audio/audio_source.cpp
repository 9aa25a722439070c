#include "audio_source.h"

#include "cycle_store.h"
#include "loop_points.h"
#include "loop_variation.h"
#include "media_decoder.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace tavrin {

namespace {

// Frames decoded at a time: large pieces keep the codec's tables warm and the calls few.
constexpr int kDecodeFrames = 4096;
// An AAC encoder pads its last frame with at most one frame of silence.
constexpr int kMaxPadding = 1024;
// Decoded frames kept behind the newest one for the end's analysis: the padding, the level before it
// and the stretch a continuation of the end is looked for in, twice the longest crossfade at 48 kHz.
constexpr std::int64_t kKeepFrames = 49152;
// The first pass keeps its latest frames in a ring this long: those kept for the end, those not handed
// out yet (at most the padding) and a new block.
constexpr std::int64_t kRecentFrames = 65536;
static_assert(kRecentFrames >= kKeepFrames + kMaxPadding + kDecodeFrames);
// Cycles up to three minutes at 48 kHz may be kept in memory (16 bits, about 33 MiB at most); longer
// ones are decoded again on every repeat.
constexpr std::int64_t kMaxCachedFrames = 3 * 60 * 48000;

} // namespace

std::unique_ptr<AudioSource> AudioSource::openFile(const QString& path, QString* error,
                                                   std::shared_ptr<CycleBudget> budget) {
    auto decoder = MediaDecoder::openFile(path, error);
    return decoder ? std::unique_ptr<AudioSource>(new AudioSource(std::move(decoder), std::move(budget)))
                   : nullptr;
}

std::unique_ptr<AudioSource> AudioSource::openBytes(const QByteArray& bytes, QString* error,
                                                    std::shared_ptr<CycleBudget> budget) {
    auto decoder = MediaDecoder::openBytes(bytes, error);
    return decoder ? std::unique_ptr<AudioSource>(new AudioSource(std::move(decoder), std::move(budget)))
                   : nullptr;
}

AudioSource::AudioSource(std::unique_ptr<MediaDecoder> decoder, std::shared_ptr<CycleBudget> budget)
    : m_decoder(std::move(decoder))
    , m_budget(std::move(budget))
    , m_store(makeStore())
    , m_sampleRate(m_decoder->sampleRate())
    , m_trimsEnd(m_decoder->padsEnd()) {}

std::unique_ptr<CycleStore> AudioSource::makeStore() const {
    // Every frame decoded is stored, the end's padding too, until the end is found.
    const std::int64_t frames = m_decoder->length();
    if (frames < 0)
        return CycleStore::reserve(kMaxCachedFrames, m_budget);
    return frames <= kMaxCachedFrames ? CycleStore::allocate(frames, m_budget) : nullptr;
}

AudioSource::~AudioSource() = default;

int AudioSource::read(float* out, int maxFrames) {
    int written = m_length < 0 ? readFirstPass(out, maxFrames) : 0;
    if (m_length >= 0 && written < maxFrames)
        written += readCycle(out + std::ptrdiff_t(written) * 2, maxFrames - written);
    return written;
}

void AudioSource::setVariation(bool on, std::uint64_t seed) {
    m_varies = on;
    m_variationSeed = seed;
    if (m_variation)
        m_variation->reseed(seed);
}

void AudioSource::rewind() {
    if (m_length < 0) {
        restartFirstPass();
        return;
    }
    m_spliceTo = -1;
    // A varying loop starts somewhere else every time, once its splice points are known (they are
    // found on the decoder's thread when the loop first repeats).
    m_position = m_varies && m_variation ? m_variation->startPosition() : 0;
    m_repeat = false;
    if (!m_cached)
        restartDecoded();
}

int AudioSource::readFirstPass(float* out, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        // Until the end is found, the last frames decoded may still turn out to be padding.
        const std::int64_t ready = m_end >= 0 ? m_end : m_decoded - (m_trimsEnd ? kMaxPadding : 0);
        if (m_emitted < ready) {
            const int count = int(std::min<std::int64_t>(maxFrames - written, ready - m_emitted));
            copyRecent(m_emitted, count, out + std::ptrdiff_t(written) * 2);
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
    if (m_recent.empty())
        m_recent.resize(std::size_t(kRecentFrames) * 2);
    // Decoded in place; a block ends at the ring's end at the latest.
    const auto offset = std::size_t(m_decoded % kRecentFrames);
    float* frames = m_recent.data() + offset * 2;
    const int count = m_decoder->read(
        frames, int(std::min<std::int64_t>(kDecodeFrames, kRecentFrames - std::int64_t(offset))));
    if (count == 0)
        return false;
    const int headWanted = std::clamp(int(maxSeamFadeFrames(m_sampleRate) - m_decoded), 0, count);
    m_head.insert(m_head.end(), frames, frames + std::ptrdiff_t(headWanted) * 2);
    // Too long to keep: repeats are decoded again.
    if (m_store && !m_store->append(frames, count))
        m_store.reset();
    m_decoded += count;
    return true;
}

void AudioSource::copyRecent(std::int64_t from, int count, float* out) const {
    while (count > 0) {
        const auto offset = std::size_t(from % kRecentFrames);
        const int take = int(std::min<std::int64_t>(count, kRecentFrames - std::int64_t(offset)));
        std::memcpy(out, m_recent.data() + offset * 2, sizeof(float) * std::size_t(take) * 2);
        out += std::ptrdiff_t(take) * 2;
        from += take;
        count -= take;
    }
}

void AudioSource::findEnd() {
    // The frames still in the ring, in order.
    const std::int64_t first = std::max<std::int64_t>(0, m_decoded - kRecentFrames);
    std::vector<float> recent(std::size_t(m_decoded - first) * 2);
    copyRecent(first, int(m_decoded - first), recent.data());
    m_end = m_trimsEnd ? estimateSoundEnd(recent, m_decoded, m_sampleRate, kMaxPadding) : m_decoded;
    m_end = std::max(m_end, m_emitted);
    const auto endFrames = std::size_t(m_end - first);
    const std::size_t headFrames = std::min(m_head.size() / 2, std::size_t(m_end));
    const auto end = std::span<const float>(recent).first(endFrames * 2);
    const auto head = std::span<const float>(m_head).first(headFrames * 2);
    m_seam = makeSeamHead(end, head, chooseSeamFade(end, head, m_sampleRate));
    if (m_store && !m_store->finish(m_end))
        m_store.reset();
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
        float* target = out + std::ptrdiff_t(written) * 2;
        if (m_spliceTo >= 0) {
            written += readSplice(target, maxFrames - written);
            continue;
        }
        if (m_position >= m_length) {
            if (!m_cached)
                keepDecodedPass();
            if (!m_looping || m_length == 0)
                break;
            m_position = 0;
            m_repeat = true;
            if (!m_cached && !restartDecoded())
                break;
        }
        std::int64_t wanted = std::min<std::int64_t>(maxFrames - written, m_length - m_position);
        LoopVariation* wandering = variation();
        if (wandering) {
            const std::int64_t before = wandering->framesBeforeSplice(m_position);
            if (before == 0) {
                m_spliceTo = wandering->spliceTarget(m_position);
                m_spliceDone = 0;
                continue;
            }
            wanted = std::min(wanted, before);
        }
        const int count = readStraight(target, int(wanted));
        if (wandering)
            wandering->played(count);
        written += count;
    }
    return written;
}

int AudioSource::readStraight(float* target, int frames) {
    int count = frames;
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
    return count;
}

LoopVariation* AudioSource::variation() {
    if (!m_varies || !m_cached || m_length <= 0)
        return nullptr;
    if (!m_variation) {
        const CycleStore& store = *m_store;
        auto points = findSplicePoints(
            [&store](std::int64_t position, float* out, int count) { store.read(position, out, count); },
            m_length, m_sampleRate);
        m_spliceFrames.resize(std::size_t(kDecodeFrames) * 2);
        m_variation =
            std::make_unique<LoopVariation>(std::move(points), m_length, m_sampleRate, m_variationSeed);
    }
    return m_variation.get();
}

int AudioSource::readSplice(float* out, int maxFrames) {
    const SplicePoints& points = m_variation->points();
    const int count = std::min({maxFrames, points.fadeFrames - m_spliceDone, kDecodeFrames});
    m_store->read(m_position + m_spliceDone, out, count);
    m_store->read(m_spliceTo + m_spliceDone, m_spliceFrames.data(), count);
    const float* fadeIn = points.fadeIn.data() + m_spliceDone;
    // The gains of the outgoing side are the incoming side's read backwards (cos x = sin(pi/2 - x)).
    const float* fadeOut = points.fadeIn.data() + (points.fadeFrames - 1 - m_spliceDone);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 2; ++c) {
            const auto k = std::size_t(i) * 2 + std::size_t(c);
            out[k] = out[k] * fadeOut[-i] + m_spliceFrames[k] * fadeIn[i];
        }
    }
    m_spliceDone += count;
    m_variation->played(count);
    if (m_spliceDone == points.fadeFrames) {
        m_position = m_spliceTo + points.fadeFrames;
        m_spliceTo = -1;
    }
    return count;
}

int AudioSource::readDecoded(float* out, int frames) {
    // A repeat's first frames come from the seam: the decoder skips them (a store being filled keeps them).
    while (m_decoderPosition < m_position) {
        m_discard.resize(std::size_t(kDecodeFrames) * 2);
        const int skip = int(std::min<std::int64_t>(kDecodeFrames, m_position - m_decoderPosition));
        const int skipped = m_decoder->read(m_discard.data(), skip);
        if (skipped == 0)
            return 0;
        storeDecoded(m_discard.data(), skipped);
        m_decoderPosition += skipped;
    }
    const int count = m_decoder->read(out, frames);
    storeDecoded(out, count);
    m_decoderPosition += count;
    return count;
}

bool AudioSource::restartDecoded() {
    m_store.reset();
    if (!m_decoder->rewind())
        return false;
    m_decoderPosition = 0;
    // A loop that went may have left room: this pass then fills a store and the next play from memory.
    if (m_length <= kMaxCachedFrames)
        m_store = CycleStore::allocate(m_length, m_budget);
    return true;
}

void AudioSource::storeDecoded(const float* frames, int count) {
    if (m_store && !m_store->append(frames, count))
        m_store.reset();
}

void AudioSource::keepDecodedPass() {
    if (!m_store || m_store->frames() != m_length || !m_store->finish(m_length))
        return;
    m_cached = true;
    m_decoder.reset();
    m_discard = {};
}

void AudioSource::restartFirstPass() {
    m_decoder->rewind();
    // The old store's room goes back to the budget before the new one asks.
    m_store.reset();
    m_store = makeStore();
    m_head.clear();
    m_decoded = m_emitted = 0;
    m_end = -1;
}

} // namespace tavrin
