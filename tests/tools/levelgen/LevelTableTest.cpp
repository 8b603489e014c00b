// The table of all levels: pieces counted by kind; and the difficulty score behind it.

#include <gtest/gtest.h>

#include <fstream>

#include "Difficulty.h"
#include "LevelTable.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace levelgen {
namespace {

TEST(LevelTable, CountsPiecesByKind) {
    platform::TemporaryDataDirectory folder;
    // Hero 10; tower 1: a chained enemy, a key behind an enemy; tower 2: trap, x2, princess.
    std::ofstream(folder.Path() + "/Level_40.json")
        << R"({"floorHero":{"lstCharData":[{"charID":1,"power":10}]},"lstTowerData":[)"
           R"({"lstFloorData":[{"lstCharData":[{"charID":42,"power":12},{"charID":13}]},)"
           R"({"lstCharData":[{"charID":11},{"charID":41,"power":5}]}]},)"
           R"({"lstFloorData":[{"lstCharData":[{"charID":4},{"charID":14,"power":-2}]},)"
           R"({"lstCharData":[{"charID":15,"power":20}]}]}],)"
           R"("bossBonus":{"charID":55,"power":90}})";
    std::vector<std::string> errors;
    const std::vector<LevelRow> rows = LevelTable::Rows(folder.Path(), errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(rows.size(), 1u);
    const LevelRow& r = rows[0];
    EXPECT_EQ(r.level, 40);
    EXPECT_EQ(r.towers, 2);
    EXPECT_EQ(r.floors, 4);
    EXPECT_EQ(r.enemies, 2);
    EXPECT_EQ(r.traps, 1);
    EXPECT_EQ(r.multipliers, 1);
    EXPECT_EQ(r.keys, 1);
    EXPECT_EQ(r.locks, 1);
    EXPECT_EQ(r.goals, 1);
    EXPECT_TRUE(r.boss);
    EXPECT_TRUE(r.winnable);
    const std::string text = LevelTable::Markdown(rows);
    EXPECT_NE(text.find("| 40 | towers | 2 | 4 | 2 | 0 | 1 | 1 | 1 | 1 | 0 | 1 | 0 | yes |"),
              std::string::npos)
        << text;
}

TEST(Difficulty, ScoresTheSolversFigures) {
    levelcheck::SolveResult easy;
    easy.winnable = true;
    easy.line = {1, 2};
    easy.winningShare = 1;
    easy.firstMoves = easy.winningFirstMoves = 2;
    easy.peakPower = 10;
    levelcheck::SolveResult hard = easy;
    hard.line = {1, 2, 3, 4};
    hard.winningShare = 0.01;
    hard.winningFirstMoves = 1;
    hard.smallestMargin = 1;
    hard.peakPower = 1000;

    const Difficulty e = Difficulty::Of(easy), h = Difficulty::Of(hard);
    EXPECT_EQ(e.orders, 0);
    EXPECT_EQ(e.firstMoves, 0);
    EXPECT_EQ(e.margin, 0);             // no fight
    EXPECT_DOUBLE_EQ(h.orders, 24);     // 12 points for each factor of ten rarer
    EXPECT_DOUBLE_EQ(h.firstMoves, 5);  // half the first moves lose
    EXPECT_DOUBLE_EQ(h.length, 2 * e.length);
    EXPECT_GT(h.margin, 0);
    EXPECT_DOUBLE_EQ(h.peak - e.peak, 2);  // two digits more
    EXPECT_GT(h.Total(), e.Total());

    levelcheck::SolveResult lost = hard;
    lost.winnable = false;
    EXPECT_EQ(Difficulty::Of(lost).Total(), 0);
}

}  // namespace
}  // namespace levelgen
