#pragma once

// An in-place radix-2 FFT, for spectrograms and correlations of rendered sounds.

#include <complex>
#include <vector>

namespace tavrin::synth {

// `data.size()` must be a power of two; `inverse` leaves the result unscaled.
void fft(std::vector<std::complex<float>>& data, bool inverse = false);

} // namespace tavrin::synth
