// Level play through the scene and the pointer: the hero dragged onto floors and flicked on,
// and the rules seen from the board: fights, traps, keys and locks, the chest run, stopping,
// growth.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "foundation/events/EventKey.h"
#include "level/CharCodition.h"

namespace {

using enum CharID;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

struct QuestCounter {
    int questChar = 0;
    QuestCounter() { EventDispatcher::AddListener<EventKey::QuestEvent>(this, &QuestCounter::On); }
    ~QuestCounter() {
        EventDispatcher::RemoveListener<EventKey::QuestEvent>(this, &QuestCounter::On);
    }
    void On(const EventKey::QuestEvent& e) {
        if (e.QuestID == QuestID::QUESTCHAR) questChar += e.Amount;
    }
};

TEST(LevelScenario, OnlyAStrictlyGreaterNumberWinsAFight) {
    struct Case {
        int hero, enemy;
        bool wins;
        int after;
    };
    for (Case c : {Case{10, 9, true, 19}, Case{10, 10, false, 0}, Case{10, 12, false, 0}}) {
        LevelScene s;
        s.AddCamera();
        platform::LogCapture log;
        // The enemy met first is the floor's last piece.
        s.Override(2,
                   LevelJson(c.hero, TowerOf({FloorOf({Piece(E_Riu, 1), Piece(E_Bua, c.enemy)})})));
        s.Play(2);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        if (!c.wins) s.harness.RunFor(4);  // the loss follows the enemy's blow by 3 s
        HeroMain* hero = s.Hero();
        EXPECT_EQ(hero->Cur_Power, c.after) << c.hero << " vs " << c.enemy;
        EXPECT_EQ(hero->STTHero() == HeroMain::Status::DIE, !c.wins);
        EXPECT_EQ(log.Contains("[GamePlayManager] level 2 lost"), !c.wins);
    }
}

TEST(LevelScenario, MultiplyingTrapsDoubleAndHalve) {
    for (auto [number, expected] : {std::pair{20, 14}, std::pair{-5, 3}}) {
        LevelScene s;
        s.AddCamera();
        s.Override(2,
                   LevelJson(7, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(MinusPower1, number)})})));
        s.Play(2);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        EXPECT_EQ(s.Hero()->Cur_Power, expected) << number;
        EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE);
    }
}

TEST(LevelScenario, KeyFliesToALockOnItsTowerElseIntoTheItemList) {
    // With a lock on the same tower the key opens it; the item list stays empty.
    {
        LevelScene s;
        s.AddCamera();
        s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(KEY, 0)}),
                                             FloorOf({Piece(E_Bua, 2), Piece(CHAIN, 0)})})));
        s.Play(2);
        FloorEnemy* locked = s.Floor(1, 1);
        EXPECT_FALSE(locked->IsUnLock());
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        s.harness.RunFor(3);  // the flight and the unlock animation
        EXPECT_TRUE(s.Hero()->LstItem().empty());
        EXPECT_TRUE(locked->IsUnLock());
    }
    // The lock stands on another tower: the key is carried.
    {
        LevelScene s;
        s.AddCamera();
        s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(KEY, 0)})}) + "," +
                                        TowerOf({FloorOf({Piece(E_Bua, 2), Piece(CHAIN, 0)})})));
        s.Play(2);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        ASSERT_EQ(s.Hero()->LstItem().size(), 1u);
        EXPECT_EQ(s.Hero()->LstItem()[0], KEY);
        EXPECT_FALSE(s.Floor(2, 0)->IsUnLock());
    }
}

TEST(LevelScenario, BonusFloorOfFourChestsCountsSeven) {
    LevelScene s;
    s.AddCamera();
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(ChestBonus, 0), Piece(ChestBonus, 0),
                                                  Piece(ChestBonus, 0), Piece(ChestBonus, 0)})})));
    s.Play(2);
    EXPECT_EQ(s.manager->IdCharWin(), ChestBonus);
    QuestCounter quests;
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    s.harness.RunFor(2);
    EXPECT_EQ(quests.questChar, 7);
    EXPECT_TRUE(s.Floor(1, 0) == nullptr || s.Floor(1, 0)->lstCharBase.empty());
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
}

TEST(LevelScenario, HeroStopsAfterEachPieceFromLevelTwoOn) {
    for (int level : {0, 1, 2}) {
        LevelScene s;
        s.AddCamera();
        s.Override(level, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 5), Piece(E_Riu, 1)}),
                                                 FloorOf({Piece(E_Kiem, 50)})})));
        s.Play(level);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        size_t left = s.Floor(1, 0)->lstCharBase.size();
        if (level <= 1)
            EXPECT_EQ(left, 0u) << level;  // walked on by himself
        else
            EXPECT_EQ(left, 1u) << level;  // waits for a swipe
        if (level == 2) {
            ASSERT_TRUE(s.Flick());
            EXPECT_TRUE(s.Floor(1, 0)->lstCharBase.empty());
        }
        EXPECT_EQ(s.Hero()->Cur_Power, 16);
    }
}

TEST(LevelScenario, HeroTowerGrowsOneFloorPerRemovedEnemyFloor) {
    LevelScene s(11);
    s.AddCamera();
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 30)}), FloorOf({Piece(E_Bua, 3)}),
                                         FloorOf({Piece(E_Bua, 2)}), FloorOf({Piece(E_Bua, 1)})})));
    s.Play(2);
    TowerCS* own = s.Tower(0);
    TowerCS* enemy = s.Tower(1);
    EXPECT_EQ(own->LstFloor().size(), 1u);
    for (int taken = 1; taken <= 2; ++taken) {
        // Bottom floor first, then the one above it: the emptied floor goes (and the hero's
        // tower grows) only when the hero leaves it.
        ASSERT_TRUE(s.DropOn(s.Floor(1, 4 - taken)));
        s.harness.RunFor(1.5);
        EXPECT_EQ(own->LstFloor().size(), static_cast<size_t>(taken)) << taken;
    }
    EXPECT_EQ(enemy->LstFloor().size(), 3u);
    EXPECT_EQ(s.Hero()->Cur_Power, 13);
    // The grown floor is the new bottom floor; the old one moved up one pitch.
    EXPECT_NEAR(own->GetFloorByIndex(1)->transform().localPosition.y, own->startHight, 1e-4);
    EXPECT_NEAR(own->GetFloorByIndex(0)->transform().localPosition.y,
                own->startHight + own->FloorPitch(), 1e-4);
}

}  // namespace
