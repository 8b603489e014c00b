// Remote configuration at start-up with the scripted analytics client: the sequence and its
// log lines, each failing step, the typed getters before and after the client is ready, the
// offline start with the local client, and the attribution start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeAttribution.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "services/analytics/GameAppsflyer.h"
#include "services/analytics/GameFirebase.h"

using platform::FakeAnalytics;
using platform::Prefs;
using Outcome = platform::FakeAnalytics::Outcome;

namespace {

// The stored and the served list differ in turnOnAdsEndGame and in timeCapping, 60 against 45, so
// a test can tell which of them is in force.
constexpr const char* kStored =
    R"([{"countryCode":"ALL","turnOnAdsEndGame":true,"turnOnAdsStartGame":true,)"
    R"("turnOnAdsTutorial":true,"turnOnAOA":true,"timeCapping":60.0}])";
constexpr const char* kServed =
    R"([{"countryCode":"ALL","turnOnAdsEndGame":false,"turnOnAdsStartGame":true,)"
    R"("turnOnAdsTutorial":true,"turnOnAOA":true,"timeCapping":45}])";

// Runs the GameFirebase start-up against a scripted client whose outcomes and remote values a test
// sets before calling Start. Results are read from three places: the captured log, the list stored
// in Prefs, and what the fake recorded.
class RemoteConfigTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the stored list goes into the
    // temporary data directory. Both the client and the list must be in place before Start,
    // because the start-up hands the stored list to the client as its default.
    RemoteConfigTest() {
        fake = &platform::AnalyticsClient::Use(std::make_unique<FakeAnalytics>());
        fake->remoteValues = {{"list_config_country", kServed},
                              {"ratio", "0.75"},
                              {"max_hints", "12"},
                              {"enabled", "true"}};
        Prefs::SetString(GameFirebase::LIST_CONFIG_COUNTRY, kStored);
    }
    // Ten frames are enough for the scripted sequence to end, whether it succeeds or fails. Each
    // call adds another component to the scene, so a test that starts twice destroys the first
    // one.
    GameFirebase* Start() {
        GameFirebase* firebase = h.scene().Create("GameFirebase")->AddComponent<GameFirebase>();
        h.RunFrames(10);
        return firebase;
    }
    std::vector<std::string> RemoteConfigLines() const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start, so this picks the lines
        // with that prefix, in the order they were logged.
        for (const platform::LogLine& line : log.lines())
            if (line.text.rfind("[FirebaseRemoteConfig]", 0) == 0) lines.push_back(line.text);
        return lines;
    }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    // Points to the client handed over in the constructor, which the analytics layer owns. The
    // offline test puts another client in its place and does not touch this pointer afterwards.
    FakeAnalytics* fake = nullptr;
};

}  // namespace

TEST_F(RemoteConfigTest, AStartUpFetchesActivatesAndStoresTheList) {
    GameFirebase* firebase = Start();
    EXPECT_TRUE(firebase->IsInitialized());
    // True only once a fetched list was activated; the failing cases in the next test leave it
    // false.
    EXPECT_TRUE(firebase->FireBaseConfigUpdate());
    const std::vector<std::string> expected = {
        "[FirebaseRemoteConfig] Set defaults value",
        "[FirebaseRemoteConfig] Set defaults value completed",
        "[FirebaseRemoteConfig] Fetch",
        "[FirebaseRemoteConfig] Fetch completed",
        "[FirebaseRemoteConfig] Fetch and activate completed",
        "[FirebaseRemoteConfig] Activate completed",
    };
    // The whole list is compared, so an extra, missing or reordered line fails. "Fetch and
    // activate completed" comes before "Activate completed".
    EXPECT_EQ(RemoteConfigLines(), expected);
    // The stored list was the default handed to the client; the served one replaces it.
    ASSERT_EQ(fake->defaults.size(), 1u);
    EXPECT_EQ(fake->defaults[0].first, "list_config_country");
    EXPECT_EQ(fake->defaults[0].second, kStored);
    // The braces make a list with one element, 0, and not an empty one: there was a single fetch,
    // and it accepted no cached values of any age.
    EXPECT_EQ(fake->fetchCacheAges, std::vector<double>{0});
    EXPECT_EQ(Prefs::GetString(GameFirebase::LIST_CONFIG_COUNTRY), kServed);
}

TEST_F(RemoteConfigTest, AFailedStepStopsTheSequenceAndKeepsTheStoredList) {
    struct Case {
        const char* name;
        Outcome setDefaults, fetch, activate;
        const char* errorLine;
        bool updated;
    };
    // Each row fails one step and lets the other two complete. The flag says whether the served
    // list should still arrive.
    const Case cases[] = {
        // A failed default does not stop the fetch.
        {"defaults", Outcome::Fail, Outcome::Complete, Outcome::Complete,
         "[FirebaseRemoteConfig] Set defaults value failed", true},
        {"fetch", Outcome::Complete, Outcome::Fail, Outcome::Complete,
         "[FirebaseRemoteConfig] Fetch failed", false},
        {"activate", Outcome::Complete, Outcome::Complete, Outcome::Fail,
         "[FirebaseRemoteConfig] Activate failed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the counts below see this start-up only.
        log.Clear();
        // Written again each time, because the first case succeeds and leaves the served list in
        // Prefs.
        Prefs::SetString(GameFirebase::LIST_CONFIG_COUNTRY, kStored);
        fake->setDefaultsOutcome = c.setDefaults;
        fake->fetchOutcome = c.fetch;
        fake->activateOutcome = c.activate;
        GameFirebase* firebase = Start();
        EXPECT_EQ(log.Count(c.errorLine), 1);
        EXPECT_EQ(firebase->FireBaseConfigUpdate(), c.updated);
        // A failed fetch or activation must leave the stored list as it was, since the next start
        // depends on it.
        EXPECT_EQ(Prefs::GetString(GameFirebase::LIST_CONFIG_COUNTRY),
                  c.updated ? kServed : kStored);
        EXPECT_EQ(log.Contains("[FirebaseRemoteConfig] Activate completed"), c.updated);
        // Destroyed at once, so the next case does not run beside the component of this one.
        platform::Object::DestroyImmediate(firebase->gameObject());
    }
}

TEST_F(RemoteConfigTest, TypedGettersGiveTheirDefaultUntilTheClientIsReady) {
    // The dependency check comes before the remote configuration, so when it fails none of that
    // sequence's lines appear.
    fake->dependencyStatus = platform::AnalyticsClient::DependencyStatus::Unavailable;
    GameFirebase* firebase = Start();
    EXPECT_TRUE(
        log.Contains("[GameFirebase] Could not resolve all Firebase dependencies: Unavailable"));
    EXPECT_TRUE(RemoteConfigLines().empty());
    // The fake does hold values for these keys, for example "0.75" for ratio, so getting the
    // argument back shows that the client was not asked.
    EXPECT_EQ(firebase->GetStringValue("ratio", "none"), "none");
    EXPECT_EQ(firebase->GetLongValue("max_hints", 3), 3);
    EXPECT_EQ(firebase->GetBooleanValue("enabled", false), false);
    EXPECT_FLOAT_EQ(firebase->GetFloatValue("ratio", 0.5f), 0.5f);
    // The stored list still decides.
    EXPECT_FLOAT_EQ(firebase->CountryConfig().timeCapping, 60);
    platform::Object::DestroyImmediate(firebase->gameObject());

    fake->dependencyStatus = platform::AnalyticsClient::DependencyStatus::Available;
    firebase = Start();
    // The client's values are text, and each getter converts to its own type: "0.75" to 0.75, "12"
    // to 12 and "true" to true.
    EXPECT_EQ(firebase->GetStringValue("ratio", "none"), "0.75");
    EXPECT_DOUBLE_EQ(firebase->GetDoubleValue("ratio", 1), 0.75);
    EXPECT_FLOAT_EQ(firebase->GetFloatValue("ratio", 1), 0.75f);
    EXPECT_EQ(firebase->GetLongValue("max_hints", 3), 12);
    EXPECT_EQ(firebase->GetBooleanValue("enabled", false), true);
    // A key the server does not have: the type's zero, not the argument.
    EXPECT_EQ(firebase->GetLongValue("missing", 3), 0);
    EXPECT_EQ(firebase->GetStringValue("missing", "x"), "");
}

TEST_F(RemoteConfigTest, AnEventWithANumberReachesTheClientAsANumber) {
    Start();
    GameFirebase::LogEvent(GameEvent::Create("level_win").Add("level", 3).Add("time", 42));
    platform::AnalyticsClient::Current().LogEvent("ad_impression",
                                                  {{"ad_platform", "AppLovin"}, {"value", 0.0021}});
    // Two events in all, so the start-up sends none of its own.
    ASSERT_EQ(fake->events.size(), 2u);
    using P = platform::AnalyticsClient::Parameter;
    // GameEvent passes its numbers on as text, 3 as "3". The value given straight to the client
    // below stays a double.
    EXPECT_EQ(fake->events[0].parameters, (std::vector<P>{{"level", "3"}, {"time", "42"}}));
    EXPECT_EQ(fake->events[1].parameters[1], P("value", 0.0021));
}

// The shipped settings name no server: the offline start is said once as information and not
// as a failed fetch, the stored list keeps deciding, and nothing waits.
TEST_F(RemoteConfigTest, OfflineTheStoredListAppliesWithoutAnError) {
    // The notice is given once until it is reset. Without this, an earlier test in the same
    // process could have used it up and the count of 1 below would fail; the reset at the end does
    // the same for later tests.
    platform::OfflineNotice::Reset();
    platform::AnalyticsClient::Use(std::make_unique<platform::LocalAnalytics>());
    GameFirebase* firebase = Start();
    // Five more seconds give a late failure time to reach the log.
    h.RunFor(5);
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_EQ(log.Count("[FirebaseRemoteConfig] Fetch failed"), 0);
    EXPECT_EQ(log.Count("[Network] remote configuration: no endpoint is set; playing offline"), 1);
    // Relies on the levels being ordered by severity, so everything below Warning passes.
    for (const platform::LogLine& line : log.lines())
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
    // Initialized and updated are separate states: offline the component is ready, but no new list
    // has come in.
    EXPECT_FALSE(firebase->FireBaseConfigUpdate());
    EXPECT_EQ(Prefs::GetString(GameFirebase::LIST_CONFIG_COUNTRY), kStored);
    EXPECT_FLOAT_EQ(firebase->CountryConfig().timeCapping, 60);
    EXPECT_FALSE(firebase->CountryConfigFinal());
    platform::OfflineNotice::Reset();
}

TEST_F(RemoteConfigTest, AttributionStartsFromTheSettingsAndForwardsEvents) {
    // Put in place before the component is added. Init and start are checked without running a
    // frame, so both must happen while the component is being added.
    auto& sdk = platform::Attribution::Use(std::make_unique<platform::FakeAttribution>());
    GameAppsflyer* appsflyer = h.scene().Create("GameAppsflyer")->AddComponent<GameAppsflyer>();
    EXPECT_EQ(sdk.initCalls, 1);
    EXPECT_EQ(sdk.startCalls, 1);
    EXPECT_EQ(sdk.appId, "com.korrin.towerkin");
    EXPECT_FALSE(sdk.devKey.empty());
    // Compared with the component's own field, so the test needs no copy of the key. The next
    // check makes sure that the key does not reach the log.
    EXPECT_EQ(sdk.devKey, appsflyer->devKey);
    EXPECT_FALSE(log.Contains(sdk.devKey));

    GameAppsflyer::LogEvent(
        GameEvent::Create("Interstitial_show").Add("level", 3).Add("placement", nullptr));
    ASSERT_EQ(sdk.events.size(), 1u);
    EXPECT_EQ(sdk.events[0].name, "Interstitial_show");
    // Values are sent as text. A null placement keeps its key and becomes an empty text, so the
    // event has the same parameters with or without one.
    const platform::Attribution::Values expected = {{"level", "3"}, {"placement", ""}};
    EXPECT_EQ(sdk.events[0].values, expected);
}
