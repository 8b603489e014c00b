/*
 * Fills in a Layer through setters that store a value and return the same object, so a chain edits
 * one layer and a later call overrides an earlier one. Tone and Noise make the layer a chain
 * starts from. Values are stored as given; limits are applied when the layer is rendered.
 */
#include "Layer.h"

namespace soundgen {

Layer& Layer::At(double seconds) {
    start = seconds;
    return *this;
}

Layer& Layer::Hold(double seconds) {
    hold = seconds;
    return *this;
}

Layer& Layer::Env(double attack, double decay, double sustain, double release) {
    env = {attack, decay, sustain, release};
    return *this;
}

// Sets hold as well as the envelope, so a later Hold or Env undoes part of it. Pluck(0.002, 0.08)
// holds 0.082 s and lasts 0.087 s with the release.
Layer& Layer::Pluck(double attack, double decay) {
    hold = attack + decay;
    env = {attack, decay, 0, 0.005};
    return *this;
}

Layer& Layer::Slide(Pitch to, double seconds) {
    hzEnd = to.Hz();
    slide = seconds;
    return *this;
}

Layer& Layer::Duty(double pulseWidth) {
    duty = pulseWidth;
    return *this;
}

Layer& Layer::Vibrato(double rateHz, double cents) {
    vibratoHz = rateHz;
    vibratoCents = cents;
    return *this;
}

Layer& Layer::Tremolo(double rateHz, double depth) {
    tremoloHz = rateHz;
    tremoloDepth = depth;
    return *this;
}

Layer& Layer::Fm(double ratio, double index) {
    fmRatio = ratio;
    fmIndex = index;
    return *this;
}

Layer& Layer::LowPass(double hz, double endHz, int poles) {
    lowPass = hz;
    lowPassEnd = endHz;
    lowPassPoles = poles;
    return *this;
}

Layer& Layer::HighPass(double hz) {
    highPass = hz;
    return *this;
}

Layer& Layer::Gain(double linear) {
    gain = linear;
    return *this;
}

Layer& Layer::Seed(uint32_t value) {
    seed = value;
    return *this;
}

Layer Tone(Wave wave, Pitch pitch) {
    Layer layer;
    layer.wave = wave;
    layer.hz = pitch.Hz();
    return layer;
}

Layer Noise(double rateHz) {
    Layer layer;
    layer.wave = Wave::Noise;
    // Must be written even when it is 0, because the field's default is 440.
    layer.hz = rateHz;
    return layer;
}

}  // namespace soundgen
