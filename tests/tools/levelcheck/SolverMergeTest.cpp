// The search keeps alike states as one (interchangeable floors, a hero past every threshold).
// Its figures must be those of playing every order out one by one.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "LevelBuilder.h"
#include "Solver.h"

namespace levelcheck {
namespace {

using namespace levelcheck::test;
using enum CharID;

// Every order played out through the public moves, nothing remembered.
struct Count {
    double all = 0, winning = 0;
    int shortest = 0;  // 0: none wins
};

Count Enumerate(const Solver& solver, const Position& from) {
    Count count;
    const std::vector<int> moves = solver.MovesFrom(from);
    if (moves.empty()) count.all = 1;
    for (int move : moves) {
        LineStep step;
        Position after;
        EXPECT_TRUE(solver.Play(from, move, step, after));
        Count next;
        if (step.won) {
            next = {1, 1, 0};
        } else if (step.lost) {
            next = {1, 0, 0};
        } else {
            next = Enumerate(solver, after);
            if (next.winning == 0) next.shortest = -1;
        }
        count.all += next.all;
        count.winning += next.winning;
        if (next.winning > 0 && (count.shortest == 0 || next.shortest + 1 < count.shortest))
            count.shortest = next.shortest + 1;
    }
    return count;
}

// Small random levels built to have alike floors, locks and keys, multipliers and bosses.
LevelData RandomLevel(std::mt19937& random) {
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::vector<FloorData> kinds = {
        Floor({Enemy(2)}),
        Floor({Enemy(4), Enemy(1)}),
        Floor({Piece(W_Kiem1, 3)}),
        Floor({Piece(MinusPower, -3)}),
        Floor({Piece(MinusPower1, 20)}),
        Floor({Piece(MinusPower1, -5), Enemy(1)}),
        Floor({Enemy(9), Piece(CHAIN)}),
        Floor({Piece(KEY), Enemy(3)}),
        Floor({Piece(PRINCESS), Enemy(12)}),
    };
    LevelData level = Level(draw(3, 8), {});
    const int towers = draw(1, 3);
    for (int t = 0; t < towers; ++t) {
        TowerData tower;
        const int floors = draw(1, 4);
        for (int f = 0; f < floors; ++f) {
            // Often a copy of the floor above, so alike floors are common.
            if (f > 0 && draw(0, 2) == 0)
                tower.lstFloorData.push_back(tower.lstFloorData.back());
            else
                tower.lstFloorData.push_back(kinds[draw(0, static_cast<int>(kinds.size()) - 1)]);
        }
        level.lstTowerData.push_back(tower);
    }
    if (draw(0, 3) == 0) level.bossBonus = Piece(E_DauTrau, draw(5, 40));
    return level;
}

TEST(SolverMerge, FiguresMatchPlayingEveryOrderOut) {
    std::mt19937 random(20);
    int winnable = 0;
    for (int i = 0; i < 300; ++i) {
        const LevelData level = RandomLevel(random);
        const Board board = Board::FromLevel(level, 2);
        Solver solver(board);
        const SolveResult result = solver.Solve();
        const Count expected = Enumerate(solver, solver.StartPosition());
        SCOPED_TRACE(testing::Message() << "level " << i);
        ASSERT_FALSE(result.tooLarge);
        EXPECT_EQ(result.winnable, expected.winning > 0);
        EXPECT_EQ(static_cast<double>(result.winningOrders), expected.winning);
        EXPECT_EQ(result.allOrders, expected.all);
        if (!result.winnable) continue;
        ++winnable;
        EXPECT_EQ(static_cast<int>(result.line.size()), expected.shortest);
        // The line is a real win.
        const std::vector<LineStep> walked = solver.Walk(result.line);
        ASSERT_EQ(walked.size(), result.line.size());
        EXPECT_TRUE(walked.back().won);
    }
    EXPECT_GT(winnable, 50);
}

TEST(SolverMerge, AlikeFloorsAreSearchedOnceButCountedApart) {
    // Three alike floors: six orders, all winning, from a handful of states.
    const Board board = Board::FromLevel(
        Level(5, {Tower({Floor({Enemy(1)}), Floor({Enemy(1)}), Floor({Enemy(1)})})}), 2);
    const SolveResult result = Solver(board).Solve();
    EXPECT_EQ(result.winningOrders, 6u);
    EXPECT_EQ(result.allOrders, 6);
    EXPECT_EQ(result.winningShare, 1.0);
    EXPECT_LE(result.states, 4u);
}

TEST(SolverMerge, MarginsStayExactPastEveryThreshold) {
    // 10 is past both enemies from the start; taking 2 first leaves 12 against 9.
    const Board board =
        Board::FromLevel(Level(10, {Tower({Floor({Enemy(9)}), Floor({Enemy(2)})})}), 2);
    const SolveResult result = Solver(board).Solve();
    ASSERT_TRUE(result.winnable);
    EXPECT_EQ(result.line, (std::vector<int>{2, 1}));
    EXPECT_EQ(result.smallestMargin, 3);
    EXPECT_EQ(result.peakPower, 21);
}

}  // namespace
}  // namespace levelcheck
