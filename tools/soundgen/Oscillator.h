#pragma once
// Oscillator: one running waveform. Square and saw are band-limited at their edges (polyBLEP),
// so high notes stay clean instead of buzzing with aliases. Noise comes from its own seeded
// generator, so a sound is the same every time it is made.

#include <cstdint>

#include "Layer.h"

namespace soundgen {

class Oscillator {
public:
    explicit Oscillator(Wave wave, uint32_t seed = 1);

    // The next sample (-1..1) at `hz`. For noise, `hz` is how often a new value is drawn
    // (0 or at least the sample rate: every sample). `phaseOffset`, in cycles, bends the phase
    // of a sine (the carrier of a bell-like FM tone); other waves ignore it.
    double Next(double hz, double sampleRate, double duty = 0.5, double phaseOffset = 0);

private:
    static double PolyBlep(double t, double dt);
    double NextRandom();

    Wave wave_;
    double phase_ = 0;  // cycles, 0..1
    uint32_t noise_;
    double held_ = 0;
};

}  // namespace soundgen
