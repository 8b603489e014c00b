// The first two levels played by the autoplay through the pointer in the level scene as the
// game builds it, with their tutorials showing: the tutorial takes none of the drags, and each
// pointing of the hand is the floor the solver's winning line takes next.

#include <gtest/gtest.h>

#include "LevelAutoplay.h"
#include "SceneBoard.h"
#include "Solver.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorBase.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/PieceClasses.h"
#include "meta/tutorials/PointHand.h"
#include "meta/tutorials/Tutorial.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/system/Log.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

// The floor one unit under the hand's end point, among the level's floors.
FloorBase* PointedFloor(const SceneBoard& board, platform::Vector3 end) {
    for (size_t f = 0; f < board.Board().floors.size(); ++f) {
        FloorBase* floor = board.Floor(static_cast<int>(f));
        if (!floor) continue;
        platform::Vector3 at = floor->transform().GetPosition();
        if (std::abs(at.x - end.x) < 1e-3f && std::abs(at.y + 1 - end.y) < 1e-3f) return floor;
    }
    return nullptr;
}

class TutorialAutoplay : public testing::TestWithParam<int> {};

TEST_P(TutorialAutoplay, HandShowsEachFloorOfTheSolversLineAndTheLevelIsWon) {
    const int level = GetParam();
    platform::LogCapture log;
    platform::Harness harness{11};
    RegisterPieceClasses();
    harness.scene().Create("DataManager")->AddComponent<DataManager>();
    harness.RunFrames(1);
    GamePlayManager::levelPending = level;
    BuildLevelScene(harness.scene());
    LevelAutoplay::Options options;
    options.nextLevels = false;
    LevelAutoplay::Get().Start(std::move(options));

    // The solver's line, as scene floors, once the level stands and its tutorial shows.
    std::optional<SceneBoard> board;
    std::vector<FloorBase*> line;
    std::vector<FloorBase*> pointed;
    platform::Vector3 lastEnd{1e9f, 1e9f, 0};
    bool done = harness.RunUntil(
        [&] {
            TutorialManager* tutorials = SceneLookup::Find<TutorialManager>();
            Tutorial* shown = tutorials ? tutorials->Current() : nullptr;
            if (shown && !board) {
                std::string error;
                GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
                board = SceneBoard::Build(*manager, error);
                EXPECT_TRUE(board) << error;
                if (!board) return true;
                levelcheck::Solver solver(board->Board());
                for (int f : solver.Solve().line)
                    line.push_back(board->Floor(f));
            }
            PointHand* hand =
                shown ? shown->gameObject()->GetComponentInChildren<PointHand>() : nullptr;
            if (board && hand && hand->Showing() &&
                (hand->end.x != lastEnd.x || hand->end.y != lastEnd.y)) {
                lastEnd = hand->end;
                pointed.push_back(PointedFloor(*board, hand->end));
            }
            return LevelAutoplay::Get().Finished();
        },
        300);
    ASSERT_TRUE(done);
    ASSERT_EQ(LevelAutoplay::Get().Outcomes().size(), 1u);
    EXPECT_TRUE(LevelAutoplay::Get().Outcomes()[0].won)
        << LevelAutoplay::Get().Outcomes()[0].Describe();
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(pointed, line);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, TutorialAutoplay, testing::Values(0, 1),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
}  // namespace app
