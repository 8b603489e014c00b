// The last stage of the mix: whatever adds up, the output stays under its ceiling, a quiet mix
// passes untouched but for the master gain, and a loud moment glides down and recovers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/audio/OutputLimiter.h"

using platform::OutputLimiter;

namespace {

constexpr int kRate = 44100;

// `seconds` of stereo frames, both channels `signal(frame)`, through a fresh limiter in
// buffers of 1024 frames as the mixer hands them over.
std::vector<float> Limit(const std::function<float(int)>& signal, double seconds,
                         OutputLimiter& limiter) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f)
        samples[2 * f] = samples[2 * f + 1] = signal(f);
    for (int at = 0; at < frames; at += 1024)
        limiter.Process(samples.data() + 2 * at, std::min(1024, frames - at));
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

float Tone(int frame, float amplitude) {
    return amplitude * std::sin(frame * 0.07f);
}

}  // namespace

TEST(OutputLimiterTest, NothingPassesTheCeilingWhateverAddsUp) {
    struct Case {
        const char* what;
        std::function<float(int)> signal;
        float loudest;  // the least the output's peak should keep
    };
    const Case cases[] = {
        {"one full-scale tone", [](int f) { return Tone(f, 1.0f); }, 0.6f},
        {"six loud voices at once",
         [](int f) {
             float sum = 0;
             for (int v = 0; v < 6; ++v)
                 sum += 0.9f * std::sin(f * (0.05f + 0.01f * v));
             return sum;
         },
         0.6f},
        {"a lone spike", [](int f) { return f == 5000 ? 12.0f : 0.0f; }, 0.9f},
        {"square wave past full scale", [](int f) { return (f / 50) % 2 ? 3.0f : -3.0f; }, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputLimiter limiter(kRate, 2);
        std::vector<float> out = Limit(c.signal, 0.5, limiter);
        EXPECT_LE(Peak(out), OutputLimiter::CEILING);
        EXPECT_GE(Peak(out), c.loudest * OutputLimiter::CEILING) << "turned down, not muted";
        EXPECT_EQ(limiter.samplesOverFullScaleOut(), 0u);
        EXPECT_GT(limiter.samplesOverFullScaleIn(), 0u);
        EXPECT_EQ(limiter.samplesOut(), out.size());
    }
}

TEST(OutputLimiterTest, AQuietMixOnlyTakesTheMasterGainAndTheDelay) {
    OutputLimiter limiter(kRate, 2);
    // Music and one effect at their loudest: 0.42 + 0.84 of full scale.
    auto signal = [](int f) { return Tone(f, 0.42f) + Tone(f * 3, 0.84f) * (f > 9000); };
    std::vector<float> out = Limit(signal, 0.5, limiter);
    const int delay = limiter.latencyFrames();
    EXPECT_GT(delay, 0);
    for (int f = delay; f < static_cast<int>(out.size() / 2); f += 37)
        ASSERT_FLOAT_EQ(out[2 * f], signal(f - delay) * OutputLimiter::MASTER_GAIN) << f;
    EXPECT_GT(limiter.samplesOverFullScaleIn(), 0u) << "it clipped without the headroom";
}

TEST(OutputLimiterTest, ALoudMomentGlidesDownAndRecovers) {
    // A steady level, so the gain reads straight off the output: quiet, too loud, quiet again.
    OutputLimiter limiter(kRate, 2);
    const int loudFrom = kRate / 5, loudTo = loudFrom + kRate / 2;
    auto level = [&](int f) { return f >= loudFrom && f < loudTo ? 4.0f : 0.5f; };
    std::vector<float> out = Limit(level, 1.5, limiter);
    const int delay = limiter.latencyFrames();
    auto gainAt = [&](int f) {
        return out[2 * f] / (level(f - delay) * OutputLimiter::MASTER_GAIN);
    };
    EXPECT_FLOAT_EQ(gainAt(delay + loudFrom - 2 * delay), 1) << "untouched until the look-ahead";
    float largestFall = 0;
    for (int f = delay + 1; f < delay + loudTo; ++f)
        largestFall = std::max(largestFall, gainAt(f - 1) - gainAt(f));
    EXPECT_GT(largestFall, 0);
    EXPECT_LE(largestFall, 1.0f / delay + 1e-4f) << "a glide over the look-ahead, not a jump";
    EXPECT_NEAR(out[2 * (delay + loudFrom + kRate / 4)], OutputLimiter::CEILING, 1e-4f)
        << "held at the ceiling while it lasts";
    EXPECT_NEAR(gainAt(delay + loudTo + kRate / 2), 1.0f, 0.01f) << "back half a second on";
}
