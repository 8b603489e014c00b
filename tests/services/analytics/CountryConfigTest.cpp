// The per-country advertisement switches: choosing the entry for a code, the stored list's
// rules, the text form, and the configuration freezing only once both this run's activation
// and its country detection have finished.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/sdk/FakeAnalytics.h"
#include "platform/system/HttpTestServer.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "services/analytics/GameFirebase.h"
#include "services/country/NetworkLocation.h"
#include "services/country/ServiceTestSupport.h"

using platform::Prefs;
using servicetest::PumpUntil;

namespace {

// Checks how one CountryConfig is chosen from the stored list for a country code, and when
// GameFirebase stops following that list. The lookups are static and need no component: Store puts
// the list into the preferences and FindCountryConfigByCode reads it from there. The last test
// runs GameFirebase and NetworkLocation together, against a test server and a scripted client, in
// both finishing orders. The two entries declared here differ in switches and in capping, so a
// comparison tells which one was chosen.
const CountryConfig kAll("ALL", true, true, true, true, 60);
// Lower case on purpose: a lookup for "US" must still find it.
const CountryConfig kUs("us", true, false, false, true, 20);

void Store(const std::vector<CountryConfig>& list) {
    GameFirebase::SetListConfigCountry(list);
}

class CountryConfigTest : public ::testing::Test {
protected:
    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
};

}  // namespace

TEST_F(CountryConfigTest, TheEntryForTheCodeElseAllElseTheDefault) {
    struct Case {
        const char* name;
        std::vector<CountryConfig> list;
        const char* code;
        CountryConfig expected;
    };
    // With both entries stored, US picks the "us" entry, while FR has none and falls back to ALL.
    // With only "us" stored, FR finds neither and gets a default-constructed entry.
    const Case cases[] = {
        {"own entry, case ignored", {kAll, kUs}, "US", kUs},
        {"no entry: ALL", {kAll, kUs}, "FR", kAll},
        {"ALL in any case",
         {CountryConfig("all", false, false, false, false, 5)},
         "FR",
         CountryConfig("all", false, false, false, false, 5)},
        {"neither: default", {kUs}, "FR", CountryConfig()},
        {"empty list: default", {}, "US", CountryConfig()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.list);
        EXPECT_EQ(GameFirebase::FindCountryConfigByCode(c.code), c.expected);
    }
    // Spells the default out. It differs from kAll only in the capping, 30 against 60, which is
    // enough for the rows above to tell the two apart.
    EXPECT_EQ(CountryConfig(), CountryConfig("ALL", true, true, true, true, 30));
}

TEST_F(CountryConfigTest, AnAbsentListIsOneDefaultAndAnEmptyOrBrokenOneIsNone) {
    auto absent = GameFirebase::ListConfigCountry();
    ASSERT_TRUE(absent);
    EXPECT_EQ(*absent, std::vector<CountryConfig>{CountryConfig()});
    // The default list is made up for the caller; reading does not write it to the preferences.
    EXPECT_FALSE(Prefs::HasKey(GameFirebase::LIST_CONFIG_COUNTRY));

    Prefs::SetString(GameFirebase::LIST_CONFIG_COUNTRY, "");
    EXPECT_FALSE(GameFirebase::ListConfigCountry());
    EXPECT_TRUE(log.lines().empty());

    // Read on every call until it is replaced, reported once.
    for (const char* broken : {"[{\"countryCode\":", "{\"countryCode\":\"US\"}"}) {
        // The first text breaks off in mid-JSON; the second is valid JSON, but an object where a
        // list belongs. Clearing the log lets the count start from zero for each, and shows that a
        // new broken text is reported again.
        log.Clear();
        Prefs::SetString(GameFirebase::LIST_CONFIG_COUNTRY, broken);
        EXPECT_FALSE(GameFirebase::ListConfigCountry());
        EXPECT_EQ(GameFirebase::FindCountryConfigByCode("US"), CountryConfig());
        // The stored text was read twice by now, by ListConfigCountry and by the lookup, yet one
        // line was logged.
        EXPECT_EQ(log.Count("[GameFirebase] The stored list_config_country is not"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    }
}

TEST_F(CountryConfigTest, TheTextFormNamesEverySwitch) {
    // The text form writes a whole capping without decimals, as 20, while the JSON below keeps
    // them, as 60.0.
    EXPECT_EQ(kUs.ToString(),
              "countryCode:us-turnOnAdsEndGame:True-turnOnAdsStartGame:False-"
              "turnOnAdsTutorial:False-turnOnAOA:True-timeCapping:20");
    EXPECT_EQ(platform::Json::Write(kAll),
              R"({"countryCode":"ALL","turnOnAdsEndGame":true,"turnOnAdsStartGame":true,)"
              R"("turnOnAdsTutorial":true,"turnOnAOA":true,"timeCapping":60.0})");
}

// Detection and activation finish in either order; only after both does the configuration
// stop following the stored list.
TEST_F(CountryConfigTest, TheConfigurationFreezesOnlyAfterActivationAndDetection) {
    httptest::Gate gates[2];  // one per round: a gate cannot close again
    // Read by the handler on a server thread while the test advances it, hence atomic.
    std::atomic<int> round{0};
    // Declared after the gates and the round, so it is destroyed before them and its handler
    // cannot outlive what it captures.
    httptest::TestServer server;
    server.server.Get("/json/", [&](const httplib::Request&, httplib::Response& res) {
        gates[round].Wait();
        res.set_content(R"({"status":"success","countryCode":"US"})", "application/json");
    });
    servicetest::StartServer(server);

    for (bool detectionFirst : {true, false}) {
        httptest::Gate& detection = gates[round];
        SCOPED_TRACE(detectionFirst ? "detection first" : "activation first");
        // Removes the US answer stored by the first round; with it, the second would not begin
        // with the country counting as ALL.
        Prefs::DeleteAll();
        Store({kAll, kUs});
        servicetest::UseSettings({{"geolocation", {{"host", server.Url("")}}}});
        auto* fake = &platform::AnalyticsClient::Use(std::make_unique<platform::FakeAnalytics>());
        // The served list is the stored one; each client step takes 2 s when detection wins.
        fake->remoteValues = {{"list_config_country", Prefs::GetString("list_config_country")}};
        fake->answerDelaySeconds = detectionFirst ? 2 : 0;
        // Open from the start, the gate lets the country answer in while the client is still busy
        // with its delayed steps. In the other round it stays shut, so activation ends first.
        if (detectionFirst) detection.Open();

        NetworkLocation* location =
            h.scene().Create("NetworkLocation")->AddComponent<NetworkLocation>();
        GameFirebase* firebase = h.scene().Create("GameFirebase")->AddComponent<GameFirebase>();
        EXPECT_EQ(firebase->CountryConfig(), kAll);  // the country counts as ALL so far
        if (detectionFirst)
            ASSERT_TRUE(PumpUntil(h, [&] { return location->FinalUpdate(); }));
        else
            ASSERT_TRUE(PumpUntil(h, [&] { return firebase->FireBaseConfigUpdate(); }));
        // Exactly one of the two has finished, which proves that the round really tests the order
        // it names.
        EXPECT_NE(location->FinalUpdate(), firebase->FireBaseConfigUpdate());

        // One of the two is still missing: provisional, a new stored list is seen at once.
        EXPECT_EQ(firebase->CountryConfig(), detectionFirst ? kUs : kAll);
        EXPECT_FALSE(firebase->CountryConfigFinal());
        Store({kAll});
        EXPECT_EQ(firebase->CountryConfig(), kAll);
        // Puts the US entry back, so that the final choice below can be kUs.
        Store({kAll, kUs});

        if (detectionFirst) {
            h.RunFor(10);
        } else {
            detection.Open();
            ASSERT_TRUE(PumpUntil(h, [&] { return location->FinalUpdate(); }));
        }
        ASSERT_TRUE(firebase->FireBaseConfigUpdate());
        EXPECT_EQ(firebase->CountryConfig(), kUs);
        EXPECT_TRUE(firebase->CountryConfigFinal());
        // The same change took effect at once while the configuration was provisional; now it must
        // not.
        Store({kAll});
        EXPECT_EQ(firebase->CountryConfig(), kUs);

        platform::Object::DestroyImmediate(firebase->gameObject());
        platform::Object::DestroyImmediate(location->gameObject());
        // The handler finds its gate by this number, so it moves on only after this round's
        // request has been answered.
        ++round;
    }
}
