// Hints: the next move of a winning line from any position of play, or the news that none
// is left.

#include <gtest/gtest.h>

#include "LevelBuilder.h"
#include "LevelCheck.h"

namespace levelcheck {
namespace {

using namespace levelcheck::test;
using enum CharID;

const std::string kAuthored = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

// Follows hints from `position` to the end of the level; true when that end is a win.
bool FollowHints(Solver& solver, Position position, std::string& trail) {
    for (int guard = 0; guard < 1000; ++guard) {
        const Hint hint = solver.NextMove(position);
        if (hint.verdict != Hint::Verdict::Move) {
            trail += " no hint";
            return false;
        }
        trail += " " + std::to_string(hint.floor);
        LineStep step;
        Position after;
        if (!solver.Play(position, hint.floor, step, after)) return false;
        if (step.won) return true;
        if (step.lost) return false;
        position = std::move(after);
    }
    return false;
}

// For every level: hints from after the first move of the best line, and from after every
// other first move that does not already lose the level, lead to a win.
TEST(Hint, FollowedFromMidLevelWinsEveryLevel) {
    int wrongButNotFatal = 0;
    for (const std::string& file : LevelCheck::LevelFiles(kAuthored)) {
        const LevelReport report = LevelCheck::CheckFile(file);
        ASSERT_TRUE(report.Passed()) << report.Describe();
        Solver solver(report.board);
        const Position start = solver.StartPosition();
        for (int first : solver.MovesFrom(start)) {
            LineStep step;
            Position after;
            ASSERT_TRUE(solver.Play(start, first, step, after));
            if (step.won || step.lost) continue;
            const bool onLine = first == report.result.line.front();
            Solver fresh(report.board);
            const Hint hint = fresh.NextMove(after);
            if (!onLine && hint.verdict == Hint::Verdict::NoWayToWin) continue;  // fatal
            wrongButNotFatal += !onLine;
            std::string trail;
            EXPECT_TRUE(FollowHints(solver, after, trail))
                << report.name << " after first move " << first << ":" << trail;
        }
    }
    EXPECT_GT(wrongButNotFatal, 0);  // the levels do offer moves off the line that still win
}

TEST(Hint, SaysSoWhenNoWayToWinIsLeft) {
    // 5 wins only by 4, then 7, then the trap; the trap first leaves 2, short of both.
    const Board board = Board::FromLevel(
        Level(5, {Tower({Floor({Enemy(7)}), Floor({Enemy(4)}), Floor({Piece(MinusPower, -3)})})}),
        2);
    Solver solver(board);
    const Position start = solver.StartPosition();
    const Hint first = solver.NextMove(start);
    ASSERT_EQ(first.verdict, Hint::Verdict::Move);
    EXPECT_EQ(first.floor, 2);
    EXPECT_EQ(first.movesLeft, 3);
    LineStep step;
    Position afterTrap;
    ASSERT_TRUE(solver.Play(start, 3, step, afterTrap));
    ASSERT_FALSE(step.lost);
    EXPECT_EQ(solver.NextMove(afterTrap).verdict, Hint::Verdict::NoWayToWin);
}

TEST(Hint, RejectsAPositionThatDoesNotFitTheLevel) {
    const Board board = Board::FromLevel(Level(5, {Tower({Floor({Enemy(1)})})}), 2);
    Solver solver(board);
    Position wrong = solver.StartPosition();
    wrong.pieces.push_back(1);
    EXPECT_EQ(solver.NextMove(wrong).verdict, Hint::Verdict::BadPosition);
    wrong = solver.StartPosition();
    wrong.pieces[1] = 0b10;  // a piece the floor does not have
    EXPECT_EQ(solver.NextMove(wrong).verdict, Hint::Verdict::BadPosition);
    wrong = solver.StartPosition();
    wrong.ownedTower = 5;
    EXPECT_EQ(solver.NextMove(wrong).verdict, Hint::Verdict::BadPosition);
}

}  // namespace
}  // namespace levelcheck
