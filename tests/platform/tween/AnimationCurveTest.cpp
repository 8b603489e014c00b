// Authored Hermite curves: evaluation between and outside keys, and loading from content.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/system/Log.h"
#include "platform/tween/AnimationCurve.h"

using namespace platform;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndIsFlatOutsideTheKeys) {
    // Keys out of order on purpose: they are sorted by time.
    AnimationCurve curve{{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);  // flat tangents: smoothstep, 0.5 half way
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
    EXPECT_FLOAT_EQ(curve.EndTime(), 2);

    // Tangents of 1 on a unit segment give the straight line.
    AnimationCurve line = AnimationCurve::Linear();
    for (float t : {0.1f, 0.37f, 0.8f})
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    // Steep tangents overshoot, as authored.
    AnimationCurve overshoot{{0, 0, 0, 4}, {1, 1, 0, 0}};
    EXPECT_GT(overshoot.Evaluate(0.6f), 1);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueAndEmptyCurveGivesZero) {
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{{0, 2, 0, inf}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ((AnimationCurve{{3, 7, 0, 0}}.Evaluate(-1)), 7);
}

TEST(AnimationCurveTest, LoadsFromJsonAndSkipsMalformedKeys) {
    LogCapture log;
    auto data = nlohmann::json::parse(R"([[0, 0, 0, 0], [1, 1], "bad", [2], [0.5, "x", 0, 0]])");
    AnimationCurve curve = AnimationCurve::FromJson(data);
    ASSERT_EQ(curve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(log.Count("[Tween] Curve key"), 3);

    AnimationCurve notArray = AnimationCurve::FromJson(nlohmann::json::object());
    EXPECT_TRUE(notArray.empty());
    EXPECT_TRUE(log.Contains("must be an array"));

    AnimationCurve withNaN{{0, 0, 0, 0}, {std::nanf(""), 1, 0, 0}};
    EXPECT_EQ(withNaN.keys().size(), 1u);
}
