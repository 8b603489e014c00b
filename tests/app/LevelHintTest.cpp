// Hints read from the level scene as it stands: followed move after move with the pointer
// they win the level, and in a level that can no longer be won they say so.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "LevelHint.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroGestures.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/PieceClasses.h"
#include "level/TowerCS.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "scenes/GameScenes.h"
#include "support/AssetOverrides.h"

namespace app {
namespace {

// The level scene playing `level`, with nobody at the pointer but the test.
class HintScene {
public:
    explicit HintScene(int level) {
        RegisterPieceClasses();
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        GamePlayManager::levelPending = level;
        BuildLevelScene(harness.scene());
    }

    GamePlayManager* Manager() { return SceneLookup::Find<GamePlayManager>(); }
    HeroMain* Hero() { return Manager() ? Manager()->Hero() : nullptr; }
    bool Ended() {
        HeroMain* hero = Hero();
        return hero && (hero->STTHero() == HeroMain::Status::WIN ||
                        hero->STTHero() == HeroMain::Status::DIE);
    }
    // The hero waits for the player, nothing moves and nothing covers the board.
    bool AtRest() {
        GamePlayManager* manager = Manager();
        if (!manager || !Hero() || Hero()->STTHero() != HeroMain::Status::IDLE) return false;
        if (HeroGestures::Get().Busy() || LevelServices::FullscreenAdShowing()) return false;
        for (const auto& tower : manager->LstTowerEnemy())
            if (tower && tower->STT() != TowerCS::Status::IDLE) return false;
        return true;
    }
    // Runs until the scene has stayed at rest a little longer than a landed hero waits
    // before he deals with his floor, or the level has ended.
    bool Settle() {
        double rest = 0;
        return harness.RunUntil(
            [&] {
                rest = AtRest() ? rest + platform::Time::unscaledDeltaTime() : 0;
                return Ended() || rest >= 0.8;
            },
            120);
    }
    bool Play(const LevelHintAnswer& answer) {
        const bool sent = answer.flick
                              ? HeroGestures::Get().Flick()
                              : HeroGestures::Get().DragTo(dynamic_cast<FloorEnemy*>(answer.floor));
        return sent && Settle();
    }

    platform::LogCapture log;
    platform::Harness harness{11};
};

TEST(LevelHint, FollowedInTheSceneWinsTheLevel) {
    // A plain level, a castle with a key, generated levels with a chest and a boss, and the
    // bonus level.
    for (int level : {12, 14, 35, 99, 1001}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        HintScene scene(level);
        ASSERT_TRUE(scene.Settle());
        LevelHint hint;
        std::string error;
        ASSERT_TRUE(hint.Bind(*scene.Manager(), error)) << error;
        int moves = 0;
        for (; moves < 40 && !scene.Ended(); ++moves) {
            const LevelHintAnswer answer = hint.Ask(*scene.Manager());
            ASSERT_EQ(answer.verdict, LevelHintAnswer::Verdict::Move) << answer.why;
            ASSERT_TRUE(scene.Play(answer)) << "move " << moves + 1;
        }
        ASSERT_TRUE(scene.harness.RunUntil(
            [&] {
                return scene.log.Contains(fmt::format("[GamePlayManager] level {} won", level));
            },
            30))
            << "after " << moves << " hinted moves";
    }
}

TEST(LevelHint, SaysSoWhenNoWayToWinIsLeft) {
    // Level 2 read as a hero of 5 before floors of 7, 4 and a trap of -3: only 4, 7, trap
    // wins; the trap first leaves 2, short of both, though the level goes on.
    AssetOverrides assets;
    assets.SetLevel(2, R"({"floorHero":{"lstCharData":[{"charID":1,"power":5}]},)"
                       R"("lstTowerData":[{"lstFloorData":[)"
                       R"({"lstCharData":[{"charID":41,"power":7}]},)"
                       R"({"lstCharData":[{"charID":41,"power":4}]},)"
                       R"({"lstCharData":[{"charID":14,"power":-3}]}]}]})");
    HintScene scene(2);
    ASSERT_TRUE(scene.Settle());
    LevelHint hint;
    std::string error;
    ASSERT_TRUE(hint.Bind(*scene.Manager(), error)) << error;
    const auto& floors = scene.Manager()->LstTowerEnemy()[1]->LstFloor();
    const LevelHintAnswer first = hint.Ask(*scene.Manager());
    ASSERT_EQ(first.verdict, LevelHintAnswer::Verdict::Move) << first.why;
    EXPECT_EQ(first.floor, floors[1].Get());
    EXPECT_EQ(first.movesLeft, 3);

    // The wrong move, then the hint again, and again while the hero is on his way.
    ASSERT_TRUE(HeroGestures::Get().DragTo(dynamic_cast<FloorEnemy*>(floors[2].Get())));
    scene.harness.RunUntil([] { return !HeroGestures::Get().Busy(); }, 10);
    scene.harness.RunFrames(2);
    EXPECT_EQ(hint.Ask(*scene.Manager()).verdict, LevelHintAnswer::Verdict::NotReady);
    ASSERT_TRUE(scene.Settle());
    ASSERT_FALSE(scene.Ended());
    EXPECT_EQ(scene.Hero()->Cur_Power, 2);
    EXPECT_EQ(hint.Ask(*scene.Manager()).verdict, LevelHintAnswer::Verdict::NoWayToWin);
}

}  // namespace
}  // namespace app
