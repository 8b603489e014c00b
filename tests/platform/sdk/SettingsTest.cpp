// Settings: the shipped values have the shapes the services expect, later files win key by
// key, and broken files are skipped without a value ever reaching the log.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/sdk/Settings.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;

namespace {

// Steers the process-wide Settings with files and reads the outcome back by dotted key. Values
// come in layers: the shipped ones, then settings.json in the current data directory, then a
// config file named through SetConfigFile, which outranks both. A test puts a layer in place and
// reads through the typed getters, and for bad input it also looks in a LogCapture for the
// complaint. The config path is static state that outlives a test, so the fixture clears it.
class SettingsTest : public ::testing::Test {
protected:
    // Runs before data is destroyed, so the path is dropped while its directory still exists.
    void TearDown() override { Settings::SetConfigFile(""); }
    // A failed ASSERT here leaves only this helper, not the calling test. Reload comes after the
    // write so that the next read sees the new text.
    void WriteOverride(const std::string& text) {
        ASSERT_TRUE(AtomicFile::Write(data.Path() + "/settings.json", text));
        Settings::Reload();
    }
    TemporaryDataDirectory data;
};

TEST_F(SettingsTest, ShippedValuesHaveTheirShapesAndNoHosts) {
    struct Shape {
        const char* key;
        const char* pattern;
    };
    for (const Shape& s : {
             Shape{"ads.sdkKey", "[A-Za-z0-9_-]{86}"},
             Shape{"ads.interstitialAdUnitId", "[0-9a-f]{16}"},
             Shape{"ads.rewardedAdUnitId", "[0-9a-f]{16}"},
             Shape{"ads.bannerAdUnitId", "[0-9a-f]{16}"},
             Shape{"appOpen.tier1", ".{38}"},
             Shape{"appOpen.tier2", ".{38}"},
             Shape{"appOpen.tier3", ".{38}"},
             Shape{"attribution.devKey", "[A-Za-z0-9]+"},
             Shape{"attribution.appId", "com\\.korrin\\.towerkin"},
             Shape{"tracking.apiKey", "[A-Za-z0-9]{32}"},
             // Offline by default: no service is asked anything.
             Shape{"tracking.host", ""},
             Shape{"geolocation.host", ""},
             Shape{"remoteConfig.url", ""},
             Shape{"analytics.collectorUrl", ""},
         }) {
        // regex_match must cover the whole value, so {86} means exactly 86 characters. The default
        // "missing" would itself match [A-Za-z0-9]+, which is why Has is checked as well.
        EXPECT_TRUE(Settings::Has(s.key)) << s.key;
        EXPECT_TRUE(std::regex_match(Settings::Get(s.key, "missing"), std::regex(s.pattern)))
            << s.key;
    }
    EXPECT_EQ(Settings::GetNumber("ads.localFillRate", -1), 1.0);
    EXPECT_FALSE(Settings::GetBool("attribution.debug", true));
}

TEST_F(SettingsTest, LaterFilesWinKeyByKey) {
    // Read before the override, which names only tracking.host: the key beside it must survive the
    // merge.
    std::string shippedKey = Settings::Get("tracking.apiKey");
    WriteOverride(R"({"tracking":{"host":"http://data-dir/"},"ads":{"localFillRate":0.5}})");
    EXPECT_EQ(Settings::Get("tracking.host"), "http://data-dir/");
    EXPECT_EQ(Settings::Get("tracking.apiKey"), shippedKey);
    EXPECT_EQ(Settings::GetNumber("ads.localFillRate", -1), 0.5);

    std::string config = data.Path() + "/local.json";
    ASSERT_TRUE(AtomicFile::Write(config, R"({"tracking":{"host":"http://config/"}})"));
    Settings::SetConfigFile(config);
    EXPECT_EQ(Settings::Get("tracking.host"), "http://config/");
    EXPECT_EQ(Settings::GetNumber("ads.localFillRate", -1), 0.5);

    Settings::SetConfigFile("");
    EXPECT_EQ(Settings::Get("tracking.host"), "http://data-dir/");
    {
        TemporaryDataDirectory other;  // another data directory has no override
        EXPECT_EQ(Settings::Get("tracking.host"), "");
    }
}

TEST_F(SettingsTest, BrokenFilesAndWrongTypesFallBackWithoutShowingValues) {
    LogCapture log;
    WriteOverride(R"({"tracking":{"apiKey":"SECRETVALUE1)");  // cut off
    // The cut-off value has 12 characters, so a size of 32 shows that the shipped key is still in
    // use.
    EXPECT_EQ(Settings::Get("tracking.apiKey").size(), 32u);
    EXPECT_TRUE(log.Contains("settings.json"));

    WriteOverride(R"(["not", "an", "object"])");
    EXPECT_EQ(Settings::Get("tracking.apiKey").size(), 32u);
    EXPECT_TRUE(log.Contains("is not a JSON object"));

    // Nested 100,000 deep: merging or copying it would exhaust the stack.
    log.Clear();
    WriteOverride("{\"tracking\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_EQ(Settings::Get("tracking.apiKey").size(), 32u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(
        log.Contains("settings.json: nested deeper than 128 levels; refused; the file is "
                     "skipped"));

    // This file parses, so its values do replace the shipped ones. The wrong type shows only on
    // reading, and the getter then returns the caller's default: 0.25, not the shipped 1.0.
    WriteOverride(
        R"({"ads":{"sdkKey":123456789,"localFillRate":"SECRETVALUE2"},"attribution":{"debug":"SECRETVALUE3"}})");
    EXPECT_EQ(Settings::Get("ads.sdkKey", "fallback"), "fallback");
    EXPECT_EQ(Settings::GetNumber("ads.localFillRate", 0.25), 0.25);
    EXPECT_TRUE(Settings::GetBool("attribution.debug", true));
    EXPECT_TRUE(log.Contains("ads.sdkKey should be text"));

    Settings::SetConfigFile(data.Path() + "/no-such-file.json");
    EXPECT_EQ(Settings::Get("missing.key", "fallback"), "fallback");
    EXPECT_TRUE(log.Contains("no-such-file.json"));
    // sdkKey is a number at this point, so there is nothing below it to descend into.
    EXPECT_FALSE(Settings::Has("ads.sdkKey.deeper"));

    for (const LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find("SECRETVALUE"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("123456789"), std::string::npos) << line.text;
    }
}

}  // namespace
