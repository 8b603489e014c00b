// The game and the level checker multiply alike: a hero of a given number walks into one
// multiplying trap in the level scene, and the checker walks the same level; both must land on
// the exact floor(power x stored number / 10).

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Board.h"
#include "Solver.h"
#include "level/LevelFixture.h"

namespace {

struct TrapCase {
    int power;
    int number;  // as stored: ten times the factor
    int expected;
};

TEST(TrapAgreement, GameAndCheckerMultiplyExactly) {
    constexpr int kMax = 2147483647;
    for (TrapCase c : {
             TrapCase{7, 20, 14},                 // x2
             TrapCase{7, -5, 3},                  // x0.5, the sign only hurts first
             TrapCase{7, 15, 10},                 // 10.5 floors to 10
             TrapCase{3, 1, 0},                   // x0.1 may leave nothing
             TrapCase{10000, 9, 9000},            // x0.9 is not exact in binary
             TrapCase{3000, 23, 6900},            // x2.3
             TrapCase{1000000, 7, 700000},        // x0.7
             TrapCase{1000000, -7, 700000},       //
             TrapCase{999, -13, 1298},            // 1298.7
             TrapCase{123456789, 11, 135802467},  // 135802467.9
             TrapCase{kMax, -3, 644245094},       // the product needs more than 32 bits
             TrapCase{kMax, 10, kMax},            // x1
             TrapCase{kMax, 20, kMax},            // beyond the largest number: stays there
             TrapCase{1000000000, -25, kMax},     //
             TrapCase{5, 0, 0},                   // x0
         }) {
        SCOPED_TRACE(fmt::format("{} through {}", c.power, c.number));
        LevelScene s;
        s.Override(2,
                   LevelJson(c.power, TowerOf({FloorOf({Piece(CharID::MinusPower1, c.number)})})));
        s.Play(2);
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        EXPECT_EQ(s.Hero()->Cur_Power, c.expected) << "game";

        const levelcheck::Board board = levelcheck::Board::FromLevel(s.manager->LevelData(), 2);
        ASSERT_EQ(board.floors.size(), 2u);
        const std::vector<levelcheck::LineStep> walked = levelcheck::Solver(board).Walk({1});
        ASSERT_EQ(walked.size(), 1u);
        EXPECT_EQ(walked[0].power, c.expected) << "checker";
    }
}

}  // namespace
