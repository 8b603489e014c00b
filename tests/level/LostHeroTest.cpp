// The lost hero: after a lost fight his figure is thrown, his number flies with it, and the
// level camera keeps both in view until he has landed, on every screen shape.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "FinaleFixture.h"
#include "level/HeroFallCamera.h"
#include "level/HeroRagdoll.h"
#include "level/NumberInView.h"
#include "platform/render/RenderSystem.h"
#include "support/Shots.h"

namespace {

using enum CharID;
using platform::Rect;
using platform::Vector2;

bool Inside(const Rect& view, const Rect& r) {
    return r.xMin() >= view.xMin() - 1e-3f && r.xMax() <= view.xMax() + 1e-3f &&
           r.yMin() >= view.yMin() - 1e-3f && r.yMax() <= view.yMax() + 1e-3f;
}

TEST(LostHero, TheThrownHeroAndHisNumberStayInView) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{540, 960}, Case{540, 1170}, Case{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        LevelScene s;
        platform::RenderSystem::Get().SetScreenSize(c.width, c.height);
        // The hero stands on the first floor of the second enemy tower when the strong enemy
        // there throws him: the view must follow him back over the towers behind.
        s.Override(3, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 2)})}) + "," +
                                        TowerOf({FloorOf({Piece(E_Bua, 500)})})));
        PlayLevelScene(s, 3);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        ASSERT_TRUE(s.harness.RunUntil(
            [&]() { return s.Hero()->STTHero() == HeroMain::Status::IDLE; }, 10));
        HeroMain* hero = s.Hero();
        ASSERT_TRUE(s.PlayGesture([&]() { return HeroGestures::Get().DragTo(s.Floor(2, 0)); }, 10));
        HeroRagdoll* ragdoll = hero->Hr_Ragdoll();
        ASSERT_NE(ragdoll, nullptr);
        ASSERT_TRUE(s.harness.RunUntil([&]() { return ragdoll->Thrown(); }, 15));

        // All through his flight and landing: his root body and his number are on screen, and
        // the number rides above him.
        platform::Camera* camera = platform::Camera::main();
        platform::TextRenderer* number = hero->TxtPower();
        ASSERT_TRUE(camera && number);
        float farthest = 0;
        Vector2 start = ragdoll->RootPosition();
        for (int frame = 0; frame < 180 && ragdoll->Thrown(); ++frame) {
            s.harness.RunFrames(1);
            Rect view = camera->WorldRect();
            Vector2 root = ragdoll->RootPosition();
            ASSERT_TRUE(view.Contains(root))
                << "frame " << frame << " root " << root.x << "," << root.y;
            Rect label = number->Bounds();
            ASSERT_TRUE(Inside(view, label)) << "frame " << frame;
            EXPECT_NEAR(label.center().x, root.x, 2.5f) << "frame " << frame;
            EXPECT_GT(label.center().y, root.y) << "frame " << frame;
            farthest = std::max(farthest, Vector2::Distance(root, start));
            if (frame == 40)
                shots::Shoot("towerkin_level_shots",
                             fmt::format("lost_hero_{}x{}.png", c.width, c.height));
        }
        EXPECT_GT(farthest, 3) << "he was thrown, not just toppled";
    }
}

TEST(LostHero, TheFallCameraMovesOnlyAsFarAsItMust) {
    HeroFallCamera fall;
    const Rect view(-5, -10, 10, 20);
    struct Case {
        const char* name;
        Vector2 root, shift;
    };
    for (Case c :
         {Case{"well inside", {0, 0}, {0, 0}}, Case{"past the left edge", {-6, 0}, {-2.5f, 0}},
          Case{"near the right edge", {4, 0}, {0.5f, 0}},
          Case{"his head above the top", {0, 8}, {0, 1.5f}},
          Case{"below the bottom", {0, -9}, {0, -0.5f}}}) {
        SCOPED_TRACE(c.name);
        Vector2 shift = fall.ShiftToKeep(view, c.root);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-4);
        EXPECT_NEAR(shift.y, c.shift.y, 1e-4);
    }
}

TEST(NumberInView, ALabelPastAnEdgeMovesInOneWhollyOutOfViewStays) {
    const Rect view(-5, -10, 10, 20);
    struct Case {
        const char* name;
        Rect label;
        Vector2 shift;
    };
    for (Case c : {Case{"inside", Rect(-1, 0, 2, 1), {0, 0}},
                   Case{"cut at the right", Rect(4, 0, 2, 1), {-1.1f, 0}},
                   Case{"cut at the left and the top", Rect(-6, 9.5f, 2, 1), {1.1f, -0.6f}},
                   Case{"wider than the view", Rect(-8, 0, 14, 1), {1, 0}},
                   Case{"wholly out of view", Rect(7, 0, 2, 1), {0, 0}}}) {
        SCOPED_TRACE(c.name);
        Vector2 shift = NumberInView::ShiftInto(view, c.label, 0.1f);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-4);
        EXPECT_NEAR(shift.y, c.shift.y, 1e-4);
    }
}

}  // namespace
