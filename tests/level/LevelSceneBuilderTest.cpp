// The level scene as the game builds it, playing the authored level 0 to its win with the
// pointer.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/EnemyNormal.h"
#include "level/HeroGestures.h"
#include "level/LevelSceneBuilder.h"
#include "support/Shots.h"

namespace {

TEST(LevelSceneBuilder, AuthoredLevelZeroIsWonBottomFloorFirst) {
    platform::Harness harness;
    RegisterPieceClasses();
    harness.scene().Create("DataManager")->AddComponent<DataManager>();
    harness.RunFrames(1);
    platform::LogCapture log;
    GamePlayManager::levelPending = 0;
    BuildLevelScene(harness.scene());
    harness.RunFrames(2);
    auto* manager = harness.engine().FindFirstObjectOfType<GamePlayManager>();
    ASSERT_NE(manager, nullptr);
    HeroMain* hero = manager->Hero();
    ASSERT_NE(hero, nullptr);
    // The templates name real figures: the hero and the enemies are drawn, not placeholders.
    ASSERT_NE(hero->Spine(), nullptr);
    EXPECT_NE(hero->Spine()->Figure(), nullptr);
    TowerCS* enemyTower = manager->LstTowerEnemy()[1].Get();
    auto* bottom = dynamic_cast<FloorEnemy*>(enemyTower->GetFloorByIndex(1));
    auto* top = dynamic_cast<FloorEnemy*>(enemyTower->GetFloorByIndex(0));
    ASSERT_TRUE(bottom && top);
    EXPECT_NE(top->CharFace()->Spine()->Figure(), nullptr);
    // Dressed from the save: a new player wears Armor_0.
    EXPECT_EQ(hero->lstSkin, std::vector<std::string>{"Armor_0"});

    auto idle = [&]() { return hero->STTHero() == HeroMain::Status::IDLE; };
    ASSERT_TRUE(harness.RunUntil(idle, 10));
    shots::Shoot("towerkin_level_shots", "level_0_start.png");

    auto dragTo = [&](FloorEnemy* floor) {
        ASSERT_TRUE(harness.RunUntil(idle, 10));
        ASSERT_TRUE(HeroGestures::Get().DragTo(floor));
        ASSERT_TRUE(harness.RunUntil([]() { return !HeroGestures::Get().Busy(); }, 2));
    };
    dragTo(bottom);
    ASSERT_TRUE(harness.RunUntil([&]() {
        return bottom->lstCharBase.empty() && hero->STTHero() == HeroMain::Status::IDLE;
    }));
    EXPECT_EQ(hero->Cur_Power, 8);
    dragTo(top);
    ASSERT_TRUE(harness.RunUntil([&]() { return log.Contains("[GamePlayManager] level 0 won"); }));
    EXPECT_EQ(hero->Cur_Power, 15);
    EXPECT_EQ(hero->STTHero(), HeroMain::Status::WIN);
    // The emptied bottom floor went when the hero left it, and the hero's tower grew.
    EXPECT_EQ(manager->LstTowerEnemy()[0]->LstFloor().size(), 2u);
}

}  // namespace
