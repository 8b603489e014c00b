// The checks the level files must pass in CI: LEVELS.md is the table the files make, and the
// generated levels 30-99 follow the curve and rise in difficulty along its saw.

#include <gtest/gtest.h>

#include <map>

#include "Curve.h"
#include "LevelTable.h"
#include "platform/system/AtomicFile.h"

namespace levelgen {
namespace {

const std::string kLevels = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

std::vector<LevelRow> AuthoredRows() {
    std::vector<std::string> errors;
    std::vector<LevelRow> rows = LevelTable::Rows(kLevels, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return rows;
}

TEST(LevelTable, MatchesTheLevelFiles) {
    const auto table = platform::AtomicFile::Read(kLevels + "/LEVELS.md");
    ASSERT_TRUE(table) << "assets/LevelData/LEVELS.md is missing";
    EXPECT_EQ(*table, LevelTable::Markdown(AuthoredRows()))
        << "a level file changed: make the table again with `levelgen table assets/LevelData`";
}

// Levels 30-99 follow the curve: a boss every tenth level, castle, chest and princess levels
// where the curve puts them, and a difficulty that rises on average.
TEST(GeneratedLevels, FollowTheCurveAndRise) {
    std::map<int, LevelRow> byLevel;
    for (const LevelRow& row : AuthoredRows())
        byLevel[row.level] = row;
    std::vector<double> difficulty;
    for (int n = Curve::kFirst; n <= Curve::kLast; ++n) {
        ASSERT_TRUE(byLevel.count(n)) << "Level_" << n << ".json is missing";
        const LevelRow& row = byLevel[n];
        SCOPED_TRACE(testing::Message() << "level " << n);
        EXPECT_TRUE(row.winnable);
        const LevelKind kind = Curve::At(n).kind;
        EXPECT_EQ(row.boss, kind == LevelKind::Boss);
        EXPECT_EQ(row.castle, kind == LevelKind::Castle);
        EXPECT_EQ(row.goals > 0, kind == LevelKind::Chest || kind == LevelKind::Princess);
        difficulty.push_back(row.difficulty);
    }
    // The mean over ten levels in a row never falls more than the saw's depth below the
    // highest such mean before it.
    double highest = 0;
    for (size_t i = 0; i + 10 <= difficulty.size(); ++i) {
        double sum = 0;
        for (size_t j = i; j < i + 10; ++j)
            sum += difficulty[j];
        const double mean = sum / 10;
        EXPECT_GE(mean, highest - Curve::kSawDepth) << "levels " << i + Curve::kFirst << " on";
        highest = std::max(highest, mean);
    }
    // And it does rise: the last ten are harder than the first ten.
    double first = 0, last = 0;
    for (size_t j = 0; j < 10; ++j) {
        first += difficulty[j];
        last += difficulty[difficulty.size() - 10 + j];
    }
    EXPECT_GT(last, first);
}

}  // namespace
}  // namespace levelgen
