#include "master_fade.h"

#include <algorithm>

namespace tavrin {

void MasterFade::fadeTo(float level, std::int64_t frames) {
    m_requestedLevel.store(std::clamp(level, 0.0f, 1.0f), std::memory_order_relaxed);
    m_requestedFrames.store(std::max<std::int64_t>(0, frames), std::memory_order_relaxed);
    m_requests.fetch_add(1, std::memory_order_release);
}

float MasterFade::levelAt(std::int64_t done) const {
    if (done >= m_total)
        return m_to;
    // (1 - t)^2 of the way left: quick at first, gentle at the end (half way is a quarter of the way
    // from silence, -12 dB).
    const float left = 1.0f - float(double(done) / double(m_total));
    return m_to + (m_from - m_to) * left * left;
}

void MasterFade::process(float* interleaved, int frames) {
    const unsigned requests = m_requests.load(std::memory_order_acquire);
    if (requests != m_seenRequests) {
        m_seenRequests = requests;
        // A new fade starts from wherever the last one got to.
        m_from = levelAt(m_done);
        m_to = m_requestedLevel.load(std::memory_order_relaxed);
        m_total = m_requestedFrames.load(std::memory_order_relaxed);
        m_done = 0;
    }
    if (m_done >= m_total && m_to == 1.0f)
        return;
    // The curve at both ends of the piece, straight in between.
    const float start = levelAt(m_done);
    m_done = std::min(m_total, m_done + frames);
    const float step = (levelAt(m_done) - start) / float(frames);
    for (int i = 0; i < frames; ++i) {
        const float gain = start + step * float(i + 1);
        interleaved[i * 2] *= gain;
        interleaved[i * 2 + 1] *= gain;
    }
}

} // namespace tavrin
