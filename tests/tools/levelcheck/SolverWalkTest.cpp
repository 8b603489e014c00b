// Walking a line move by move: what the autoplay checks the level scene against.

#include <gtest/gtest.h>

#include "LevelBuilder.h"
#include "Solver.h"

namespace levelcheck {
namespace {

using namespace levelcheck::test;
using enum CharID;

TEST(SolverWalk, GivesTheLevelAfterEachMoveOfTheBestLine) {
    // Floors 1 (top) and 2 of tower 1; floor 0 is the hero's.
    const Board board =
        Board::FromLevel(Level(5, {Tower({Floor({Enemy(7)}), Floor({Enemy(1), Enemy(3)})})}), 2);
    Solver solver(board);
    const SolveResult best = solver.Solve();
    ASSERT_EQ(best.line, (std::vector<int>{2, 2, 1}));  // a drop, a flick, a drop
    const std::vector<LineStep> steps = solver.Walk(best.line);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].power, 8);
    EXPECT_EQ(steps[0].piecesLeft, (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(steps[0].won);
    EXPECT_EQ(steps[1].power, 9);
    EXPECT_EQ(steps[1].piecesLeft, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(steps[2].power, 16);
    EXPECT_TRUE(steps[2].won);
}

TEST(SolverWalk, StopsAtAMoveTheHeroCannotMakeOrThatLoses) {
    const Board board = Board::FromLevel(
        Level(5, {Tower({Floor({Enemy(1), Piece(CHAIN)}), Floor({Enemy(9)})})}), 2);
    Solver solver(board);
    EXPECT_TRUE(solver.Walk({1}).empty());  // the locked floor cannot be chosen
    const std::vector<LineStep> lost = solver.Walk({2, 1});
    ASSERT_EQ(lost.size(), 1u);  // 5 against 9 ends the level
    EXPECT_TRUE(lost[0].lost);
}

}  // namespace
}  // namespace levelcheck
