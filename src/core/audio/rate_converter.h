#pragma once

#include <cstdint>
#include <vector>

namespace tavrin {

// Converts interleaved float stereo from one sample rate to another with a windowed-sinc polyphase
// filter, pulling its input as it needs it. Built on the UI thread; convert() allocates nothing and
// takes no lock, so it runs in the audio callback.
class RateConverter {
public:
    static constexpr int kMaxOutputFrames = 1024;

    RateConverter(int inputRate, int outputRate);

    int inputRate() const { return m_inputRate; }

    // Writes `frames` (at most kMaxOutputFrames) converted frames to `out`. `pull(float* in, int count)`
    // must write the next `count` input frames.
    template <typename Pull>
    void convert(float* out, int frames, Pull&& pull) {
        const int wanted = inputWanted(frames);
        if (wanted > 0) {
            pull(m_buffer.data() + std::size_t(m_buffered) * 2, wanted);
            m_buffered += wanted;
        }
        filter(out, frames);
    }

    // Forgets the input heard so far, as if silence had come before.
    void reset();

private:
    // Input frames still missing for the next `frames` outputs.
    int inputWanted(int frames) const;
    void filter(float* out, int frames);

    int m_inputRate;
    // Input frames per output frame: m_step / m_phaseCount, in lowest terms.
    std::int64_t m_step = 1;
    std::int64_t m_phaseCount = 1;
    // The filter has m_tableSize phases of m_taps coefficients each (a multiple of four), every one
    // stored twice in a row.
    int m_taps = 0;
    std::int64_t m_tableSize = 1;
    std::vector<float> m_table;

    // Input frames from absolute index m_bufferStart; the next output lies at input time
    // m_position + m_fraction / m_phaseCount.
    std::vector<float> m_buffer;
    int m_buffered = 0;
    std::int64_t m_bufferStart = 0;
    std::int64_t m_position = 0;
    std::int64_t m_fraction = 0;
};

} // namespace tavrin
