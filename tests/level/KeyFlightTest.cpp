// Keys taken at a player's pace: a key on its way to its lock must get there whatever the hero
// does meanwhile, and a lock already claimed by a key is not a target for the next one.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/CharCodition.h"

namespace {

using enum CharID;

TEST(KeyFlight, AKeyOutlivesTheFloorItWasTakenFromAndOpensItsLock) {
    LevelScene s;
    s.AddCamera();
    // The key stands alone on the bottom floor; the lock on the top one.
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(CHAIN, 0)}),
                                         FloorOf({Piece(E_Bua, 2)}), FloorOf({Piece(KEY, 0)})})));
    s.Play(2);
    platform::Ref<FloorEnemy> lockFloor(s.Floor(1, 0));
    platform::Ref<CharBase> lock(lockFloor->lstCharBase[1].Get());
    platform::Ref<CharBase> key(s.Floor(1, 2)->lstCharBase[0].Get());
    ASSERT_TRUE(s.DropOn(s.Floor(1, 2)));
    // The lock counts as open the moment its key is taken, as the level checker has it.
    EXPECT_TRUE(lockFloor->IsUnLock());
    // At once on to the next floor: the key's emptied floor goes while the key still flies.
    ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
    s.harness.RunFor(3);
    EXPECT_FALSE(key) << "the key is still in the scene";
    EXPECT_FALSE(lock) << "the lock never opened";
    ASSERT_TRUE(lockFloor);
    EXPECT_TRUE(lockFloor->IsUnLock());
    ASSERT_TRUE(s.DropOn(lockFloor.Get()));
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
}

TEST(KeyFlight, AKeyWhoseLockGoesFirstGoesWithIt) {
    LevelScene s;
    s.AddCamera();
    // The lock stands alone on its floor: once its key is taken that floor is open and empty,
    // and it goes as soon as the hero has stood on it and moves on.
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)}), FloorOf({Piece(CHAIN, 0)}),
                                         FloorOf({Piece(KEY, 0)})})));
    s.Play(2);
    platform::Ref<CharBase> lock(s.Floor(1, 1)->lstCharBase[0].Get());
    platform::Ref<CharBase> key(s.Floor(1, 2)->lstCharBase[0].Get());
    ASSERT_TRUE(s.DropOn(s.Floor(1, 2)));
    ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
    ASSERT_TRUE(lock) << "the lock opened before the hero left its floor";
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    EXPECT_FALSE(lock);
    EXPECT_FALSE(key);
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
    EXPECT_TRUE(s.Hero()->LstItem().empty());
}

TEST(KeyFlight, TwoKeysTakenOneAfterTheOtherOpenTwoLocks) {
    // Level 0: the hero takes the second key by himself; level 2: a flick right after the
    // first.
    for (int level : {0, 2}) {
        LevelScene s;
        s.AddCamera();
        s.Override(level, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(CHAIN, 0)}),
                                                 FloorOf({Piece(E_Bua, 2), Piece(CHAIN, 0)}),
                                                 FloorOf({Piece(KEY, 0), Piece(KEY, 0)})})));
        s.Play(level);
        std::vector<platform::Ref<CharBase>> keysAndLocks = {
            s.Floor(1, 0)->lstCharBase[1], s.Floor(1, 1)->lstCharBase[1],
            s.Floor(1, 2)->lstCharBase[0], s.Floor(1, 2)->lstCharBase[1]};
        ASSERT_TRUE(s.DropOn(s.Floor(1, 2))) << level;
        if (level == 2) {
            ASSERT_TRUE(s.Flick());
        }
        EXPECT_TRUE(s.Floor(1, 0)->IsUnLock()) << level;
        EXPECT_TRUE(s.Floor(1, 1)->IsUnLock()) << level;
        s.harness.RunFor(4);
        for (size_t i = 0; i < keysAndLocks.size(); ++i)
            EXPECT_FALSE(keysAndLocks[i]) << "level " << level << ": piece " << i << " is left";
        EXPECT_TRUE(s.Hero()->LstItem().empty()) << level;
    }
}

}  // namespace
