// Gestures played on the hero through the pointer, as the autoplay plays a level: drags onto
// floors and the flick that moves him on.

#include <gtest/gtest.h>

#include "DragFixture.h"

namespace drag_test {
namespace {

using enum CharID;

TEST(HeroGestures, DragsAndAFlickPlayALevelThroughThePointer) {
    DragScene s;
    // Level 2: the hero stops after each piece and waits for the player.
    s.PlayLevel(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 12)}),
                                          FloorOf({Piece(E_Bua, 5), Piece(E_Riu, 1)})})));
    FloorEnemy* top = s.Floor(1, 0);
    FloorEnemy* bottom = s.Floor(1, 1);

    ASSERT_TRUE(s.Gestures().DragTo(bottom));
    s.FinishGesture();
    EXPECT_EQ(s.Hero()->Floor.Get(), bottom);
    ASSERT_TRUE(s.Settle());
    EXPECT_EQ(s.Hero()->Cur_Power, 11);
    ASSERT_EQ(bottom->lstCharBase.size(), 1u) << "he waits after the first piece";

    ASSERT_TRUE(s.Gestures().Flick());
    s.FinishGesture();
    ASSERT_TRUE(s.Settle());
    EXPECT_EQ(s.Hero()->Cur_Power, 16);
    EXPECT_TRUE(bottom->lstCharBase.empty());

    // A piece-free floor: the drag starts at the press; the top floor is fought next.
    ASSERT_TRUE(s.Gestures().DragTo(top));
    s.FinishGesture();
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::WIN; }, 20));
    EXPECT_EQ(s.Hero()->Cur_Power, 28);
}

TEST(HeroGestures, RefusesWithoutAHeroOrWhileAnotherPlays) {
    {
        platform::Harness harness;
        platform::LogCapture log;
        EXPECT_FALSE(HeroGestures::Get().Tap());
        EXPECT_TRUE(log.Contains("[HeroGestures] no hero to tap"));
        EXPECT_FALSE(HeroGestures::Get().Busy());
    }
    DragScene s;
    s.PlayLevel(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)})})));
    platform::LogCapture log;
    ASSERT_TRUE(s.Gestures().DragTo(s.Floor(1, 0)));
    EXPECT_FALSE(s.Gestures().Flick());
    EXPECT_TRUE(log.Contains("[HeroGestures] a gesture is playing; no flick"));
    s.FinishGesture();
    EXPECT_EQ(s.Hero()->Floor.Get(), s.Floor(1, 0)) << "the first gesture played on";
}

}  // namespace
}  // namespace drag_test
