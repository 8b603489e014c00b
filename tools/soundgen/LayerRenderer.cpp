/*
 * Turns a layer's description into samples. For each one it works out the envelope level and the
 * momentary pitch, asks the oscillator for a value, then filters it, applies tremolo and adds it
 * to the buffer. Oscillator and filter state last for one call, so layers mixed into the same
 * buffer do not disturb each other.
 */
#include "LayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "OnePole.h"
#include "Oscillator.h"

namespace soundgen {

void LayerRenderer::Mix(const Layer& layer, std::vector<float>& out, double sampleRate, bool wrap) {
    const size_t size = out.size();
    if (size == 0 || layer.gain == 0) return;
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const int64_t begin = std::llround(std::max(layer.start, 0.0) * sampleRate);
    const int64_t count = static_cast<int64_t>(std::ceil(layer.Length() * sampleRate));
    // A slide over no time at all is already over: its end pitch from the first sample.
    const double slideTime = std::max(layer.slide > 0 ? layer.slide : layer.hold, 1e-9);
    // The slide moves by equal ratios, so it sounds even: from 440 to 880 Hz, halfway is about 622
    // Hz.
    const double slideRatio = layer.hzEnd > 0 && layer.hz > 0 ? layer.hzEnd / layer.hz : 1;
    const bool sweep = layer.lowPass > 0 && layer.lowPassEnd > 0;
    const double sweepRatio = sweep ? layer.lowPassEnd / layer.lowPass : 1;
    const int poles = std::clamp(layer.lowPassPoles, 1, 2);

    Oscillator osc(layer.wave, layer.seed);
    double modPhase = 0;
    OnePole lowPass[2];
    OnePole highPass;
    for (int64_t i = 0; i < count; ++i) {
        int64_t at = begin + i;
        if (at >= static_cast<int64_t>(size)) {
            if (!wrap) break;
            // A layer longer than the buffer wraps repeatedly and adds onto itself.
            at %= static_cast<int64_t>(size);
        }
        const double t = i / sampleRate;
        const double level = Envelope::Level(layer.env, layer.hold, t);

        double hz = layer.hz;
        if (slideRatio != 1) hz *= std::pow(slideRatio, std::min(t / slideTime, 1.0));
        if (layer.vibratoCents != 0)
            hz *= std::exp2(layer.vibratoCents / 1200 * std::sin(kTwoPi * layer.vibratoHz * t));

        double phaseOffset = 0;
        if (layer.fmRatio > 0 && layer.fmIndex != 0) {
            // Scaling by the level makes the tone duller as it fades; dividing by 2π turns radians
            // into the cycles the oscillator expects.
            phaseOffset = layer.fmIndex * level * std::sin(kTwoPi * modPhase) / kTwoPi;
            // The phase is accumulated, not computed from t, so it stays continuous while the
            // pitch moves.
            modPhase += hz * layer.fmRatio / sampleRate;
            modPhase -= std::floor(modPhase);
        }

        double s = osc.Next(hz, sampleRate, layer.duty, phaseOffset);
        if (layer.lowPass > 0) {
            double cutoff = layer.lowPass;
            if (sweep) cutoff *= std::pow(sweepRatio, t / layer.Length());
            for (int p = 0; p < poles; ++p)
                s = lowPass[p].LowPass(s, cutoff, sampleRate);
        }
        if (layer.highPass > 0) s = highPass.HighPass(s, layer.highPass, sampleRate);
        // Tremolo only lowers the level: a depth of 0.4 swings between 1 and 0.6.
        if (layer.tremoloDepth > 0)
            s *= 1 - layer.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * layer.tremoloHz * t));
        out[at] += static_cast<float>(s * level * layer.gain);
    }
}

}  // namespace soundgen
