/*
 * Produces a waveform sample by sample from a phase counted in cycles. Next computes the value at
 * the current phase, then advances it, so pitch can change between calls without a jump. Noise
 * reuses the phase as a clock: each wrap draws a new held value.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// Xorshift never leaves zero, so a seed of 0 becomes 1.
Oscillator::Oscillator(Wave wave, uint32_t seed) : wave_(wave), noise_(seed ? seed : 1) {
    if (wave_ == Wave::Noise) held_ = NextRandom();
}

// Rounds off a jump within one sample step of the edge. At t = 0 it returns -1, which puts a saw
// at 0, midway through its fall from 1 to -1.
double Oscillator::PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillator::NextRandom() {
    // xorshift32: tiny, fast and the same on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return noise_ / 2147483648.0 - 1.0;
}

double Oscillator::Next(double hz, double sampleRate, double duty, double phaseOffset) {
    const double dt = std::clamp(hz / sampleRate, 0.0, 0.5);
    const double t = phase_;
    double value = 0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2 * std::numbers::pi * (t + phaseOffset));
            break;
        case Wave::Square: {
            duty = std::clamp(duty, 0.05, 0.95);
            value = (t < duty ? 1.0 : -1.0) + PolyBlep(t, dt) -
                    PolyBlep(std::fmod(t + 1 - duty, 1.0), dt);
            value -= 2 * duty - 1;  // a narrow pulse is off-centre: take its mean out
            break;
        }
        case Wave::Saw:
            value = 2 * t - 1 - PolyBlep(t, dt);
            break;
        case Wave::Triangle:
            value = 4 * std::abs(t - 0.5) - 1;
            break;
        case Wave::Noise:
            if (hz <= 0 || hz >= sampleRate) return NextRandom();
            value = held_;
            break;
    }
    phase_ += hz / sampleRate;
    if (phase_ >= 1) {
        // Drops whole cycles, so a step of several cycles still lands in 0..1.
        phase_ -= std::floor(phase_);
        if (wave_ == Wave::Noise) held_ = NextRandom();
    }
    return value;
}

}  // namespace soundgen
