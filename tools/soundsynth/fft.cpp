/*
 * Transforms a power-of-two block in place: a bit-reversal reordering, then butterfly passes of
 * doubling length. The per-thread twiddle table is rebuilt only when the size changes, and the
 * inverse reuses it by conjugation.
 */
#include "fft.h"

#include "dsp.h"

#include <utility>

namespace tavrin::synth {

void fft(std::vector<std::complex<float>>& data, bool inverse) {
    const std::size_t n = data.size();
    // The twiddles of the last size asked for, per thread: callers use one size many times over.
    thread_local std::vector<std::complex<float>> twiddles;
    if (twiddles.size() != n / 2) {
        twiddles.resize(n / 2);
        for (std::size_t k = 0; k < n / 2; ++k)
            twiddles[k] = std::polar(1.0f, float(-kTwoPi * double(k) / double(n)));
    }
    // j holds the bit-reversed i, stepped by a reversed increment: for n = 8, i = 1 and 3 give j =
    // 4 and 6, and each pair is swapped once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::size_t stride = n / length, half = length / 2;
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < half; ++k) {
                // k * stride indexes the full-size table, giving exp(-2πi k / length) in every
                // pass.
                const std::complex<float> w =
                    inverse ? std::conj(twiddles[k * stride]) : twiddles[k * stride];
                const std::complex<float> a = data[start + k], b = data[start + k + half] * w;
                data[start + k] = a + b;
                data[start + k + half] = a - b;
            }
        }
    }
}

} // namespace tavrin::synth
