// The game program end to end: headless runs start up, make the managers, write the save and
// preference files, reach the home screen (or a level) and exit cleanly. Runs the towerkin
// program built beside this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 when the program could not be started or was ended by a signal; a normal exit gives
    // 0 to 255.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::vector<std::string>& args, const fs::path& outputFile) {
    RunResult result;
    result.exitCode = game_program::Wait(game_program::Start(args, outputFile));
    result.output = platform::AtomicFile::Read(outputFile.string()).value_or("");
    return result;
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(game_program::Path())) GTEST_SKIP() << "the towerkin program is not built";
    }
    // With `verbose`, the debug lines that trace the launch are in the output too.
    RunResult Run(std::vector<std::string> args, bool verbose = true) {
        args.insert(args.end(), {"--headless", "--seconds", "3", "--data-dir", dir.Path()});
        if (verbose) args.push_back("--verbose");
        return RunGame(args, fs::path(dir.Path()) / "run.log");
    }
    platform::JsonValue Prefs() const {
        auto text = platform::AtomicFile::Read(dir.Path() + "/prefs.json");
        return platform::Json::Parse(text.value_or(""), "prefs.json").value_or(nullptr);
    }

    platform::TemporaryDataDirectory dir;
};

TEST_F(AppRunTest, TwoHeadlessRunsOnOneDayCountOnePlayDay) {
    RunResult first = Run({});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto save = platform::AtomicFile::Read(dir.Path() + "/SaveData/GameData.dat");
    ASSERT_TRUE(save.has_value());
    auto record = platform::Json::Parse(*save, "GameData.dat");
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->contains("Level"));
    platform::JsonValue prefs = Prefs();
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["days_playing"], 1);
    std::string firstDay = prefs["lastday"];
    EXPECT_TRUE(first.output.find("position: Home") != std::string::npos) << first.output;
    EXPECT_TRUE(first.output.find("[LoadSceneAsyn] finish load scene") != std::string::npos);

    // Without --verbose the output is what a person reads: no debug line, and an offline
    // start is no error.
    RunResult second = Run({}, false);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const char* level : {"debug: ", "warning: ", "error: "})
        EXPECT_EQ(second.output.find(level), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("info: [App] Session ended"), std::string::npos);
    prefs = Prefs();
    // Two runs a few milliseconds apart fall on one day, unless midnight fell between them.
    int expected = prefs["lastday"] == firstDay ? 1 : 2;
    EXPECT_EQ(prefs["days_playing"], expected);
}

TEST_F(AppRunTest, StartedWithALevelTheLaunchLeadsToTheLevelScene) {
    RunResult run = Run({"--level", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.output.find("[GameManager] invoke load scene") != std::string::npos);
    EXPECT_TRUE(run.output.find("position: Game") != std::string::npos) << run.output;
    // The home screen must not appear on the way to the level.
    EXPECT_TRUE(run.output.find("position: Home") == std::string::npos);
    EXPECT_TRUE(run.output.find("[LoadSceneAsyn] finish load scene") != std::string::npos);
}

TEST_F(AppRunTest, TheAutoplaysProgressIsInTheSaveWhenItEnds) {
    // The two last levels: the autoplay wins them and ends the game by itself.
    const int from = game_program::LastLevel() - 1;
    fs::create_directories(dir.Path() + "/SaveData");
    ASSERT_TRUE(platform::AtomicFile::Write(dir.Path() + "/SaveData/GameData.dat",
                                            fmt::format(R"({{"Level":{}}})", from)));
    RunResult run = RunGame(
        {"--headless", "--autoplay", "--level", std::to_string(from), "--data-dir", dir.Path()},
        fs::path(dir.Path()) / "run.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find(fmt::format("level {}: won", from + 1)), std::string::npos)
        << run.output;
    auto save = platform::AtomicFile::Read(dir.Path() + "/SaveData/GameData.dat");
    auto record = platform::Json::Parse(save.value_or(""), "GameData.dat");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["Level"], from + 2);
}

}  // namespace
