#pragma once

#include <cmath>

namespace tavrin {

// The Kaiser window at u in [-1, 1] (0 outside), shaped by beta: the taper of every windowed-sinc
// filter of the mixer.
inline double kaiserWindow(double u, double beta) {
    const auto besselI0 = [](double x) {
        double sum = 1.0;
        double term = 1.0;
        for (int k = 1; k < 40; ++k) {
            term *= (x / (2.0 * k)) * (x / (2.0 * k));
            sum += term;
        }
        return sum;
    };
    return std::fabs(u) < 1.0 ? besselI0(beta * std::sqrt(1.0 - u * u)) / besselI0(beta) : 0.0;
}

} // namespace tavrin
