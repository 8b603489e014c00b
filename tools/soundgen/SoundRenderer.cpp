/*
 * Mixes a recipe's layers into one buffer, sized beforehand from their ends and the echo's tail,
 * then runs echo, saturation and mastering over that same buffer in place.
 */
#include "SoundRenderer.h"

#include <algorithm>
#include <cmath>

#include "LayerRenderer.h"
#include "Master.h"

namespace soundgen {

double SoundRenderer::NaturalLength(const SoundRecipe& recipe) {
    double end = 0;
    for (const Layer& layer : recipe.layers)
        end = std::max(end, layer.End());
    return end + recipe.echo.Tail();
}

double SoundRenderer::Length(const SoundRecipe& recipe) {
    return std::min(NaturalLength(recipe), kMaxSeconds);
}

void SoundRenderer::Saturate(std::vector<float>& samples, double drive) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    // The peak goes to 1 first, so the amount of drive means the same for every recipe.
    const double norm = std::tanh(drive);
    // The loudest sample lands on 1 or -1 and quieter ones are lifted towards it: with drive 2, a
    // sample at half the peak becomes tanh(1) / tanh(2), about 0.79.
    for (float& s : samples)
        s = static_cast<float>(std::tanh(drive * s / peak) / norm);
}

std::vector<float> SoundRenderer::Render(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> samples(static_cast<size_t>(std::ceil(Length(recipe) * sampleRate)), 0.f);
    for (const Layer& layer : recipe.layers)
        LayerRenderer::Mix(layer, samples, sampleRate, false);
    Echo::Apply(recipe.echo, samples, sampleRate, false);
    // A drive of 0 has to skip this step, because norm would be tanh(0) = 0 and the division would
    // fail.
    if (recipe.drive > 0) Saturate(samples, recipe.drive);
    MasterSettings master;
    master.loudnessDb = kLoudnessDb + recipe.loudnessDb;
    // A recipe that fits ends by itself; one that is cut would stop abruptly without the fade.
    if (NaturalLength(recipe) > kMaxSeconds) master.fadeOut = kCutFade;
    Master::Finish(samples, sampleRate, master);
    return samples;
}

}  // namespace soundgen
