// How much the game says: the log level from the command line, and a plain start with the
// shipped settings (no endpoint set anywhere), which is an offline start.

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "AppOptions.h"
#include "Application.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace app {
namespace {

using platform::LogLevel;

// Checks the parsed log level case by case, then runs one headless session with the network forced
// off and reads the log lines it left. The session depends on state held outside the application
// object, so the offline notice is reset before the run and the network override is lifted after
// it.
TEST(AppOptionsLog, VerboseAndLogLevel) {
    struct Case {
        std::vector<std::string> args;
        std::optional<LogLevel> level;  // nullopt: refused
    };
    const Case cases[] = {
        {{}, LogLevel::Info},
        {{"--verbose"}, LogLevel::Debug},
        {{"--log-level", "warning"}, LogLevel::Warning},
        {{"--log-level", "debug", "--headless"}, LogLevel::Debug},
        {{"--log-level", "loud"}, std::nullopt},
        {{"--log-level"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
        std::string error;
        auto options = ParseOptions(c.args, &error);
        // This must stop the case on a mismatch: past it, parsed options imply that the case has a
        // level, so the dereference of c.level below is valid.
        ASSERT_EQ(options.has_value(), c.level.has_value()) << error;
        if (options)
            EXPECT_EQ(options->logLevel, *c.level);
        else
            EXPECT_EQ(error, "--log-level needs debug, info, warning or error");
    }
}

TEST(ApplicationLog, AnOfflineStartSaysSoOnceAndLogsNoError) {
    platform::TemporaryDataDirectory data;
    platform::OfflineNotice::Reset();
    platform::Device::SetNetworkReachableOverride(false);
    platform::LogCapture log;
    std::string error;
    auto options = ParseOptions(
        {"--headless", "--level", "0", "--seed", "3", "--frames", "240", "--data-dir", data.Path()},
        &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(Application(*options).Run(), 0);
    platform::Device::SetNetworkReachableOverride(std::nullopt);

    int offlineInfo = 0;
    // One pass checks both rules. A line at Warning or above fails with its text, and the notice
    // counts only at Info, so the same words at Debug would leave the count at 0.
    for (const platform::LogLine& line : log.lines()) {
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
        if (line.level == LogLevel::Info && line.text.find("playing offline") != std::string::npos)
            ++offlineInfo;
    }
    EXPECT_EQ(offlineInfo, 1);
}

}  // namespace
}  // namespace app
