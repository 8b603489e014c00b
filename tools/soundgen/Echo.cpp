#include "Echo.h"

#include <algorithm>
#include <cmath>

#include "OnePole.h"

namespace soundgen {

double EchoSettings::Tail() const {
    if (!On()) return 0;
    const double fb = std::clamp(feedback, 0.01, 0.95);
    return delay * std::ceil(std::log(0.02 / mix) / std::log(fb) + 1);
}

void Echo::Apply(const EchoSettings& echo, std::vector<float>& samples, double sampleRate,
                 bool looped) {
    const size_t n = samples.size();
    const size_t d = static_cast<size_t>(std::lround(echo.delay * sampleRate));
    if (!echo.On() || d == 0 || n == 0 || (looped && d >= n)) return;
    const double fb = std::clamp(echo.feedback, 0.0, 0.95);
    const std::vector<float> dry = samples;
    // line[i] holds what enters the delay at sample i: the dry sound plus the damped feedback.
    std::vector<double> line(n, 0.0);
    OnePole damp;
    // A loop runs twice round so that the repeats of its end reach its start; the second
    // round is the one kept.
    const size_t total = looped ? 2 * n : n;
    for (size_t k = 0; k < total; ++k) {
        const size_t i = k % n;
        double delayed = 0;
        if (k >= d) delayed = line[(k - d) % n];
        line[i] = dry[i] + fb * damp.LowPass(delayed, echo.damping, sampleRate);
        if (!looped || k >= n) samples[i] = static_cast<float>(dry[i] + echo.mix * delayed);
    }
}

}  // namespace soundgen
