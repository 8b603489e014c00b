// The level controller: what a level run sets up, the camera review's targets, and the end of
// a run (goal, last tower, the bonus level).

#include <gtest/gtest.h>

#include <functional>

#include "LevelFixture.h"
#include "data/PlayerSaveFile.h"
#include "level/CoinChest.h"
#include "level/EnemyNormal.h"
#include "meta/tutorials/TutorialManager.h"

namespace {

using enum CharID;

TEST(GamePlayManager, LevelStartSetsSkinGoalAndTutorial) {
    struct Case {
        int level;
        int skin;
        TutorialID tutorial;
    };
    for (Case c : {Case{0, 0, TutorialID::LEVEL0}, Case{1, 0, TutorialID::LEVEL1},
                   Case{2, 0, TutorialID::NONE}}) {
        LevelScene s;
        TutorialManager::Register();
        TutorialManager* tutorials = TutorialManager::Find();
        platform::LogCapture log;
        s.Override(c.level, LevelJson(5, TowerOf({FloorOf({Piece(E_Bua, 1)})})));
        s.Play(c.level);
        EXPECT_EQ(s.manager->Skin(), c.skin);
        EXPECT_EQ(s.manager->IdCharWin(), E_NORMAL);
        EXPECT_EQ(tutorials->CurTutorial(), c.tutorial) << c.level;
        EXPECT_EQ(s.Hero()->Cur_Power, 5);
        EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE);
    }
}

TEST(GamePlayManager, CameraReviewGoesWhereTheLevelNeedsIt) {
    std::string tall5 =
        TowerOf({FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({Piece(E_Bua, 1)})});
    // One floor more than tall5: that alone moves the expected target from all zeros to 5.5 units
    // up.
    std::string tall6 = TowerOf({FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}), FloorOf({}),
                                 FloorOf({Piece(E_Bua, 1)})});
    std::string small = TowerOf({FloorOf({Piece(E_Bua, 1)})});
    struct Case {
        std::string towers, boss;
        platform::Vector3 target;
    };
    // A lone five-floor tower leaves the target at zero, z included, while the other cases expect
    // z at -10. Two towers move it sideways to 5.5, and three towers with a boss move it to 21.5.
    for (const Case& c :
         {Case{tall5, "", {0, 0, 0}}, Case{tall6, "", {0, 5.5f, -10}},
          Case{small + "," + small + "," + small, Piece(E_DauTrau, 60), {21.5f, 0, -10}},
          Case{small + "," + small, "", {5.5f, 0, -10}}}) {
        LevelScene s;
        s.Override(2, LevelJson(10, c.towers, c.boss));
        s.Play(2);
        platform::Vector3 t = s.manager->LastReviewTarget();
        EXPECT_NEAR(t.x, c.target.x, 1e-4);
        EXPECT_NEAR(t.y, c.target.y, 1e-4);
        EXPECT_NEAR(t.z, c.target.z, 1e-4);
    }
}

TEST(GamePlayManager, BossStandsBeyondTheLastTowerAtFiveTimesSize) {
    LevelScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)})}), Piece(E_DauTrau, 60)));
    s.Play(2);
    EnemyNormal* boss = s.manager->BossBonus();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Power(), 60);
    // The position is local, so it is measured from the boss's parent: 2.75 + 10.5 = 13.25.
    EXPECT_NEAR(boss->transform().localPosition.x, 2.75f + 10.5f, 1e-4);
    EXPECT_FLOAT_EQ(boss->transform().localScale.x, 5);
}

TEST(GamePlayManager, GoalWinsWithoutClearingTheRest) {
    LevelScene s;
    platform::LogCapture log;
    // Pieces are met from the end of the list, so the princess comes before the 50. Both enemies
    // are stronger than the hero's 10, so only reaching her can win the level.
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 50), Piece(PRINCESS, 0)}),
                                         FloorOf({Piece(E_Bua, 60)})})));
    s.Play(2);
    EXPECT_EQ(s.manager->IdCharWin(), PRINCESS);
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    s.harness.RunFor(2);
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
    EXPECT_TRUE(log.Contains("[GamePlayManager] level 2 won"));
    // The bottom floor was never visited and still holds its 60.
    EXPECT_EQ(s.Floor(1, 1)->lstCharBase.size(), 1u);
}

TEST(GamePlayManager, LastEnemyOfTheLastTowerWinsOneSecondLater) {
    LevelScene s;
    platform::LogCapture log;
    s.Override(0, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)})})));
    s.Play(0);
    s.Hero()->AffterTourch(s.Floor(1, 0));
    // The hero's WIN status marks the start of the second: nothing is logged 0.9 s later, but the
    // win is there by 1.1 s.
    ASSERT_TRUE(s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::WIN; }));
    EXPECT_FALSE(log.Contains("[GamePlayManager] level 0 won"));
    s.harness.RunFor(0.9);
    EXPECT_FALSE(log.Contains("[GamePlayManager] level 0 won"));
    s.harness.RunFor(0.2);
    EXPECT_TRUE(log.Contains("[GamePlayManager] level 0 won"));
    // Winning level 0 moves the player's stored level on to 1.
    EXPECT_EQ(s.harness.engine().FindFirstObjectOfType<DataManager>()->PlayerData().Level, 1);
}

TEST(GamePlayManager, ALevelsEndReachesTheSaveFileWithoutWaitingForAQuit) {
    struct Case {
        const char* name;
        std::function<void(LevelScene&)> end;
        int level;
        int coins;
    };
    const Case cases[] = {
        {"a won level",
         [](LevelScene& s) {
             s.Hero()->AffterTourch(s.Floor(1, 0));
             s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::WIN; });
             s.harness.RunFor(1.1);
         },
         1, 500},
        {"a skipped level", [](LevelScene& s) { s.manager->SkipLevel(); }, 1, 500},
        {"a chest's coins", [](LevelScene&) { CoinChest::Pay(ItemStack(ItemID::COIN, 10), {}); }, 0,
         510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene s;
        platform::LogCapture log;
        s.Override(0, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)})})));
        s.Play(0);
        c.end(s);
        auto* data = s.harness.engine().FindFirstObjectOfType<DataManager>();
        data->FinishBackgroundSaves();
        auto saved = PlayerSaveFile::Load(DataManager::FilePath()).playerData;
        EXPECT_EQ(saved->Level, c.level);
        EXPECT_EQ(saved->GetItemSaveByItemId(ItemID::COIN).Amount(), c.coins);
    }
}

}  // namespace

namespace {

TEST(GamePlayManager, InLevelAdCheckWaitsForTheCappingTime) {
    // Two floors, so clearing one is a floor and not the tower. Default capping: 30 s.
    for (auto [waitSeconds, checks] : {std::pair{10.0, false}, std::pair{31.0, true}}) {
        LevelScene s;
        // The hero's 10 beats the 1 on the bottom floor, and the 50 above keeps the tower
        // uncleared.
        s.Override(
            0, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 50)}), FloorOf({Piece(E_Bua, 1)})})));
        s.Play(0);
        float before = s.manager->TimePlayerAction();
        s.harness.RunFor(waitSeconds);
        // Capturing starts after the wait, so only messages from clearing the floor count.
        platform::LogCapture log;
        ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
        EXPECT_EQ(log.Contains("[GameAds] So long Active"), checks) << waitSeconds;
        // The next check measures from this one.
        EXPECT_EQ(s.manager->TimePlayerAction() > before, checks);
    }
}

}  // namespace
