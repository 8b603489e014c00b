#pragma once
// Layer: one voice of a sound, as a description: a waveform at a pitch (which may slide),
// shaped by an envelope, coloured by filters, placed at a start time. A sound is a few layers
// mixed; a song note is its instrument's layer at the note's pitch.
// The setters chain, so a table entry reads as one line:
//     Tone(Wave::Square, "B5").Pluck(0.002, 0.08).LowPass(5000).Gain(0.5)

#include <cstdint>

#include "Pitch.h"

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Seconds, except `sustain` (0..1 of the peak).
struct Adsr {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;
};

struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;   // seconds from the start of the sound
    double hold = 0.1;  // seconds the note is held (attack, decay, sustain); the release follows
    Adsr env;
    double hz = 440;    // for noise: how often a new value is drawn (0 = every sample)
    double hzEnd = 0;   // pitch the slide ends on; 0 = no slide
    double slide = 0;   // seconds the slide takes; 0 = the whole hold
    double duty = 0.5;  // pulse width of a square
    double vibratoHz = 0, vibratoCents = 0;
    double tremoloHz = 0, tremoloDepth = 0;  // depth 0..1 of the level
    double fmRatio = 0, fmIndex = 0;  // sines only: a modulator at hz × ratio, bright at the onset
    double lowPass = 0, lowPassEnd = 0;  // cutoff in Hz swept over the layer; 0 = off
    int lowPassPoles = 1;                // 1 or 2 one-pole stages (6 or 12 dB per octave)
    double highPass = 0;                 // Hz; 0 = off
    double gain = 1;
    uint32_t seed = 1;  // noise draws

    double Length() const { return hold + env.release; }  // seconds of sound it makes
    double End() const { return start + Length(); }

    Layer& At(double seconds);
    Layer& Hold(double seconds);
    Layer& Env(double attack, double decay, double sustain, double release);
    // A struck note: rises over `attack`, dies away over `decay`, nothing held.
    Layer& Pluck(double attack, double decay);
    Layer& Slide(Pitch to, double seconds = 0);
    Layer& Duty(double pulseWidth);
    Layer& Vibrato(double rateHz, double cents);
    Layer& Tremolo(double rateHz, double depth);
    Layer& Fm(double ratio, double index);
    Layer& LowPass(double hz, double endHz = 0, int poles = 1);
    Layer& HighPass(double hz);
    Layer& Gain(double linear);
    Layer& Seed(uint32_t value);
};

Layer Tone(Wave wave, Pitch pitch);
// Noise drawn afresh every sample, or `rateHz` times a second (a grainier, pitched hiss).
Layer Noise(double rateHz = 0);

}  // namespace soundgen
