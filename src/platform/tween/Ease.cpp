/*
 * Turns progress t into eased progress with one formula per kind, and maps kinds to names and
 * back. EaseValue answers both ends itself, so the formulas in its switch see only t strictly
 * between 0 and 1. The helpers above it serve the bounce and flash kinds, which need several
 * pieces. The name table is indexed by the enum's value, which ties its order to that of Ease.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

namespace {

// Sets how far the back kinds leave 0..1: OutBack peaks at about 1.1 near t = 0.58, and InBack
// dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// Blinks of the flash kinds: 0 -> 1 -> 0 ... in this many equal steps, ending at 1 (odd).
constexpr int kFlashSteps = 5;

// Four parabolas that meet at height 1, because n = d * d: at t = 1/d the first gives n / (d * d)
// = 1. The added constants are the low points of the later arcs, 0.75, 0.9375 and 0.984375, so
// each bounce is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Triangle wave with kFlashSteps half periods: 0 at 0, 1 at 1.
float FlashWave(float t) {
    float phase = t * kFlashSteps;
    // The cap makes t = 1 the end of the last rising step (step 4, frac 1) rather than the start
    // of a sixth. For t = 0.25 the phase is 1.25, so step 1 falls and gives 1 - 0.25 = 0.75.
    int step = std::min(static_cast<int>(phase), kFlashSteps - 1);
    float frac = phase - step;
    return step % 2 == 0 ? frac : 1 - frac;
}

// Blinks that grow towards full strength.
float InFlash(float t) {
    // The peaks at t = 0.2, 0.6 and 1 reach 0.2, 0.6 and 1.
    return FlashWave(t) * t;
}
// Blinks that fade out into a steady 1.
float OutFlash(float t) {
    float w = FlashWave(t);
    // Blends the wave with 1 by weight t, so the dips to 0 at t = 0.4 and 0.8 are lifted to 0.4
    // and 0.8.
    return w + (1 - w) * t;
}

// The in-out form of any ease: the "in" curve over the first half, the "out" over the second.
template <class In, class Out>
float InOut(float t, In in, Out out) {
    // Both curves must run from 0 to 1, or the halves would not meet at 0.5: t = 0.5 takes the
    // second branch and gives 0.5 + 0.5 * out(0).
    return t < 0.5f ? 0.5f * in(2 * t) : 0.5f + 0.5f * out(2 * t - 1);
}

// Must follow the order of Ease exactly, as a swapped pair would silently exchange two kinds in
// content. Too many names fail to compile, but too few leave empty ones at the end.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",     "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",     "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",     "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce",   "OutBounce",
    "InOutBounce", "Flash",     "InFlash",    "OutFlash",     "InOutFlash",
};

}  // namespace

float EaseValue(Ease ease, float t) {
    using std::pow;
    using std::sin;
    using std::sqrt;
    constexpr float pi = Mathf::PI;
    // Some formulas miss the ends: InExpo at 0 would give 2^-10, about 0.001, so a tween would not
    // start exactly at its start value.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The second half is the first one turned about the middle: 0.25 gives 0.125 and 0.75
            // gives 1 - 0.125 = 0.875. The factors 2, 4, 8 and 16 of the power kinds make both
            // halves meet at 0.5.
            return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return pow(t, 4.f);
        case Ease::OutQuart:
            return 1 - pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * pow(t, 4.f) : 1 - pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return pow(t, 5.f);
        case Ease::OutQuint:
            return 1 - pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * pow(t, 5.f) : 1 - pow(-2 * t + 2, 5.f) / 2;
        case Ease::InExpo:
            return pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? pow(2.f, 20 * t - 10) / 2 : (2 - pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - sqrt(1 - t * t);
        case Ease::OutCirc:
            return sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2
                            : (sqrt(1 - pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InBack: {
            constexpr float c = kBackOvershoot;
            return (c + 1) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = kBackOvershoot;
            float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would also halve the overshoot; the larger
            // constant brings it back to about 0.1.
            constexpr float c = kBackOvershoot * 1.525f;
            return t < 0.5f ? (pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        // Elastic kinds: amplitude 1, period 0.3 (0.45 for in-out).
        case Ease::InElastic:
            // The phase puts the sine at -1 when t = 1: (10 - 10.75) * 2pi/3 = -pi/2, so the curve
            // arrives at exactly 1. OutElastic is the same curve reversed and flipped, with its
            // sine at -1 when t = 0.
            return -pow(2.f, 10 * t - 10) * sin((t * 10 - 10.75f) * (2 * pi / 3));
        case Ease::OutElastic:
            return pow(2.f, -10 * t) * sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::InOutElastic: {
            constexpr float c = 2 * pi / 4.5f;
            return t < 0.5f ? -(pow(2.f, 20 * t - 10) * sin((20 * t - 11.125f) * c)) / 2
                            : (pow(2.f, -20 * t + 10) * sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce:
            // An "in" bounce is the "out" one played backwards and upside down.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(
                t, [](float u) { return 1 - OutBounce(1 - u); }, OutBounce);
        case Ease::Flash:
            return FlashWave(t);
        case Ease::InFlash:
            return InFlash(t);
        case Ease::OutFlash:
            return OutFlash(t);
        case Ease::InOutFlash:
            return InOut(t, InFlash, OutFlash);
    }
    // Reached only by a value outside the enum, such as a bad cast; it eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace platform
