// `--phone-event`: the life-cycle notices a phone sends, simulated at chosen times of a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppOptions.h"
#include "Application.h"
#include "data/DataManager.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace app {
namespace {

using E = platform::AppEvent;

TEST(PhoneEventOption, NamesANoticeAndATime) {
    // One name can stand for two notices: background and foreground each become Will and then Did,
    // in that order. The time after the @ is in seconds and may be 0 or a fraction, but not
    // negative; a missing time, an unknown name and an empty name are refused.
    struct Case {
        const char* value;
        std::vector<E> events;  // empty: refused
        double at;
    } cases[] = {
        {"background@2", {E::WillEnterBackground, E::DidEnterBackground}, 2},
        {"foreground@2.5", {E::WillEnterForeground, E::DidEnterForeground}, 2.5},
        {"low-memory@0", {E::LowMemory}, 0},
        {"terminate@7", {E::Terminating}, 7},
        {"low-memory", {}, 0},
        {"low-memory@-1", {}, 0},
        {"nap@3", {}, 0},
        {"@3", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        auto options = ParseOptions({"--phone-event", c.value}, &error);
        // Stops the whole test on a mismatch, because the lines below read the parsed options.
        ASSERT_EQ(options.has_value(), !c.events.empty()) << error;
        if (!options) continue;
        ASSERT_EQ(options->phoneEvents.size(), 1u);
        EXPECT_EQ(options->phoneEvents[0].events, c.events);
        EXPECT_DOUBLE_EQ(options->phoneEvents[0].at, c.at);
    }
}

// A level sent away, short of memory there, and ended by the system: the run ends at the
// termination, and the player's data is on disk.
TEST(PhoneEvents, ALevelSentAwayAndTerminatedThereEndsSaved) {
    platform::TemporaryDataDirectory data;
    platform::LogCapture log;
    // The events are given out of order, terminate first, but must act by time: background at 2,
    // low memory at 2.2, termination at 2.5. With --seconds 6, a termination that was ignored
    // would show as a run of about 6 seconds.
    std::string error;
    auto options =
        ParseOptions({"--headless", "--level", "0", "--seed", "3", "--seconds", "6", "--data-dir",
                      data.Path(), "--phone-event", "terminate@2.5", "--phone-event",
                      "background@2", "--phone-event", "low-memory@2.2"},
                     &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(Application(*options).Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(DataManager::FilePath()));
    EXPECT_TRUE(log.Contains("[App] Entering the background"));
    EXPECT_TRUE(log.Contains("[App] Low memory: freed"));
    EXPECT_TRUE(log.Contains("[App] Terminating"));
    EXPECT_FALSE(log.Contains("[App] Back in the foreground"));
    int ended = 0;
    for (const platform::LogLine& line : log.lines())
        if (line.text.starts_with("[App] Session ended after")) {
            ++ended;
            // The run time follows the last ", " of the line; adding 2 skips the comma and the
            // blank, and std::stod stops by itself at whatever follows the number.
            const double seconds = std::stod(line.text.substr(line.text.rfind(", ") + 2));
            EXPECT_NEAR(seconds, 2.5, 0.05) << line.text;
        }
    // Without this count, a log with no such line would pass, as the check in the loop would not
    // have run.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace app
