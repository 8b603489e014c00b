/*
 * Moves one stored value a fraction of the way towards each input; the high pass is the remainder.
 * Both modes advance that value, so each signal and stage needs its own object.
 */
#include "OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double OnePole::Coefficient(double cutoffHz, double sampleRate) {
    const double hz = std::clamp(cutoffHz, 1.0, 0.49 * sampleRate);
    return 1 - std::exp(-2 * std::numbers::pi * hz / sampleRate);
}

double OnePole::LowPass(double x, double cutoffHz, double sampleRate) {
    state_ += Coefficient(cutoffHz, sampleRate) * (x - state_);
    return state_;
}

double OnePole::HighPass(double x, double cutoffHz, double sampleRate) {
    return x - LowPass(x, cutoffHz, sampleRate);
}

}  // namespace soundgen
