// Country detection: the stored answer's getter and setter rules, and the one lookup of a run
// against a geolocation server on 127.0.0.1 that answers, fails, is down, is slow or answers
// garbage.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "ServiceTestSupport.h"
#include "platform/system/Device.h"
#include "platform/system/HttpTestServer.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "services/country/NetworkLocation.h"

using platform::Prefs;
using servicetest::PumpUntil;

namespace {

// The status "Local" differs from the "success" the test server sends, so a comparison of the
// stored text tells an untouched earlier value from a freshly stored answer with the same code.
constexpr const char* kVietnam = R"({"status":"Local","countryCode":"VN"})";

// Test thread and server thread meet here. The test sets `answer` and `holdAnswers` before it
// creates the component that sends the request, while the handler reads them without a lock. Only
// `seenTarget`, which the handler writes, is guarded by `mutex`.
class NetworkLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The lock ends with this block, before the wait below, so a held request never
                // keeps the mutex from the test.
                std::lock_guard lock(mutex);
                seenTarget = req.target;
            }
            if (holdAnswers) held.Wait();
            res.set_content(answer, "application/json");
        });
        servicetest::StartServer(server);
    }
    // Releases a handler still waiting at the gate. This runs before the members are destroyed, so
    // the server's stop does not wait on a blocked handler.
    void TearDown() override { held.Open(); }

    // Tests that start a lookup call this before Create. The default of 5 seconds lies below the
    // ten PumpUntil allows, so a lookup that times out can still be seen to finish.
    void UseGeolocation(const std::string& host, double timeoutSeconds = 5) {
        servicetest::UseSettings(
            {{"geolocation", {{"host", host}, {"timeoutSeconds", timeoutSeconds}}}});
    }
    NetworkLocation* Create() {
        return h.scene().Create("NetworkLocation")->AddComponent<NetworkLocation>();
    }
    // Runs until the lookup has logged that it finished.
    void Finish() {
        // A failed ASSERT here leaves only Finish; the calling test carries on. The line is looked
        // for anywhere in the captured log, so a test that looks up repeatedly must clear the log
        // first.
        ASSERT_TRUE(PumpUntil(h, [&] { return log.Contains("[NetworkLocation] Loading...."); }));
    }
    int ErrorLines() const {
        int n = 0;
        // Warnings count as well as errors, so an expected 0 means neither was logged.
        for (const platform::LogLine& line : log.lines())
            if (line.level >= platform::LogLevel::Warning) ++n;
        return n;
    }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    httptest::Gate held;
    std::string answer = R"({"status":"success","countryCode":"VN"})";
    bool holdAnswers = false;
    std::mutex mutex;
    std::string seenTarget;
    httptest::TestServer server;  // last: stops before what its handlers use
};

}  // namespace

TEST_F(NetworkLocationTest, TheGetterCreatesTheDefaultAndFallsBackOnAnEmptyCode) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nullopt: no key
        const char* expectedCode;
        std::optional<std::string> storedAfter;
    };
    // Only a missing key makes the getter write. Unusable text stays as it was: "{oops" reads as
    // "ALL" and is still "{oops" afterwards.
    const Case cases[] = {
        {"no key", std::nullopt, "ALL", R"({"status":"Local","countryCode":"ALL"})"},
        {"a code", kVietnam, "VN", kVietnam},
        {"empty code", R"({"status":"fail","countryCode":""})", "ALL",
         R"({"status":"fail","countryCode":""})"},
        {"not JSON", "{oops", "ALL", "{oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetString(NetworkLocation::COUNTRY_LOCATION, *c.stored);
        EXPECT_EQ(NetworkLocation::CountryLocation().countryCode, c.expectedCode);
        // Read after the getter has run, because in the "no key" case it is the getter that stores
        // the default.
        EXPECT_EQ(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION), *c.storedAfter);
    }
}

TEST_F(NetworkLocationTest, AnAnswerIsStoredAndMarksTheRunFinal) {
    UseGeolocation(server.Url(""));
    NetworkLocation* location = Create();
    EXPECT_FALSE(location->FinalUpdate());
    Finish();
    EXPECT_TRUE(location->FinalUpdate());
    EXPECT_EQ(NetworkLocation::CountryLocation().countryCode, "VN");
    EXPECT_EQ(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION),
              R"({"status":"success","countryCode":"VN"})");
    std::lock_guard lock(mutex);
    EXPECT_EQ(seenTarget, "/json/?fields=status,message,countryCode");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(NetworkLocationTest, AFailingStatusIsStoredAndReadsAsAll) {
    answer = R"({"status":"fail","message":"private range"})";
    UseGeolocation(server.Url(""));
    NetworkLocation* location = Create();
    Finish();
    EXPECT_TRUE(location->FinalUpdate());
    // The answer carries no countryCode at all, and the getter then falls back to "ALL".
    EXPECT_EQ(NetworkLocation::CountryLocation().countryCode, "ALL");
    EXPECT_NE(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION).find("\"fail\""),
              std::string::npos);
}

// Down, too slow or garbage: one error line, the answer of an earlier run stays in use, and the
// run is never final.
TEST_F(NetworkLocationTest, AFailedLookupLeavesTheEarlierAnswer) {
    httptest::GarbageServer notHttp("<html>not json");
    std::string deep = std::string(60000, '[') + std::string(60000, ']');  // read off the thread
    struct Case {
        const char* name;
        std::string host;
        // For the nested case this points into `deep`, which must therefore outlive the table.
        const char* answer;
        bool hold;
    };
    // "down" and "not HTTP" never reach the fixture's server, so their answer is left empty.
    // "slow" does reach it, but the gate stays shut until TearDown, well past the 0.3 second
    // timeout.
    const Case cases[] = {
        {"down", httptest::ClosedPortUrl(""), "", false},
        {"slow", server.Url(""), "", true},
        {"garbage", server.Url(""), "<html>502 {{{", false},
        {"nested 60,000 deep", server.Url(""), deep.c_str(), false},
        {"not HTTP", notHttp.Url().substr(0, notHttp.Url().size() - 5), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the previous case's lines would satisfy both waits at once and spoil the
        // counts.
        log.Clear();
        Prefs::SetString(NetworkLocation::COUNTRY_LOCATION, kVietnam);
        answer = c.answer;
        holdAnswers = c.hold;
        UseGeolocation(c.host, 0.3);
        NetworkLocation* location = Create();
        Finish();
        ASSERT_TRUE(PumpUntil(h, [&] { return log.Contains("Loading Error"); }));
        EXPECT_FALSE(location->FinalUpdate());
        EXPECT_EQ(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION), kVietnam);
        EXPECT_EQ(log.Count("[NetworkLocation] Loading Error"), 1);
        // Together with the count above, this shows that the loading error is the only line at
        // warning level or higher.
        EXPECT_EQ(ErrorLines(), 1);
        platform::Object::DestroyImmediate(location->gameObject());
    }
}

// Offline is normal: no host configured, or no network at all, is one information line and no
// error; the earlier answer stays and the run is never final.
TEST_F(NetworkLocationTest, OfflineIsOneInformationLine) {
    struct Case {
        const char* name;
        std::string host;
        bool networkUp;
        const char* line;
    };
    const Case cases[] = {
        {"no host", "", true, "[Network] country lookup: no endpoint is set; playing offline"},
        {"no network", httptest::ClosedPortUrl(""), false,
         "[Network] country lookup: the network is unreachable; playing offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        platform::OfflineNotice::Reset();
        platform::Device::SetNetworkReachableOverride(c.networkUp);
        Prefs::SetString(NetworkLocation::COUNTRY_LOCATION, kVietnam);
        UseGeolocation(c.host, 0.3);
        NetworkLocation* location = Create();
        // EXPECT rather than ASSERT, so that a failure still reaches the line that lifts the
        // network override.
        EXPECT_TRUE(PumpUntil(h, [&] { return log.Contains("playing offline"); }));
        // A few more frames give a repeated notice or a late error the chance to appear before the
        // lines are counted.
        h.RunFrames(3);
        platform::Device::SetNetworkReachableOverride(std::nullopt);
        EXPECT_FALSE(location->FinalUpdate());
        EXPECT_EQ(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION), kVietnam);
        int said = 0;
        for (const platform::LogLine& line : log.lines())
            said += line.text == c.line && line.level == platform::LogLevel::Info;
        EXPECT_EQ(said, 1);
        EXPECT_EQ(ErrorLines(), 0);
        platform::Object::DestroyImmediate(location->gameObject());
    }
    platform::OfflineNotice::Reset();
}

TEST_F(NetworkLocationTest, FramesRunOnWhileTheServerHoldsItsAnswer) {
    holdAnswers = true;
    UseGeolocation(server.Url(""));
    NetworkLocation* location = Create();
    h.RunFrames(30);
    EXPECT_FALSE(log.Contains("[NetworkLocation] Loading...."));
    // Nothing is stored yet, so this call creates the "ALL" default, which the server's answer
    // later replaces.
    EXPECT_EQ(NetworkLocation::CountryLocation().countryCode, "ALL");
    held.Open();
    Finish();
    EXPECT_TRUE(location->FinalUpdate());
    EXPECT_EQ(NetworkLocation::CountryLocation().countryCode, "VN");
}

// A megabyte of members the lookup does not read: parsed off the main thread, the code kept.
TEST_F(NetworkLocationTest, ALargeAnswerIsReadForItsCode) {
    answer = "{";
    // Each pass adds one uniquely named member with a trailing comma, the first being
    // "pad0000000":[0], at 17 characters. The loop stops once the text reaches 1,048,576
    // characters, and the comma lets the real members follow directly.
    for (int i = 0; answer.size() < (1u << 20); ++i)
        answer += fmt::format("\"pad{:07}\":[{}],", i, i);
    answer += R"("status":"success","countryCode":"VN"})";
    UseGeolocation(server.Url(""));
    NetworkLocation* location = Create();
    ASSERT_TRUE(PumpUntil(h, [&] { return location->FinalUpdate(); }));
    // Only the status and the code are stored; the padding is not.
    EXPECT_EQ(Prefs::GetString(NetworkLocation::COUNTRY_LOCATION),
              R"({"status":"success","countryCode":"VN"})");
    EXPECT_EQ(ErrorLines(), 0);
}
