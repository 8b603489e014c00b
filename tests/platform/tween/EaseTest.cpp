// Ease functions at known points, their ends, and lookup by name.
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

// Pins the ease functions to fixed numbers and to rules shared by the enum values below
// kEaseCount. A table of ease, time and expected value covers the inside of the curves, where
// their shapes differ. A loop over the enum then checks both ends, the clamping and the absence of
// jumps, and the last test ties EaseName and EaseFromName together in both directions. The tests
// share no state.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EaseTest, KnownValuesAtFixedPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        // A flash blinks: full at the end of its first step, dark again at the end of the second.
        {Ease::Flash, 0.2f, 1.f},
        {Ease::Flash, 0.4f, 0.f},
    };
    // The expected numbers are rounded to about seven decimals, so the comparison allows 1e-5
    // instead of asking for equality.
    for (const EaseCase& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The cast needs enum values that run from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6f);
        // Times outside 0..1 must give the end values, not a continuation of the curve.
        EXPECT_NEAR(EaseValue(ease, -3), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 7), 1, 1e-6f);
        // Just inside the ends the value is near them: no jump at either end.
        EXPECT_NEAR(EaseValue(ease, 1e-5f), 0, 0.01f);
        // The bound leaves room for a steep end: InCirc is about sqrt(2e-5) = 0.0045 below 1 here.
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-5f), 1, 0.01f);
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease ease = static_cast<Ease>(i);
        ASSERT_FALSE(EaseName(ease).empty());
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    // A name must match in case and in full length; otherwise the optional comes back empty.
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_FALSE(EaseFromName("OutBackX").has_value());
}
