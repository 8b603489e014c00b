// Tower arithmetic: where floors stand, removal and growth, locks, and grown floors' contents.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "platform/time/Random.h"

namespace {

using enum CharID;

TEST(TowerLayout, FloorsStandTopFirstOnePitchApart) {
    LevelScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)}), FloorOf({Piece(E_Bua, 2)}),
                                         FloorOf({Piece(E_Bua, 3)})})));
    s.Play(2);
    TowerCS* tower = s.Tower(1);
    ASSERT_EQ(tower->LstFloor().size(), 3u);
    float p = tower->FloorPitch();
    // Only a positive pitch makes the height checks below tell the floors apart; at zero they
    // would hold for floors stacked on one spot.
    EXPECT_GT(p, 0);
    // With three floors, index i stands at startHight + (2 - i) * p, so index 0 is two pitches up
    // and index 2 rests on startHight itself.
    EXPECT_FLOAT_EQ(tower->GetFloorByIndex(0)->transform().localPosition.y,
                    tower->startHight + 2 * p);
    EXPECT_FLOAT_EQ(tower->GetFloorByIndex(2)->transform().localPosition.y, tower->startHight);
    EXPECT_EQ(s.Floor(1, 0)->CharFace()->Power(), 1);  // index 0 is the data's first floor
    // An index equal to the floor count yields null, so callers can probe past the bottom floor.
    EXPECT_EQ(tower->GetFloorByIndex(3), nullptr);
    // Towers stand WITH_SCENE apart, the hero's half a step left of 0.
    EXPECT_FLOAT_EQ(s.Tower(0)->transform().localPosition.x, -2.75f);
    // The step is 5.5: the hero's tower at -2.75 plus one step puts the first enemy tower at 2.75.
    EXPECT_FLOAT_EQ(tower->transform().localPosition.x, 2.75f);
    EXPECT_FLOAT_EQ(tower->transform().localPosition.y, GamePlayManager::TOWER_TRANS_Y);
}

TEST(TowerLayout, RemovingTheMiddleFloorLowersItAndTheFloorsAbove) {
    LevelScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)}), FloorOf({Piece(E_Bua, 2)}),
                                         FloorOf({Piece(E_Bua, 3)})})));
    s.Play(2);
    TowerCS* tower = s.Tower(1);
    int removedCalls = 0;
    tower->SetCallBackRemoveFloor([&]() { ++removedCalls; });
    float p = tower->FloorPitch();
    // Both pointers are taken before the removal because indices shift with it: the bottom floor
    // moves from index 2 to index 1.
    FloorBase* top = tower->GetFloorByIndex(0);
    FloorBase* bottom = tower->GetFloorByIndex(2);
    float topY = top->transform().localPosition.y, bottomY = bottom->transform().localPosition.y;
    tower->Remove(s.Floor(1, 1));
    EXPECT_EQ(tower->STT(), TowerCS::Status::BUILDING);
    // The waits add up to 0.7 s: the first ends inside the animation, the second well past its
    // end.
    s.harness.RunFor(0.3);
    EXPECT_EQ(removedCalls, 0);  // only once the 0.5 s animation is over
    s.harness.RunFor(0.4);
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(tower->STT(), TowerCS::Status::IDLE);
    ASSERT_EQ(tower->LstFloor().size(), 2u);
    // The top floor loses exactly one pitch, from startHight + 2p to startHight + p, while the
    // floor below the gap keeps its height.
    EXPECT_NEAR(top->transform().localPosition.y, topY - p, 1e-4);
    EXPECT_NEAR(bottom->transform().localPosition.y, bottomY, 1e-4);
}

TEST(TowerLayout, ChainLocksItsFloorUntilTaken) {
    LevelScene s;
    s.Override(2,
               LevelJson(10, TowerOf({FloorOf({Piece(CHAIN, 0), Piece(E_Bua, 1)}), FloorOf({})})));
    s.Play(2);
    FloorEnemy* locked = s.Floor(1, 0);
    EXPECT_FALSE(locked->IsUnLock());
    EXPECT_TRUE(s.Floor(1, 1)->IsUnLock());  // an empty floor is open
    // The chain is the first piece in the floor's data, so front() is the chain and not the enemy
    // behind it.
    locked->RemoveChase(locked->lstCharBase.front().Get());
    EXPECT_TRUE(locked->IsUnLock());
}

TEST(TowerLayout, GrownFloorOffersAnAdWeaponBelowTheStartingNumber) {
    platform::Harness harness;
    struct Case {
        int start, lo, hi;  // an offer's power lies in lo..hi
    };
    for (Case c : {Case{10, 2, 9}, Case{6, 2, 5}}) {
        // A fixed seed repeats the same draws on each run, so the share checked below cannot pass
        // once and fail the next time.
        platform::Random::InitState(3);
        int offers = 0;
        for (int i = 0; i < 2000; ++i) {
            FloorData f = TowerCS::CreateWeaponIcon(c.start);
            if (f.lstCharData.empty()) continue;
            ++offers;
            ASSERT_EQ(f.lstCharData.size(), 1u);
            EXPECT_EQ(f.lstCharData[0].charID, W_Ads);
            EXPECT_GE(f.lstCharData[0].power, c.lo);
            EXPECT_LE(f.lstCharData[0].power, c.hi);
        }
        // The tolerance accepts 520 to 680 offers in 2000 draws, about four standard deviations
        // either side of 600.
        EXPECT_NEAR(offers / 2000.0, 0.3, 0.04) << c.start;
    }
    // A start of 4 gives a lower bound of 1: never an offer.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(TowerCS::CreateWeaponIcon(4).lstCharData.empty());
}

}  // namespace
