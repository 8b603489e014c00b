// The home screen's entrance pieces: where a sliding piece hides (a vertical flip goes twice
// as far), how it comes back, and the entrance as a whole when it is cut short.

#include <gtest/gtest.h>

#include <string>

#include "meta/home/HomeEffectManager.h"
#include "meta/home/HomeStar.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/ScreenKit.h"

namespace {

using platform::Object;
using platform::RectTransform;
using platform::Vector2;

// Gives a 100 by 100 piece at the position where it should rest. Nothing records that position
// here; the move tests call RecordRest for it.
RectTransform* Piece(Object* parent, const std::string& name, Vector2 position) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition(position);
    return rt;
}

TEST(HomeEffectMove, AVerticalFlipHidesTwiceAsFarMirrored) {
    struct Case {
        bool flipX, flipY;
        Vector2 hidden;
    };
    // From rest at (150, -200) a horizontal flip negates x to -150. A vertical flip negates y and
    // doubles it, -200 to 400. With neither flip the hidden place is the rest place itself.
    const Case cases[] = {
        {false, false, {150, -200}},
        {true, false, {-150, -200}},
        {false, true, {150, 400}},
        {true, true, {-150, 400}},
    };
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        RectTransform* rt = Piece(canvas, "Piece", {150, -200});
        auto* move = rt->gameObject()->AddComponent<HomeEffectMove>();
        // The rest position is recorded before Hide moves the piece, as the hidden place is worked
        // out from it.
        move->RecordRest();
        // The flips are set after RecordRest and still count, so the hidden place has to be
        // computed when Hide runs and not when the rest is recorded.
        move->flipX = c.flipX;
        move->flipY = c.flipY;
        move->Hide();
        EXPECT_EQ(rt->anchoredPosition(), c.hidden);
    }
}

TEST(HomeEffectMove, ShowSlidesBackAtItsSpeedInAStraightLine) {
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    RectTransform* rt = Piece(canvas, "Piece", {0, -200});
    auto* move = rt->gameObject()->AddComponent<HomeEffectMove>();
    move->RecordRest();
    move->flipY = true;  // hidden at y 400: 600 units from rest
    // 600 units at 600 units a second make the slide last one second.
    move->speed = 600;
    move->Show();
    // Show first puts the piece at its hidden place, although it was standing at rest, and the
    // slide starts from there.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 400));
    h.RunFor(0.5);
    // Half way in time is half way in distance: 400 - 300 = 100. The 15 units allowed are 0.025 s
    // of travel, room for the frame on which the slide starts.
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 15);
    h.RunFor(0.6);
    // After 1.1 s the slide is over, and the piece must be exactly at rest, with no rounding left
    // over.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -200));
}

TEST(HomeEffectManager, AnEntranceCutShortLeavesEveryPieceHidden) {
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    Object* root = Piece(canvas, "Home", {})->gameObject();
    auto* effects = root->AddComponent<HomeEffectManager>();
    Piece(root, "Banner", {0, 0})->gameObject()->AddComponent<HomeEffectRotation>();
    // The manager refers to its pieces by child name, so these names must match the children
    // created under the root.
    effects->banner = platform::ChildRef<HomeEffectRotation>("Banner");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Castle " + std::to_string(i);
        Piece(root, name, {i * 120.f, 0})->gameObject()->AddComponent<HomeEffectScale>();
        effects->lstCastleUI.emplace_back(name);
    }
    RectTransform* side = Piece(root, "Side", {150, 0});
    // The rest is recorded while the piece stands at x 150; with flipX its hidden place is then
    // -150.
    side->gameObject()->AddComponent<HomeEffectMove>()->RecordRest();
    side->gameObject()->GetComponent<HomeEffectMove>()->flipX = true;
    effects->lstHomeMove.emplace_back("Side");

    effects->Show();
    h.RunFrames(2);
    effects->Hide();  // covered before the last castle picture came
    // Two seconds are enough for a whole entrance, as the second Show below relies on, so a castle
    // still waiting its turn when Hide came would have appeared by now.
    h.RunFor(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(root->transform().Find("Castle " + std::to_string(i))->localScale.x, 0) << i;
    EXPECT_EQ(side->anchoredPosition(), Vector2(-150, 0));
    EXPECT_FLOAT_EQ(root->transform().Find("Banner")->localScale.x, 0);

    // A second entrance after the cut one must bring everything back, so Hide may leave nothing
    // behind that blocks or halves the next Show.
    effects->Show();
    h.RunFor(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(root->transform().Find("Castle " + std::to_string(i))->localScale.x, 1)
            << i;
    EXPECT_EQ(side->anchoredPosition(), Vector2(150, 0));
    EXPECT_FLOAT_EQ(root->transform().Find("Banner")->localScale.x, 1);
}

TEST(HomeStar, TwinklesForeverWithTheStartWaitOnlyBeforeTheFirst) {
    platform::Harness h;
    Object* canvas = ScreenKit::AddCanvas(h.scene(), "Canvas", 0);
    RectTransform* rt = Piece(canvas, "Star", {});
    auto* star = rt->gameObject()->AddComponent<HomeStar>();
    // The pops start at 1.0, 2.6 and 4.2 s and last 0.6 s each: 1 s of start wait, then 0.4 up,
    // 0.2 down and 1 of rest, over and over. If the start wait came back each time, the second pop
    // would begin only at 3.6 s.
    star->timeDelayStart = 1;
    star->timeDuration = 0.4f;  // up in 0.4 s, down in 0.2 s
    star->timeDelay = 1;
    star->targetVector = {2, 2, 1};
    auto scale = [&] { return rt->transform().localScale.x; };
    // Seconds since the first frame, and what the scale is then: nothing while it rests, near
    // full size (the overshoot included) late in a pop. One twinkle lasts 1.6 s.
    const struct {
        double at;
        bool popped;
    } moments[] = {
        {0.9, false}, {1.33, true}, {1.7, false}, {2.5, false},
        {2.93, true}, {3.3, false}, {4.53, true},
    };
    double now = 0;
    for (const auto& m : moments) {
        // The moments are absolute times, so only the difference from the last one is run; the
        // table has to stay in ascending order.
        h.RunFor(m.at - now);
        now = m.at;
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        if (m.popped) {
            // All popped moments lie 0.33 s into the 0.4 s rise, where the scale is close to its
            // target of 2. The upper bound leaves room for the overshoot.
            EXPECT_GT(scale(), 1.8f);
            EXPECT_LT(scale(), 2.4f);
        } else {
            // Exactly zero, at rest before the first pop as well as between pops.
            EXPECT_EQ(scale(), 0);
        }
    }
}

}  // namespace
