// Install attribution: the local SDK keeps every call as a JSON line in the data directory,
// without the dev key; the fake remembers the calls.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/core/Harness.h"
#include "platform/sdk/FakeAttribution.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// A missing file reads as no lines, so check the size before indexing. Each line has to be valid
// JSON, since the parse result is used directly.
std::vector<JsonValue> ReadLines(const std::string& path) {
    std::vector<JsonValue> lines;
    std::istringstream text(AtomicFile::Read(path).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(*Json::Parse(line, path));
    return lines;
}

TEST(LocalAttribution, WritesEveryCallAsAJsonLineWithoutTheDevKey) {
    Harness h;
    LogCapture log;
    auto& sdk = Attribution::Use(std::make_unique<LocalAttribution>());
    // Set before InitSdk because the init line records the debug state, and the last check needs
    // the log output that it turns on.
    sdk.SetIsDebug(true);
    sdk.InitSdk("SECRETDEVKEY", "com.korrin.towerkin");
    sdk.StartSdk();
    // The second start adds no line: five calls after construction leave three lines, for init,
    // start and the event.
    sdk.StartSdk();
    sdk.SendEvent("Interstitial_show", {{"level", "3"}, {"placement", "EndGame"}});

    std::string path = sdk.FilePath();
    EXPECT_EQ(path, DataDirectory::PathOf(LocalAttribution::FILE_NAME));
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "init");
    EXPECT_EQ(lines[0]["appId"], "com.korrin.towerkin");
    // The file says only that a key was given, not what it was.
    EXPECT_EQ(lines[0]["devKeySet"], true);
    EXPECT_EQ(lines[0]["debug"], true);
    EXPECT_EQ(lines[1]["call"], "start");
    EXPECT_EQ(lines[2]["event"], "Interstitial_show");
    // Comparing the written text shows that "3" stays a string instead of turning into a number.
    EXPECT_EQ(Json::Write(lines[2]["values"]), R"({"level":"3","placement":"EndGame"})");
    EXPECT_TRUE(lines[2].contains("time"));
    // Searches the whole file, so the key may not slip into a later line either.
    EXPECT_EQ(AtomicFile::Read(path)->find("SECRETDEVKEY"), std::string::npos);
    EXPECT_TRUE(log.Contains("[LocalAttribution] Interstitial_show"));  // debug mode
}

TEST(FakeAttribution, RemembersTheCalls) {
    Harness h;
    auto& fake = Attribution::Use(std::make_unique<FakeAttribution>());
    // Code that asks for the current SDK reaches the same object the test inspects.
    EXPECT_EQ(&Attribution::Current(), &fake);
    fake.SetIsDebug(true);
    fake.InitSdk("dev", "app");
    fake.StartSdk();
    fake.SendEvent("rewarded_video", {{"placement", "Shop"}});
    EXPECT_TRUE(fake.debug);
    EXPECT_EQ(fake.devKey, "dev");
    EXPECT_EQ(fake.startCalls, 1);
    // The assertion stops the test before the index below would read an empty list.
    ASSERT_EQ(fake.events.size(), 1u);
    EXPECT_EQ(fake.events[0].values, (Attribution::Values{{"placement", "Shop"}}));
}

}  // namespace
