#include "Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "OnePole.h"

namespace soundgen {

namespace {
constexpr double kDcCutoff = 20;  // Hz: below anything we play, above the drift we remove
constexpr double kSilenceDb = -120;
constexpr double kSpeakerCutoff = 250;  // Hz: roughly where a phone's speaker gives up
}  // namespace

double Master::DbToGain(double db) {
    return std::pow(10.0, db / 20);
}

double Master::GainToDb(double gain) {
    return gain > 0 ? std::max(20 * std::log10(gain), kSilenceDb) : kSilenceDb;
}

double Master::PeakDb(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return GainToDb(peak);
}

double Master::LoudnessDb(const std::vector<float>& samples, double sampleRate, double window) {
    // Measured as a phone speaker plays it: the deep bass it cannot reproduce does not count,
    // so a thump is made loud by its audible body rather than by a boom nobody hears.
    std::vector<float> heard = samples;
    OnePole speaker;
    for (float& s : heard)
        s = static_cast<float>(speaker.HighPass(s, kSpeakerCutoff, sampleRate));
    const size_t n = heard.size();
    if (n == 0) return kSilenceDb;
    size_t w = window > 0 ? static_cast<size_t>(window * sampleRate) : n;
    w = std::clamp<size_t>(w, 1, n);
    const size_t hop = std::max<size_t>(w / 5, 1);
    double loudest = 0;
    for (size_t from = 0;; from += hop) {
        from = std::min(from, n - w);
        double sum = 0;
        for (size_t i = from; i < from + w; ++i)
            sum += double(heard[i]) * heard[i];
        loudest = std::max(loudest, sum / w);
        if (from + w >= n) break;
    }
    return GainToDb(std::sqrt(loudest));
}

void Master::RemoveDc(std::vector<float>& samples, double sampleRate, bool looped) {
    if (samples.empty()) return;
    OnePole filter;
    if (looped) {  // settle the filter on one round of the loop first
        for (float s : samples)
            filter.HighPass(s, kDcCutoff, sampleRate);
    }
    for (float& s : samples)
        s = static_cast<float>(filter.HighPass(s, kDcCutoff, sampleRate));
    // What the filter leaves of a very short sound's offset goes with its mean.
    double mean = 0;
    for (float s : samples)
        mean += s;
    mean /= samples.size();
    for (float& s : samples)
        s = static_cast<float>(s - mean);
}

void Master::FadeEnds(std::vector<float>& samples, double sampleRate, double fadeIn,
                      double fadeOut) {
    const size_t n = samples.size();
    const size_t in = std::min(n, static_cast<size_t>(fadeIn * sampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fadeOut * sampleRate));
    // Raised-cosine ramps: smooth at both ends, so the fade itself does not click.
    auto ramp = [](double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); };
    for (size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(ramp(double(i) / in));
    for (size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(ramp(double(i) / out));
}

void Master::Finish(std::vector<float>& samples, double sampleRate,
                    const MasterSettings& settings) {
    RemoveDc(samples, sampleRate, settings.looped);
    const double loudness = LoudnessDb(samples, sampleRate, settings.loudnessWindow);
    const double peak = PeakDb(samples);
    if (peak > kSilenceDb) {
        const double gainDb = std::min(settings.loudnessDb - loudness, settings.ceilingDb - peak);
        const float gain = static_cast<float>(DbToGain(gainDb));
        for (float& s : samples)
            s *= gain;
    }
    if (!settings.looped) FadeEnds(samples, sampleRate, settings.fadeIn, settings.fadeOut);
}

}  // namespace soundgen
