// The save survives kills: the game's autoplay is killed (SIGKILL) at random moments, again and
// again, each run going on from the level the save holds. After every kill the save and the
// preferences read back whole, nothing is set aside, and the save holds every level the
// autoplay reported won (a level is reported once its save has landed). Long: it runs with
// `make endurance`, not in the quick test run. TOWERKIN_KILL_SEED replays one sequence.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "data/PlayerSaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/SetAsideFile.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;
using platform::AtomicFile;

constexpr int kKills = 200;
// Kills fall anywhere in the first seconds of a run: the start-up, its first save, and the
// first levels with their saves.
constexpr double kLongestRunSeconds = 6;

// The save's level as the game itself reads it, with what went wrong in `problem`.
std::optional<int> SavedLevel(const std::string& dir, std::string* problem) {
    const std::string path = dir + "/SaveData/GameData.dat";
    std::string error;
    std::optional<std::string> text = AtomicFile::Read(path, &error);
    if (!text) {
        *problem = error;
        return std::nullopt;
    }
    if (!platform::Json::Parse(*text, path, &error)) {
        *problem = "the save does not parse: " + error;
        return std::nullopt;
    }
    PlayerSaveFile::Loaded loaded = PlayerSaveFile::Load(path);
    if (!platform::SetAsideFile::CopiesOf(path).empty() || !loaded.mayWrite) {
        *problem = "the save does not read back as the game's record";
        return std::nullopt;
    }
    return loaded.playerData->Level;
}

// The level the save must hold at least: the level the run started from, advanced as passing a
// level does for each level the run reported won.
int LevelReported(int from, const std::string& output) {
    static const std::regex outcome(R"(^level (\d+): (won|lost))");
    int level = from;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, outcome) && m[2] == "won" && std::stoi(m[1]) >= level)
            ++level;
    }
    return level;
}

// For a failure: the run's results and the saves it logged, in order.
std::string Digest(const std::string& output) {
    static const std::regex wanted(R"(^level \d+: |"Level":\d+|Write file failed)");
    std::string digest;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, wanted))
            digest += (line.starts_with("level ") ? line : m.str()) + "\n";
    }
    return digest;
}

// The temporary files of interrupted writes in `dir`, by name.
std::vector<std::string> TemporariesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
}

TEST(SaveKill, TheSaveStaysReadableAndHoldsEveryLevelReportedWon) {
    if (!fs::exists(game_program::Path())) GTEST_SKIP() << "the towerkin program is not built";
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    const char* seedText = std::getenv("TOWERKIN_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10))
                                   : std::random_device{}();
    std::printf("TOWERKIN_KILL_SEED=%u\n", seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> moment(0, kLongestRunSeconds);

    auto dir = std::make_unique<platform::TemporaryDataDirectory>();
    int saved = -1;  // no save yet
    int levelsWon = 0;
    int killedInAWrite = 0;  // the kill left a write's temporary file: it fell inside the write
    int endedByItself = 0;   // runs that played to the end before their kill: not counted
    int kills = 0;
    for (int run = 1; kills < kKills; ++run) {
        // A save past the last level has played them all: the next run starts anew.
        if (saved > game_program::LastLevel()) {
            dir = std::make_unique<platform::TemporaryDataDirectory>();
            saved = -1;
        }
        const int from = std::max(saved, 0);
        const std::string output = dir->Path() + "/run.log";
        const double after = moment(random);
        SCOPED_TRACE(::testing::Message() << "run " << run << ", killed at " << after
                                          << " s into a run from level " << from);
        pid_t pid = game_program::Start({"--headless", "--autoplay", "--level",
                                         std::to_string(from), "--data-dir", dir->Path()},
                                        output);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(after));
        ::kill(pid, SIGKILL);
        // A run from a late level may have played to the end and quit before the kill.
        const bool ended = game_program::Wait(pid) >= 0;
        endedByItself += ended;
        kills += !ended;

        const std::string log = AtomicFile::Read(output).value_or("");
        const int reported = LevelReported(from, log);
        // Only those of this run's writes (the save's and the preferences' may be under way at
        // once): the start-up removed those of earlier kills. (Looked at before the check below
        // reads the save, which removes them too.)
        bool tornWrite = false;
        for (const std::string& folder : {dir->Path(), dir->Path() + "/SaveData"})
            for (const std::string& name : TemporariesIn(folder)) {
                EXPECT_NE(name.find(fmt::format(".{}-", pid)), std::string::npos)
                    << name << " is left from an earlier run";
                tornWrite = true;
            }
        killedInAWrite += tornWrite;
        std::string problem;
        std::optional<int> level = SavedLevel(dir->Path(), &problem);
        if (!level) {
            // Only a run killed before its first save may leave none.
            ASSERT_EQ(saved, -1) << problem;
            ASSERT_FALSE(fs::exists(dir->Path() + "/SaveData/GameData.dat")) << problem;
            ASSERT_EQ(reported, from) << "a level was reported won that no save holds";
        } else {
            ASSERT_GE(*level, reported) << "the save is older than the last level reported won\n"
                                        << Digest(log);
            ASSERT_GE(*level, saved) << "the save went back";
            levelsWon += *level - from;
            saved = *level;
        }
        if (fs::exists(dir->Path() + "/prefs.json")) {
            std::string error;
            auto prefs = AtomicFile::Read(dir->Path() + "/prefs.json", &error);
            ASSERT_TRUE(prefs && platform::Json::Parse(*prefs, "prefs.json", &error)) << error;
        }
        fs::remove(output);
        if (!ended && kills % 20 == 0) {
            std::printf("%d kills, the save at level %d\n", kills, saved);
            std::fflush(stdout);
        }
    }
    std::printf(
        "%d kills, %d of them inside a write, and %d runs that ended by themselves; %d levels "
        "won and kept between them\n",
        kills, killedInAWrite, endedByItself, levelsWon);
    EXPECT_GT(levelsWon, 0) << "no kill came late enough for a level to end";
}

}  // namespace
