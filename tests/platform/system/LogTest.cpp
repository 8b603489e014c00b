// What the log shows on stderr at each console level, while captures still get every line.
#include <gtest/gtest.h>

#include <string>

#include "platform/system/Log.h"

using namespace platform;

namespace {

// Writes one line at each level and returns what reached stderr.
std::string StderrAt(LogLevel console) {
    // The console level is shared by the whole process, so it is set before the capture starts and
    // goes back to Info below. DebugLinesAreHiddenByDefaultButStillCaptured reads the level
    // without setting it and would fail if a case left its own behind.
    Log::SetConsoleLevel(console);
    testing::internal::CaptureStderr();
    Log::Debug("a step");
    Log::Info("a fact");
    Log::Warning("a doubt");
    Log::Error("a fault");
    // Reading the text also ends the capture. gtest allows one stderr capture at a time, so this
    // has to happen before the next call starts another.
    std::string shown = testing::internal::GetCapturedStderr();
    Log::SetConsoleLevel(LogLevel::Info);
    return shown;
}

}  // namespace

TEST(LogTest, StderrShowsTheConsoleLevelAndAbove) {
    struct Case {
        LogLevel console;
        const char* expected;
    };
    // The whole text is compared, so the "level: " prefix, the line ends and the order are fixed
    // along with the filter.
    const Case cases[] = {
        {LogLevel::Debug, "debug: a step\ninfo: a fact\nwarning: a doubt\nerror: a fault\n"},
        {LogLevel::Info, "info: a fact\nwarning: a doubt\nerror: a fault\n"},
        {LogLevel::Error, "error: a fault\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StderrAt(c.console), c.expected) << static_cast<int>(c.console);
}

TEST(LogTest, DebugLinesAreHiddenByDefaultButStillCaptured) {
    EXPECT_EQ(Log::ConsoleLevel(), LogLevel::Info) << "the default a person reads";
    LogCapture log(false);
    testing::internal::CaptureStderr();
    Log::Debug("mousePosition (1.00, 2.00, 0.00)");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // An assertion, because the next line indexes the first captured line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Debug);
}

TEST(LogTest, LevelNames) {
    struct Case {
        const char* name;
        bool known;
        LogLevel level;
    };
    // Names match in lower case only: "Debug" is as unknown as "verbose".
    const Case cases[] = {
        {"debug", true, LogLevel::Debug},     {"info", true, LogLevel::Info},
        {"warning", true, LogLevel::Warning}, {"error", true, LogLevel::Error},
        {"Debug", false, LogLevel::Warning},  {"verbose", false, LogLevel::Warning},
        {"", false, LogLevel::Warning},
    };
    for (const Case& c : cases) {
        LogLevel level = LogLevel::Warning;  // untouched when the name is unknown
        EXPECT_EQ(Log::ParseLevel(c.name, level), c.known) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
}
