#pragma once
// OnePole: the simplest low or high pass filter (6 dB per octave), one state value. The cutoff
// may change every sample, which is how a sweep opens or closes a sound.

namespace soundgen {

class OnePole {
public:
    double LowPass(double x, double cutoffHz, double sampleRate);
    // What the low pass takes away: the input minus its low part.
    double HighPass(double x, double cutoffHz, double sampleRate);

private:
    static double Coefficient(double cutoffHz, double sampleRate);
    double state_ = 0;
};

}  // namespace soundgen
