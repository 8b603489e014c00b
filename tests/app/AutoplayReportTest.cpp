// A whole headless autoplay from a new player, through the result screens: what its report
// says the player received is what the save file holds, and the run repeats with its seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Application.h"
#include "data/PlayerSaveFile.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace app {
namespace {

struct Session {
    int exitCode = -1;
    std::string report;  // what it printed
};

Session RunAutoplay(const std::string& dataDir, const std::string& seed) {
    std::string error;
    auto options =
        ParseOptions({"--headless", "--autoplay", "--data-dir", dataDir, "--seed", seed}, &error);
    EXPECT_TRUE(options) << error;
    if (!options) return {};
    platform::LogCapture quiet;
    testing::internal::CaptureStdout();
    Session session;
    session.exitCode = Application(*options).Run();
    session.report = testing::internal::GetCapturedStdout();
    return session;
}

struct Totals {
    int passed = 0;  // levels won or skipped
    int won = 0;
    int coins = 0, keys = 0;
    int victoryPayments = 0;
    int videosNotWatched = 0;
    int weaponsTaken = 0;  // from the start-weapon offer
};

Totals Read(const std::string& report) {
    static const std::regex received(R"(^level \d+: \+(\d+) (coins?|keys?) from (.*)$)");
    static const std::regex passed(R"(^level \d+: (won|skipped after a video)$)");
    static const std::regex weapon(
        R"(^level \d+: took .+ \(\+\d+ power\) from the start-weapon offer after a video$)");
    Totals t;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, received)) {
            (m[2].str()[0] == 'c' ? t.coins : t.keys) += std::stoi(m[1]);
            t.victoryPayments += m[3].str().starts_with("the victory screen");
        } else if (std::regex_match(line, m, passed)) {
            ++t.passed;
            t.won += m[1] == "won";
        } else if (std::regex_match(line, weapon)) {
            ++t.weaponsTaken;
        } else if (line.find("video was not watched") != std::string::npos) {
            ++t.videosNotWatched;
        } else {
            ADD_FAILURE() << "a report line of no known form: " << line;
        }
    }
    return t;
}

std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(AutoplayReport, FromANewPlayerTheSaveHoldsWhatTheReportSaysWasReceived) {
    platform::TemporaryDataDirectory data;
    const Session run = RunAutoplay(data.Path() + "/one", "7");
    ASSERT_EQ(run.exitCode, 0) << run.report;
    const Totals t = Read(run.report);

    auto saved = PlayerSaveFile::Load(data.Path() + "/one/SaveData/GameData.dat").playerData;
    PlayerData fresh;
    EXPECT_EQ(saved->Level, t.passed);
    EXPECT_GT(t.passed, 0);
    EXPECT_EQ(t.victoryPayments, t.won) << "each won level is paid once by its screen";
    EXPECT_GT(t.videosNotWatched, 0) << "the run meets a video that was not watched";
    EXPECT_EQ(saved->GetItemSaveByItemId(ItemID::COIN).Amount(),
              fresh.GetItemSaveByItemId(ItemID::COIN).Amount() + t.coins);
    EXPECT_EQ(saved->GetItemSaveByItemId(ItemID::KEY).Amount(),
              fresh.GetItemSaveByItemId(ItemID::KEY).Amount() + t.keys);
    EXPECT_GT(t.keys, 0) << "emeralds were taken on the way";
    EXPECT_GT(t.weaponsTaken, 0) << "start weapons were taken on the way";

    // The same seed plays the same run: the same levels, videos and payments. (A level's result
    // is printed once its save has reached the disk, so it may come before or after a payment
    // landing meanwhile: the lines are compared in order of their text.)
    const Session again = RunAutoplay(data.Path() + "/two", "7");
    EXPECT_EQ(SortedLines(again.report), SortedLines(run.report));
}

}  // namespace
}  // namespace app
