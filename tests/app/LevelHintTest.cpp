// Hints read from the level scene as it stands: followed move after move with the pointer
// they win the level, and in a level that can no longer be won they say so.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "HintScene.h"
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
    AssetOverrides assets;
    assets.SetLevel(2, TRAP_FIRST_LOSES);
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
