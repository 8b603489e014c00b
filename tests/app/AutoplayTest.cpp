// Every authored level, played through the level scene with the pointer along the solver's
// winning line (a drag of the hero onto each move's floor, a flick where he must go on), must
// be won; after each move the scene must stand as the solver's rules say.

#include <gtest/gtest.h>

#include "LevelAutoplay.h"
#include "LevelCheck.h"
#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level/PieceClasses.h"
#include "platform/core/Harness.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"
#include "support/AssetOverrides.h"

namespace app {
namespace {

// The level scene as the game builds it, playing `level`, with the autoplay started on it.
class AutoplayScene {
public:
    explicit AutoplayScene(int level, bool nextLevels = false, bool quickPace = false) {
        RegisterPieceClasses();
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        GamePlayManager::levelPending = level;
        BuildLevelScene(harness.scene());
        LevelAutoplay::Options options;
        options.nextLevels = nextLevels;
        options.quickPace = quickPace;
        LevelAutoplay::Get().Start(std::move(options));
    }
    // Plays until the autoplay is done; false when it was still going after `seconds`.
    bool Play(double seconds) {
        return harness.RunUntil([] { return LevelAutoplay::Get().Finished(); }, seconds);
    }
    const std::vector<LevelOutcome>& Outcomes() { return LevelAutoplay::Get().Outcomes(); }

    platform::LogCapture log;
    platform::Harness harness{11};
};

std::vector<int> AuthoredLevels() {
    std::vector<int> levels;
    for (const auto& file :
         levelcheck::LevelCheck::LevelFiles(std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData"))
        levels.push_back(levelcheck::LevelCheck::LevelNumberOf(file));
    return levels;
}

// A level and the pace it is played at: the autoplay's own, which lets every move settle, or a
// quick player's, who moves as soon as the hero is free and never waits for a lock to open.
struct PlayedLevel {
    int level;
    bool quickPace;
};

std::vector<PlayedLevel> AuthoredLevelsAtBothPaces() {
    std::vector<PlayedLevel> played;
    for (bool quick : {false, true})
        for (int level : AuthoredLevels())
            played.push_back({level, quick});
    return played;
}

class AuthoredLevel : public testing::TestWithParam<PlayedLevel> {};

TEST_P(AuthoredLevel, SolverLinePlayedWithThePointerWins) {
    const PlayedLevel played = GetParam();
    AutoplayScene scene(played.level, false, played.quickPace);
    ASSERT_TRUE(scene.Play(900));
    ASSERT_EQ(scene.Outcomes().size(), 1u);
    const LevelOutcome& outcome = scene.Outcomes()[0];
    EXPECT_EQ(outcome.level, played.level);
    EXPECT_TRUE(outcome.won) << outcome.Describe();
    EXPECT_TRUE(scene.log.Contains(fmt::format("[GamePlayManager] level {} won", played.level)));
}

INSTANTIATE_TEST_SUITE_P(Assets, AuthoredLevel, testing::ValuesIn(AuthoredLevelsAtBothPaces()),
                         [](const auto& info) {
                             return "Level_" + std::to_string(info.param.level) +
                                    (info.param.quickPace ? "_Quick" : "");
                         });

TEST(Autoplay, ALevelTheSolverCannotWinIsReportedNotPlayed) {
    // Level 2 read as a hero of 5 before an enemy of 9.
    AssetOverrides assets;
    assets.SetLevel(
        2, R"({"styleLevel":0,"floorHero":{"lstCharData":[{"charID":1,"power":5}]},)"
           R"("lstTowerData":[{"lstFloorData":[{"lstCharData":[{"charID":41,"power":9}]}]}]})");
    AutoplayScene scene(2);
    ASSERT_TRUE(scene.Play(60));
    ASSERT_EQ(scene.Outcomes().size(), 1u);
    EXPECT_EQ(scene.Outcomes()[0].Describe(), "level 2: lost (the solver finds no way to win it)");
    EXPECT_EQ(scene.Outcomes()[0].moves, 0);
}

TEST(Autoplay, GoesOnToTheNextLevelsAndStopsAfterTheLast) {
    AutoplayScene scene(98, true);
    ASSERT_TRUE(scene.Play(1800));
    ASSERT_EQ(scene.Outcomes().size(), 2u);
    EXPECT_EQ(scene.Outcomes()[0].level, 98);
    EXPECT_EQ(scene.Outcomes()[1].level, 99);
    EXPECT_TRUE(scene.log.Contains("[Autoplay] 2 levels played"));
}

}  // namespace
}  // namespace app
