#include "rate_converter.h"

#include "kaiser_window.h"
#include "vector_clones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace tavrin {

namespace {

// Taps per output frame when raising the rate; lowering it widens the filter in proportion.
constexpr int kTaps = 16;
// The pass band ends at this share of the lower rate's Nyquist frequency.
constexpr double kCutoff = 0.9;
// Kaiser window shape: side lobes about 80 dB down.
constexpr double kBeta = 8.0;
// At most this many filter phases; rarer rate pairs use the nearest phase.
constexpr std::int64_t kMaxPhases = 1024;

} // namespace

RateConverter::RateConverter(int inputRate, int outputRate)
    : m_inputRate(inputRate) {
    const int common = std::gcd(inputRate, outputRate);
    m_step = inputRate / common;
    m_phaseCount = outputRate / common;
    const double lower = std::min(1.0, double(outputRate) / inputRate);
    m_taps = 4 * int(std::ceil(kTaps / lower / 4.0));
    m_tableSize = std::min(m_phaseCount, kMaxPhases);

    // Each phase is a windowed sinc sampled at its fractional offset, scaled to unity gain at DC.
    const double cutoff = 0.5 * kCutoff * lower; // cycles per input frame
    const double half = m_taps / 2.0;
    std::vector<double> taps(std::size_t(m_taps), 0.0);
    m_table.resize(std::size_t(m_tableSize) * std::size_t(m_taps) * 2);
    for (std::int64_t phase = 0; phase < m_tableSize; ++phase) {
        double sum = 0.0;
        for (int j = 0; j < m_taps; ++j) {
            const double d = double(phase) / double(m_tableSize) + half - 1.0 - j;
            const double x = 2.0 * cutoff * d;
            const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double u = d / half;
            const double window = kaiserWindow(u, kBeta);
            taps[std::size_t(j)] = 2.0 * cutoff * sinc * window;
            sum += taps[std::size_t(j)];
        }
        // Each coefficient twice, for the left and the right sample of a frame.
        float* row = m_table.data() + phase * m_taps * 2;
        for (int j = 0; j < m_taps; ++j)
            row[j * 2] = row[j * 2 + 1] = float(taps[std::size_t(j)] / sum);
    }

    const auto maxInput = std::size_t(kMaxOutputFrames * m_step / m_phaseCount + 2);
    m_buffer.assign((std::size_t(m_taps) + maxInput + 2) * 2, 0.0f);
    reset();
}

void RateConverter::reset() {
    std::fill(m_buffer.begin(), m_buffer.end(), 0.0f);
    // The frames before the first input count as silence.
    m_buffered = m_taps / 2 - 1;
    m_bufferStart = -m_buffered;
    m_position = 0;
    m_fraction = 0;
}

int RateConverter::inputWanted(int frames) const {
    const std::int64_t last = m_position + (m_fraction + std::int64_t(frames - 1) * m_step) / m_phaseCount;
    return int(std::max<std::int64_t>(0, last + m_taps / 2 + 1 - (m_bufferStart + m_buffered)));
}

TAVRIN_VECTOR_CLONES void RateConverter::filter(float* out, int frames) {
    const int before = m_taps / 2 - 1;
    for (int k = 0; k < frames; ++k) {
        const std::int64_t phase =
            m_tableSize == m_phaseCount ? m_fraction : m_fraction * m_tableSize / m_phaseCount;
        const float* taps = m_table.data() + phase * m_taps * 2;
        const float* in = m_buffer.data() + (m_position - before - m_bufferStart) * 2;
        // Eight lanes of left and right sums side by side: the compiler turns this into vector code.
        float lanes[8] = {};
        for (int j = 0; j < m_taps * 2; j += 8) {
            for (int lane = 0; lane < 8; ++lane)
                lanes[lane] += taps[j + lane] * in[j + lane];
        }
        out[k * 2] = (lanes[0] + lanes[4]) + (lanes[2] + lanes[6]);
        out[k * 2 + 1] = (lanes[1] + lanes[5]) + (lanes[3] + lanes[7]);
        m_fraction += m_step;
        while (m_fraction >= m_phaseCount) {
            m_fraction -= m_phaseCount;
            ++m_position;
        }
    }
    // Keep only the frames the next output still reaches back to.
    const auto drop = int(m_position - before - m_bufferStart);
    if (drop > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + std::size_t(drop) * 2,
                     sizeof(float) * std::size_t(m_buffered - drop) * 2);
        m_buffered -= drop;
        m_bufferStart += drop;
    }
}

} // namespace tavrin
