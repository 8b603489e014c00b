// The checker's rules on small hand-made levels: each case is a level and what must come out.

#include <gtest/gtest.h>

#include "LevelBuilder.h"
#include "LevelCheck.h"

namespace levelcheck {
namespace {

using namespace levelcheck::test;
using enum CharID;

// One row of the table below. A losing row puts 0 in moves and peak, because the test does not
// read them then. levelNumber can change the verdict on its own: StopsFromLevelTwo and
// WalksOnLevelZero hold the same level, won as level 2 and lost as level 0.
struct RuleCase {
    const char* name;
    LevelData level;
    int levelNumber;
    bool winnable;
    int moves;     // length of the shortest win (when winnable)
    int64_t peak;  // highest number along it (when winnable)
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a failure would show the bytes of the struct instead of the case's name.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class RuleCases : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleCases, VerdictLineAndPeak) {
    const RuleCase& c = GetParam();
    const LevelReport report = LevelCheck::CheckLevel(c.level, c.levelNumber, c.name);
    // A level reported with errors has no verdict worth comparing, so the test ends here and
    // prints the report.
    ASSERT_TRUE(report.errors.empty()) << report.Describe();
    EXPECT_EQ(report.result.winnable, c.winnable) << report.Describe();
    if (c.winnable) {
        EXPECT_EQ(static_cast<int>(report.result.line.size()), c.moves) << report.Describe();
        EXPECT_EQ(report.result.peakPower, c.peak) << report.Describe();
    }
}

const RuleCase kCases[] = {
    {"TieLoses", Level(10, {Tower({Floor({Enemy(10)})})}), 2, false, 0, 0},
    {"StrongerEnemyLoses", Level(10, {Tower({Floor({Enemy(11)})})}), 2, false, 0, 0},
    {"WeakerEnemyGivesHisNumber", Level(10, {Tower({Floor({Enemy(9)})})}), 2, true, 1, 19},
    {"WeakerFirst", Level(5, {Tower({Floor({Enemy(7)}), Floor({Enemy(3)})})}), 0, true, 2, 15},
    {"WeaponAdds", Level(4, {Tower({Floor({Enemy(6)}), Floor({Piece(W_Kiem1, 3)})})}), 2, true, 2,
     13},
    {"AddingTrap", Level(5, {Tower({Floor({Enemy(9)}), Floor({Piece(AddPower, 5)})})}), 2, true, 2,
     19},
    {"AddingTrapTooSmall", Level(5, {Tower({Floor({Enemy(9)}), Floor({Piece(AddPower, 4)})})}), 2,
     false, 0, 0},
    {"SubtractingToZeroLoses", Level(4, {Tower({Floor({Piece(MinusPower, -4)})})}), 2, false, 0, 0},
    {"SubtractingLeavesOne", Level(5, {Tower({Floor({Piece(MinusPower, -4)})})}), 2, true, 1, 5},
    {"TimesTwentyDoubles", Level(7, {Tower({Floor({Enemy(13)}), Floor({Piece(MinusPower1, 20)})})}),
     2, true, 2, 27},
    // The trap faces the hero first: 7 becomes 3 (3.5 rounded down) before the fight.
    {"TimesMinusFiveThenTie", Level(7, {Tower({Floor({Enemy(3), Piece(MinusPower1, -5)})})}), 2,
     false, 0, 0},
    {"TimesMinusFiveThenWeaker", Level(7, {Tower({Floor({Enemy(2), Piece(MinusPower1, -5)})})}), 2,
     true, 2, 7},
    {"MultiplierToZeroDoesNotLose", Level(1, {Tower({Floor({Piece(MinusPower1, -5)})})}), 2, true,
     1, 1},
    {"KeyOpensLockOnItsTower",
     Level(5, {Tower({Floor({Enemy(1), Piece(CHAIN)}), Floor({Piece(KEY)})})}), 2, true, 2, 6},
    // The key opens the tower's last lock: the tower is cleared there and then.
    {"KeyOpeningTheLastLockClearsTheTower",
     Level(5, {Tower({Floor({Piece(CHAIN)}), Floor({Piece(KEY)})}), Tower({Floor({Enemy(1)})})}), 2,
     true, 2, 6},
    {"KeyOnAnotherTowerOpensNothing",
     Level(5, {Tower({Floor({Piece(KEY)})}), Tower({Floor({Enemy(1), Piece(CHAIN)})})}), 2, false,
     0, 0},
    {"GoalWinsAtOnce", Level(5, {Tower({Floor({Enemy(100)}), Floor({Piece(PRINCESS), Enemy(4)})})}),
     2, true, 1, 9},
    {"GoalBehindStrongerEnemy",
     Level(5, {Tower({Floor({Enemy(100)}), Floor({Piece(CHEST), Enemy(5)})})}), 2, false, 0, 0},
    {"BonusChestsInOneRun",
     Level(10, {Tower({Floor({Piece(ChestBonus), Piece(ChestBonus), Piece(ChestBonus),
                              Piece(ChestBonus)}),
                       Floor({Piece(ChestBonus), Piece(ChestBonus)})})}),
     1001, true, 2, 10},
    {"BossWeakerThanHero", Level(10, {Tower({Floor({Enemy(5)})})}, Piece(E_DauTrau, 14)), 2, true,
     1, 15},
    {"BossTieLoses", Level(10, {Tower({Floor({Enemy(5)})})}, Piece(E_DauTrau, 15)), 2, false, 0, 0},
    // From level 2 on the hero stops after each piece and may leave a floor half done.
    {"StopsFromLevelTwo", Level(6, {Tower({Floor({Enemy(11), Enemy(4)}), Floor({Enemy(8)})})}), 2,
     true, 3, 29},
    // On level 0 he walks on by himself: 10 against 11 after the first fight.
    {"WalksOnLevelZero", Level(6, {Tower({Floor({Enemy(11), Enemy(4)}), Floor({Enemy(8)})})}), 0,
     false, 0, 0},
    {"WalksOnLevelOneInOneDrop", Level(4, {Tower({Floor({Enemy(5), Enemy(3)})})}), 1, true, 1, 12},
    {"AdvertisementWeaponNotCounted",
     Level(5, {Tower({Floor({Enemy(6)}), Floor({Piece(W_Ads, 9)})})}), 2, false, 0, 0},
    {"CastleAnyColumn",
     Castle({Tower({Floor({Piece(HERO, 5)}), Floor({Enemy(9)})}), Tower({Floor({Enemy(4)})}),
             Tower({Floor({}), Floor({Piece(W_Dao1, 1)})})}),
     2, true, 3, 19},
};

// The lambda turns each case's name into the test's suffix, so names in the table must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Levels, RuleCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result is power times factor divided by ten, with the sign of the factor dropped and the
// fraction cut off: 7 × 20 / 10 is 14, while -5 and 5 both turn 7 into 3.
TEST(Rules, MultiplyingTrapStoresTenTimesItsFactor) {
    EXPECT_EQ(Rules::Mutible(7, 20), 14);
    EXPECT_EQ(Rules::Mutible(7, -5), 3);
    EXPECT_EQ(Rules::Mutible(7, 5), 3);
    EXPECT_EQ(Rules::Mutible(10, 15), 15);
    EXPECT_EQ(Rules::Mutible(0, 20), 0);
}

// The checks look for a piece of the error text, so rewording those messages means changing them
// here as well.
TEST(Board, CastleNeedsThreeColumnsAndHero) {
    const LevelReport twoColumns = LevelCheck::CheckLevel(
        Castle({Tower({Floor({Piece(HERO, 5)})}), Tower({Floor({Enemy(1)})})}), 2, "two");
    EXPECT_FALSE(twoColumns.Passed());
    EXPECT_NE(twoColumns.Describe().find("three tower records"), std::string::npos);

    // Level() provides a hero floor, which is emptied afterwards. The tower itself would be an
    // easy win for 5 against 1.
    LevelData noHero = Level(5, {Tower({Floor({Enemy(1)})})});
    noHero.floorHero = Floor({});
    EXPECT_NE(LevelCheck::CheckLevel(noHero, 2, "none").Describe().find("no hero"),
              std::string::npos);
}

TEST(Solver, CountsOrdersAndFirstMoves) {
    // Two floors of one weak enemy each: either order wins; a third, too strong to face first,
    // must come last.
    const LevelReport report = LevelCheck::CheckLevel(
        Level(5, {Tower({Floor({Enemy(1)}), Floor({Enemy(2)}), Floor({Enemy(7)})})}), 2, "orders");
    ASSERT_TRUE(report.result.winnable);
    // Only 1, 2, 7 and 2, 1, 7 win, since both weak enemies are needed to reach 8. After just one
    // of them he has 6 or 7, and 7 against 7 is a tie, which loses. Starting with the 7 loses at
    // once, so two of the three first moves can still win.
    EXPECT_EQ(report.result.winningOrders, 2u);
    EXPECT_EQ(report.result.firstMoves, 3);
    EXPECT_EQ(report.result.winningFirstMoves, 2);
    EXPECT_EQ(report.result.smallestMargin, 1);  // 8 against 7
}

TEST(Solver, PrintsFlickOnTheFloorHeStandsOn) {
    const LevelReport report =
        LevelCheck::CheckLevel(Level(4, {Tower({Floor({Enemy(5), Enemy(3)})})}), 2, "Level_2.json");
    // On level 2 the hero stops after beating 3, so the 5 on the same floor takes a second move,
    // printed as a flick without a floor number. The same level played as level 1 is a single drop
    // in WalksOnLevelOneInOneDrop.
    EXPECT_NE(report.Describe().find("winnable in 2 moves: 1/0, flick;"), std::string::npos)
        << report.Describe();
}

TEST(Solver, StopsAtItsStateLimit) {
    // Eight different floors of two enemies each can be taken in very many orders (alike
    // floors would be searched as one).
    TowerData tower;
    for (int f = 0; f < 8; ++f)
        tower.lstFloorData.push_back(Floor({Enemy(1), Enemy(f + 1)}));
    LevelData level = Level(5, {});
    level.lstTowerData = {tower};
    const Board board = Board::FromLevel(level, 2);
    const SolveResult limited = Solver(board, 100).Solve();
    EXPECT_TRUE(limited.tooLarge);
    EXPECT_FALSE(limited.winnable);
    const SolveResult full = Solver(board).Solve();
    EXPECT_FALSE(full.tooLarge);
    EXPECT_TRUE(full.winnable);
    EXPECT_EQ(full.line.size(), 16u);
}

}  // namespace
}  // namespace levelcheck
