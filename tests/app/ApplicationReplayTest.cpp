// The command line of recording and replaying, and a whole headless session recorded and
// played back through the application.

#include <gtest/gtest.h>

#include <fstream>

#include <fmt/ranges.h>

#include "AppOptions.h"
#include "Application.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace app {
namespace {

// Checks which flags parse together, then runs whole sessions through RunWith, which turns a
// command line into an exit code. Two tests run a pair of sessions: the first writes a replay file
// and the second plays it from a different data directory, so the file is what passes between
// them. One log capture spans both sessions and is cleared in between, so the later checks see the
// replay's lines alone.
TEST(AppOptionsReplay, FlagsAndWhatCannotGoWithThem) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {{"--record", "a.replay", "--level", "3", "--seed", "9"}, ""},
        {{"--record", "a.replay", "--autoplay"}, ""},
        {{"--replay", "a.replay", "--headless", "--frames", "10"}, ""},
        {{"--record"}, "--record needs a file name"},
        {{"--replay", ""}, "--replay needs a file name"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
        {{"--record", "a", "--demo"}, "--record cannot be used with --demo"},
        {{"--autoplay", "--demo"}, "--autoplay cannot be used with --demo"},
        {{"--replay", "a", "--level", "2"}, "--replay takes the level, seed"},
        {{"--replay", "a", "--seed", "2"}, "--replay takes the level, seed"},
        {{"--replay", "a", "--autoplay"}, "--replay takes the level, seed"},
        {{"--replay", "a", "--window", "300x400"}, "--replay takes the level, seed"},
        // The shown level number is one more than the flag's: it must not overflow.
        {{"--level", "999999"}, ""},
        {{"--level", "2147483647"}, "--level needs a level number from 0 to 999999"},
        {{"--level", "-1"}, "--level needs a level number from 0 to 999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
        std::string error;
        auto options = ParseOptions(c.args, &error);
        // The expected error is a C string, so a first character of '\0' marks a case that must be
        // accepted.
        if (*c.error == '\0') {
            EXPECT_TRUE(options) << error;
        } else {
            EXPECT_FALSE(options);
            // A substring is enough, so the table can hold just the start of a longer message, as
            // it does for "--replay takes the level, seed".
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// Refused arguments give -1, which no caller here expects (they want 0 or 2), so a bad command
// line fails in the calling test too.
int RunWith(std::vector<std::string> args) {
    std::string error;
    auto options = ParseOptions(args, &error);
    EXPECT_TRUE(options) << error;
    return options ? Application(*options).Run() : -1;
}

TEST(ApplicationReplay, HeadlessSessionRecordedThenReplayed) {
    platform::TemporaryDataDirectory data;
    const std::string file = data.Path() + "/session.replay";
    platform::LogCapture log;
    ASSERT_EQ(RunWith({"--headless", "--level", "0", "--seed", "5", "--frames", "120", "--record",
                       file, "--data-dir", data.Path() + "/one"}),
              0);
    ASSERT_TRUE(log.Contains("[Replay] Recorded 120 frames to " + file));

    log.Clear();
    // No seed, level or frame count is passed: the seed 5 and the 120 frames checked below have to
    // come from the recording.
    EXPECT_EQ(RunWith({"--headless", "--replay", file, "--data-dir", data.Path() + "/two"}), 0);
    EXPECT_TRUE(log.Contains("[App] Random seed 5"));
    EXPECT_TRUE(log.Contains("[Replay] Played 120 of 120 recorded frames"));
    EXPECT_FALSE(log.Contains("left its recording"));
}

TEST(ApplicationReplay, RecordedAutoplayWinReplaysHeadless) {
    platform::TemporaryDataDirectory data;
    const std::string file = data.Path() + "/autoplay.replay";
    platform::LogCapture log;
    // Unlike the session above, this one has no --frames limit; it ends when the autoplay is done.
    ASSERT_EQ(RunWith({"--headless", "--autoplay", "--level", "3", "--seed", "8", "--record", file,
                       "--data-dir", data.Path() + "/one"}),
              0);
    ASSERT_TRUE(log.Contains("[Autoplay] level 3: won"));
    // The autoplay moves on to a level by itself, which a replay could not repeat.
    EXPECT_TRUE(log.Contains("[Autoplay] 1 levels played"));

    log.Clear();
    EXPECT_EQ(RunWith({"--headless", "--replay", file, "--data-dir", data.Path() + "/two"}), 0);
    // The win is read from the level manager's line, and the autoplay must stay silent, which
    // shows that the recorded input won the level again.
    EXPECT_TRUE(log.Contains("[GamePlayManager] level 3 won"));
    EXPECT_FALSE(log.Contains("[Autoplay]"));
    EXPECT_FALSE(log.Contains("left its recording"));
}

TEST(ApplicationReplay, DamagedFileStopsTheSessionWithTheReason) {
    platform::TemporaryDataDirectory data;
    const std::string file = data.Path() + "/cut.replay";
    std::ofstream(file) << R"({"towerkin":"replay","version":1,"seed":1,"level":0,)"
                           R"("wallClock":0,"screen":[540,960],"dpi":1})"
                        << "\n"
                        << R"({"dt":0.016,"udt":0.016,"sdt":0.0)";
    platform::LogCapture log;
    // 2 is the application's own exit code; the options themselves parsed, or RunWith would have
    // returned -1.
    EXPECT_EQ(RunWith({"--headless", "--replay", file}), 2);
    EXPECT_TRUE(log.Contains("[Replay] " + file + ": line 2: the last line is cut short"));
    EXPECT_FALSE(log.Contains("[App] Random seed"));  // nothing was started
}

}  // namespace
}  // namespace app
