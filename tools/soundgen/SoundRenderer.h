#pragma once
// SoundRenderer: turns a recipe into finished samples: layers mixed, echo added, mastered.

#include <vector>

#include "SoundRecipe.h"

namespace soundgen {

class SoundRenderer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kMaxSeconds = 1.0;  // a longer recipe is cut there...
    static constexpr double kCutFade = 0.15;    // ...and fades out over its last seconds
    static constexpr double kLoudnessDb =
        -13;  // loudest 50 ms as a phone plays it, before the trim

    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
    // Seconds the finished sound lasts.
    static double Length(const SoundRecipe& recipe);

private:
    static void Saturate(std::vector<float>& samples, double drive);
    // Seconds until every layer and echo has died away.
    static double NaturalLength(const SoundRecipe& recipe);
};

}  // namespace soundgen
