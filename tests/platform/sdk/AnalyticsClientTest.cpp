// The local analytics client: event lines with text and number parameters, batches posted to
// a collector on 127.0.0.1, and remote configuration fetched from a server there: values,
// cache age, and a server that is down, slow or answers garbage.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <sstream>

#include "platform/core/Harness.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/HttpTestServer.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "services/country/ServiceTestSupport.h"

using platform::AnalyticsClient;
using platform::JsonValue;
using platform::LocalAnalytics;
using servicetest::PumpUntil;

namespace {

class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/remote-config",
                          [this](const httplib::Request&, httplib::Response& res) {
                              ++fetches;
                              // Counted before waiting, so a held request still shows up in
                              // fetches. The wait outlasts the client's 0.3 s timeout, which makes
                              // the server look slow.
                              if (hold) held.Wait();
                              res.set_content(remoteAnswer, "application/json");
                          });
        server.server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            batches.push_back(req.body);
            res.set_content("{}", "application/json");
        });
        servicetest::StartServer(server);
    }
    // Releases a handler still waiting at the gate; the server could not finish stopping while one
    // hangs there.
    void TearDown() override { held.Open(); }

    LocalAnalytics& Client(const std::string& remoteUrl, const std::string& collectorUrl = "",
                           double timeoutSeconds = 0.3) {
        servicetest::UseSettings(
            {{"remoteConfig", {{"url", remoteUrl}, {"timeoutSeconds", timeoutSeconds}}},
             {"analytics", {{"collectorUrl", collectorUrl}}}});
        return AnalyticsClient::Use(std::make_unique<LocalAnalytics>());
    }
    // Runs one remote-configuration step to its answer.
    bool Step(const std::function<void(AnalyticsClient::Completion)>& step) {
        std::optional<bool> result;
        step([&](bool completed) { result = completed; });
        EXPECT_TRUE(PumpUntil(h, [&] { return result.has_value(); }));
        return result.value_or(false);
    }
    std::vector<std::string> Batches() {
        std::lock_guard lock(mutex);
        return batches;
    }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    httptest::Gate held;
    std::atomic<bool> hold{false};
    std::atomic<int> fetches{0};
    // The first value is JSON text inside a JSON string, hence the doubled escaping. Reading it
    // back gives the inner text with plain quotes.
    std::string remoteAnswer =
        R"({"list_config_country":"[{\"countryCode\":\"ALL\"}]","ratio":0.5,"on":true,"n":7})";
    std::mutex mutex;
    std::vector<std::string> batches;
    httptest::TestServer server;  // last: stops before what its handlers use
};

}  // namespace

TEST_F(AnalyticsClientTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
    LocalAnalytics& client = Client(server.Url("/remote-config"));
    EXPECT_TRUE(Step([&](auto done) {
        client.SetDefaults({{"list_config_country", "[]"}, {"n", "1"}}, done);
    }));
    EXPECT_EQ(client.GetValue("list_config_country").StringValue(), "[]");

    EXPECT_TRUE(Step([&](auto done) { client.Fetch(0, done); }));
    EXPECT_EQ(client.GetValue("n").LongValue(), 1);  // fetched, not yet in use
    EXPECT_TRUE(Step([&](auto done) { client.Activate(done); }));
    EXPECT_EQ(client.GetValue("list_config_country").StringValue(), R"([{"countryCode":"ALL"}])");
    // Defaults are given as text, while the server sends a real number and a boolean; both must
    // read back as their own type.
    EXPECT_DOUBLE_EQ(client.GetValue("ratio").DoubleValue(), 0.5);
    EXPECT_TRUE(client.GetValue("on").BooleanValue());
    EXPECT_EQ(client.GetValue("n").LongValue(), 7);
    // A key with neither a default nor a fetched value still gives a value object, marked as
    // Static.
    EXPECT_EQ(client.GetValue("absent").GetSource(), platform::RemoteConfigValue::Source::Static);

    // A fetch younger than the cache age is not repeated; age 0 always asks the server.
    EXPECT_TRUE(Step([&](auto done) { client.Fetch(3600, done); }));
    // The step completes with true although no request went out: the count stays at 1, and only
    // the fetch with age 0 takes it to 2.
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(Step([&](auto done) { client.Fetch(0, done); }));
    EXPECT_EQ(fetches, 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnalyticsClientTest, AFetchThatFailsLeavesTheValuesAsTheyWere) {
    struct Case {
        const char* name;
        std::string url;
        const char* answer;
        bool hold;
    };
    std::string deep;  // 60,000 objects deep: 120 KB, whose nested values were once written
    for (int i = 0; i < 60000; ++i)  // back as text by recursion, exhausting the stack
        deep += "{\"a\":";
    deep += "1" + std::string(60000, '}');
    const Case cases[] = {
        {"no URL", "", "", false},
        {"nested 60,000 deep", server.Url("/remote-config"), deep.c_str(), false},
        {"down", httptest::ClosedPortUrl("/remote-config"), "", false},
        {"slow", server.Url("/remote-config"), "{}", true},
        {"garbage", server.Url("/remote-config"), "<html>{{{", false},
        {"not an object", server.Url("/remote-config"), "[1,2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remoteAnswer = c.answer;
        hold = c.hold;
        LocalAnalytics& client = Client(c.url);
        EXPECT_TRUE(Step([&](auto done) { client.SetDefaults({{"n", "1"}}, done); }));
        EXPECT_FALSE(Step([&](auto done) { client.Fetch(0, done); }));
        EXPECT_TRUE(Step([&](auto done) { client.Activate(done); }));
        EXPECT_EQ(client.GetValue("n").StringValue(), "1");
    }
    // The client only answers false; no URL at all is the offline notice, not an error.
    for (const platform::LogLine& line : log.lines())
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
}

TEST_F(AnalyticsClientTest, LinesGoToTheFileAndInBatchesToTheCollector) {
    LocalAnalytics& client = Client("", server.Url("/collect"));
    client.LogEvent("ad_impression", {{"ad_platform", "AppLovin"}, {"value", 0.0021}});
    client.SetUserProperty("total_earn", "550");
    // Stops a second short of the flush; the 1.5 s further on end half a second past it.
    h.RunFor(platform::AnalyticsCollector::FLUSH_SECONDS - 1);
    EXPECT_TRUE(Batches().empty());  // waiting for more lines
    h.RunFor(1.5);
    // The post travels over a real socket and ends at no fixed frame, so the test pumps until it
    // has arrived.
    ASSERT_TRUE(PumpUntil(h, [&] { return Batches().size() == 1; }));
    auto batch = platform::Json::Parse(Batches()[0], "batch");
    ASSERT_TRUE(batch && batch->is_array());
    ASSERT_EQ(batch->size(), 2u);
    // The number stays a number in the posted JSON. An event keeps its values under "parameters",
    // a user property its name under "property", in the order logged.
    EXPECT_EQ((*batch)[0]["parameters"]["value"], 0.0021);
    EXPECT_EQ((*batch)[0]["parameters"]["ad_platform"], "AppLovin");
    EXPECT_EQ((*batch)[1]["property"], "total_earn");

    // A full batch goes at once.
    for (size_t i = 0; i < platform::AnalyticsCollector::BATCH_SIZE; ++i)
        client.LogEvent("level_start", {{"level", std::to_string(i)}});
    ASSERT_TRUE(PumpUntil(h, [&] { return Batches().size() == 2; }));

    std::istringstream file(platform::AtomicFile::Read(LocalAnalytics::FilePath()).value_or(""));
    int lines = 0;
    for (std::string line; std::getline(file, line);)
        ++lines;
    // The file keeps lines that were already posted: 2 from the first batch and BATCH_SIZE from
    // the second. The total of 22 therefore holds for a BATCH_SIZE of 20 and must change with it.
    EXPECT_EQ(lines, 22);
}

TEST_F(AnalyticsClientTest, ACollectorThatIsDownIsLoggedAndTheLinesStayInTheFile) {
    // The query string stands in for a key, which must not turn up in the logged failure.
    LocalAnalytics& client = Client("", httptest::ClosedPortUrl("/collect?key=secret"));
    client.SetUserProperty("level_reach", "4");
    h.RunFor(platform::AnalyticsCollector::FLUSH_SECONDS + 1);
    ASSERT_TRUE(PumpUntil(h, [&] { return log.Contains("Collector post failed"); }));
    // One failed post gives one log line, not one for each event or attempt.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.find("secret"), std::string::npos);
    // The line is in the file even though the post failed, so an outage of the collector does not
    // lose it.
    EXPECT_NE(
        platform::AtomicFile::Read(LocalAnalytics::FilePath()).value_or("").find("level_reach"),
        std::string::npos);
}

// A megabyte of answer is read off the main thread; the fetch completes from a later frame.
TEST_F(AnalyticsClientTest, ALargeAnswerIsReadAndItsValuesKept) {
    remoteAnswer = "{";
    for (int i = 0; remoteAnswer.size() < (1u << 20); ++i)
        remoteAnswer += fmt::format("\"key{:07}\":\"value{}\",", i, i);
    remoteAnswer += R"("n":7})";
    // The transfer itself spans many frames; the short timeout of the other tests is too short.
    LocalAnalytics& client = Client(server.Url("/remote-config"), "", 10);
    EXPECT_TRUE(Step([&](auto done) { client.Fetch(0, done); }));
    EXPECT_TRUE(Step([&](auto done) { client.Activate(done); }));
    EXPECT_EQ(client.GetValue("n").LongValue(), 7);
    EXPECT_EQ(client.GetValue("key0000000").StringValue(), "value0");
    EXPECT_EQ(client.GetValue("key0040000").StringValue(), "value40000");
    EXPECT_TRUE(log.lines().empty());
}
