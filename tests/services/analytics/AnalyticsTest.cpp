// Analytics: building events, and when GameFirebase passes events and user properties to the
// local analytics client (JSON lines in the data directory) or drops them.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/core/Harness.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "services/analytics/GameEvent.h"
#include "services/analytics/GameFirebase.h"

using platform::LocalAnalytics;

namespace {

// Checks how events are built and what ends up in the local client's file. The fixture pins the
// clock, so the time in a written line is known, and reads the file back as parsed JSON for
// comparison. The tests differ in the state of GameFirebase when the static calls are made: no
// component, one still waiting for its dependency check, one that is ready, and one whose client
// lacks its dependencies. Only the first and the ready state let events and properties through.
class AnalyticsTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the harness is already in place when the time
    // is set. Expected lines can then spell it out as 2024-03-05T09:30:00.
    AnalyticsTest() { platform::Clock::Set(platform::DateTime::FromParts(2024, 3, 5, 9, 30)); }

    // The lines written so far, one JSON object each.
    std::vector<platform::JsonValue> Lines() const {
        std::vector<platform::JsonValue> lines;
        // When Read gives nothing, the text counts as empty, so a test in which nothing was
        // written gets an empty list.
        std::istringstream text(
            platform::AtomicFile::Read(LocalAnalytics::FilePath()).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(*platform::Json::Parse(line, "analytics"));
        return lines;
    }
    GameFirebase* CreateFirebase() {
        return h.scene().Create("GameFirebase")->AddComponent<GameFirebase>();
    }
    static GameEvent LevelStart(int level) {
        return GameEvent::Create("level_start").Add("level", level);
    }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
};

}  // namespace

TEST_F(AnalyticsTest, AnEventKeepsItsParametersInTheOrderFirstAdded) {
    // The second "level" replaces 5 with 6 but keeps the first place, ahead of "time". A null
    // becomes empty text and true is written as True.
    GameEvent e = GameEvent::Create("level_win")
                      .Add("level", 5)
                      .Add("time", 42)
                      .Add("level", 6)
                      .Add("", 1)
                      .Add("placement", nullptr)
                      .Add("ratio", 0.25)
                      .Add("first", true)
                      .Add("where", std::string("home"));
    EXPECT_EQ(e.Name(), "level_win");
    const std::vector<GameEvent::Parameter> expected = {{"level", "6"},    {"time", "42"},
                                                        {"placement", ""}, {"ratio", "0.25"},
                                                        {"first", "True"}, {"where", "home"}};
    EXPECT_EQ(e.EventParamaters(), expected);
    // The client has its own parameter type; building it from the same pairs shows that
    // BuildFirebase keeps both the order and the text.
    std::vector<platform::AnalyticsClient::Parameter> sent;
    for (const auto& [name, value] : expected)
        sent.emplace_back(name, value);
    EXPECT_EQ(e.BuildFirebase(), sent);
    EXPECT_EQ(e.ToString(),
              "level_win\nlevel: 6\ntime: 42\nplacement: \nratio: 0.25\nfirst: True\nwhere: home");
    EXPECT_EQ(GameEvent::Create("user_interact").ToString(), "user_interact");
}

TEST_F(AnalyticsTest, WithoutAGameFirebaseEventsAndPropertiesGoStraightToTheClient) {
    GameFirebase::LogEvent(LevelStart(3));
    GameFirebase::SetProperty("total_earn", 550);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Numbers arrive in the file as text: level 3 is written as "3", and the property value below
    // as "550".
    EXPECT_EQ(platform::Json::Write(lines[0]),
              R"({"time":"2024-03-05T09:30:00","event":"level_start","parameters":{"level":"3"}})");
    EXPECT_EQ(platform::Json::Write(lines[1]),
              R"({"time":"2024-03-05T09:30:00","property":"total_earn","value":"550"})");
    EXPECT_TRUE(log.Contains("[FirebaseAnalytics] Log Event: level_start\nlevel: 3"));
}

TEST_F(AnalyticsTest, WhileTheClientIsNotReadyEverythingIsDropped) {
    GameFirebase* firebase = CreateFirebase();
    EXPECT_FALSE(firebase->IsInitialized());
    GameFirebase::LogEvent(LevelStart(1));
    GameFirebase::SetProperty("days_playing", 1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(log.Contains("Log Event"));

    h.RunFrames(1);  // the dependency check answers on the main thread
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_TRUE(log.Contains("[GameFirebase] Initialized"));
    GameFirebase::LogEvent(LevelStart(2));
    GameFirebase::SetProperty("days_playing", 2);
    auto lines = Lines();
    // Two lines, not four: the calls made before the client was ready were dropped, not held back
    // and sent later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["parameters"]["level"], "2");
    EXPECT_EQ(lines[1]["value"], "2");
}

TEST_F(AnalyticsTest, ClientDependenciesMissingDropEverythingForTheRun) {
    // Installed before the component is created, so that its start-up meets the client without
    // dependencies.
    platform::AnalyticsClient::Use(
        std::make_unique<LocalAnalytics>(platform::AnalyticsClient::DependencyStatus::Unavailable));
    GameFirebase* firebase = CreateFirebase();
    h.RunFrames(3);
    EXPECT_FALSE(firebase->IsInitialized());
    EXPECT_TRUE(log.Contains("[GameFirebase] Could not resolve all Firebase dependencies"));
    EXPECT_EQ(log.lines().back().level, platform::LogLevel::Error);
    GameFirebase::LogEvent(LevelStart(1));
    GameFirebase::SetProperty("level_reach", 4);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndPlayGoesOn) {
    std::filesystem::create_directories(LocalAnalytics::FilePath());  // a folder in its place
    GameFirebase::LogEvent(LevelStart(1));
    GameFirebase::SetProperty("level_reach", 4);
    // Two writes were tried, an event and a property, and both hit the folder; only one report may
    // appear.
    EXPECT_EQ(log.Count("Cannot append to"), 1);
}
