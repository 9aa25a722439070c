#pragma once

#include <atomic>
#include <cstdint>

namespace tavrin {

// The whole mix's level on its way to a new one, as at the end of a sleep timer: a curve that eases
// out (most of the change early, the last stretch to silence gentle), applied to the master bus.
// fadeTo() from any thread; process() on the render thread, which does nothing while the level is 1.
class MasterFade {
public:
    // Reaches `level` (0..1) after `frames` frames of rendered sound; 0 frames: at once.
    void fadeTo(float level, std::int64_t frames);
    void process(float* interleaved, int frames);

private:
    float levelAt(std::int64_t done) const;

    std::atomic<float> m_requestedLevel{1.0f};
    std::atomic<std::int64_t> m_requestedFrames{0};
    std::atomic<unsigned> m_requests{0};

    // Render thread.
    unsigned m_seenRequests = 0;
    float m_from = 1.0f;
    float m_to = 1.0f;
    std::int64_t m_total = 0;
    std::int64_t m_done = 0;
};

} // namespace tavrin
