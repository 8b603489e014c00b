// The checker over files: the authored levels, and the verdicts a broken or lost level gets.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "LevelCheck.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;

const std::string kAuthored = std::string(TOWERKIN_SOURCE_ASSETS) + "/LevelData";

std::string RunOn(const std::string& path, int& status) {
    std::FILE* out = std::tmpfile();
    status = LevelCheck::Run({path}, out);
    std::rewind(out);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out))
        text += buffer;
    std::fclose(out);
    return text;
}

// The CI check: every authored level can be won, levels 0 to 29 and the bonus level exist.
TEST(AuthoredLevels, EveryLevelIsWinnable) {
    const auto files = LevelCheck::LevelFiles(kAuthored);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const LevelReport report = LevelCheck::CheckFile(file);
        EXPECT_TRUE(report.Passed()) << report.Describe();
    }
    int status = -1;
    RunOn(kAuthored, status);
    EXPECT_EQ(status, 0);
}

TEST(AuthoredLevels, CoverTheCurriculum) {
    int castles = 0, bosses = 0, maxTowers = 0;
    for (int n = 0; n <= 29; ++n) {
        const std::string file = kAuthored + "/Level_" + std::to_string(n) + ".json";
        ASSERT_TRUE(fs::exists(file)) << file;
        const LevelReport report = LevelCheck::CheckFile(file);
        castles += report.board.castle;
        bosses += report.board.bossPower.has_value();
        if (!report.board.castle) maxTowers = std::max(maxTowers, report.board.towerCount - 1);
        // Numbers stay readable on a phone: at most four digits along the winning line.
        EXPECT_LT(report.result.peakPower, 10000) << report.Describe();
    }
    EXPECT_GE(castles, 2);
    EXPECT_GE(bosses, 2);
    EXPECT_EQ(maxTowers, 4);
    EXPECT_TRUE(LevelCheck::CheckFile(kAuthored + "/Level_1001.json").Passed());
}

// The tutorials of levels 0 and 1 point at fixed floors in turn; the only winning line must be
// the one the hand shows.
TEST(AuthoredLevels, TutorialLevelsWinOnlyAlongTheHand) {
    const struct {
        const char* file;
        std::vector<std::string> floors;  // tower/floor in the order the hand points
    } cases[] = {{"Level_0.json", {"1/1", "1/0"}}, {"Level_1.json", {"1/0", "2/1", "2/0"}}};
    for (const auto& c : cases) {
        const LevelReport report = LevelCheck::CheckFile(kAuthored + "/" + c.file);
        ASSERT_TRUE(report.Passed()) << report.Describe();
        EXPECT_EQ(report.result.winningOrders, 1u) << report.Describe();
        std::vector<std::string> floors;
        for (int move : report.result.line) {
            const BoardFloor& floor = report.board.floors[move];
            floors.push_back(std::to_string(floor.column) + "/" + std::to_string(floor.row));
        }
        EXPECT_EQ(floors, c.floors) << report.Describe();
    }
}

TEST(LevelFiles, UnwinnableAndBrokenLevelsFailTheRun) {
    platform::TemporaryDataDirectory folder;
    std::ofstream(folder.Path() + "/Level_3.json")
        << R"({"floorHero":{"lstCharData":[{"charID":1,"power":10}]},)"
           R"("lstTowerData":[{"lstFloorData":[{"lstCharData":[{"charID":41,"power":10}]}]}]})";
    std::ofstream(folder.Path() + "/Level_4.json") << "{ not json";
    std::ofstream(folder.Path() + "/notes.json") << "{}";

    int status = 0;
    const std::string text = RunOn(folder.Path(), status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("Level_3.json: NOT winnable"), std::string::npos) << text;
    EXPECT_NE(text.find("Level_4.json: cannot be checked"), std::string::npos) << text;
    EXPECT_EQ(text.find("notes.json"), std::string::npos) << text;
    EXPECT_NE(text.find("2 levels, 2 failed"), std::string::npos) << text;

    RunOn(folder.Path() + "/missing.json", status);
    EXPECT_EQ(status, 1);
}

TEST(LevelFiles, LevelNumberComesFromTheName) {
    EXPECT_EQ(LevelCheck::LevelNumberOf("a/Level_0.json"), 0);
    EXPECT_EQ(LevelCheck::LevelNumberOf("Level_1001.json"), 1001);
    EXPECT_EQ(LevelCheck::LevelNumberOf("custom.json"), 2);
}

}  // namespace
}  // namespace levelcheck
