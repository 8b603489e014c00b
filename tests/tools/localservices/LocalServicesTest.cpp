// The local services the game can run against, spoken to through the engine's HTTP client
// on the harness: tracking posts recorded, geolocation with its field filter, the remote
// configuration, slow and garbage answers, and nothing bound but 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "platform/core/Harness.h"
#include "platform/sdk/HttpService.h"
#include "platform/system/Json.h"

#include "LocalServices.h"

using namespace platform;
using localservices::LocalServices;

namespace {

// Starts a fresh server for each test and talks to it through the engine's own client, whose
// answers arrive only while frames are being stepped. Waiting therefore means running frames until
// a callback has set something, and the request helpers wrap this so that a test reads as if calls
// were synchronous. Settings such as country, padding or delay stay in the server until changed,
// so a test that needs normal answers again has to set them back. Nothing carries over to the next
// test, which gets a new fixture.
class LocalServicesTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(services.Start(0)); }

    // Steps frames (a millisecond of real time apart, so the server can answer) until `done`.
    bool FramesUntil(const std::function<bool()>& done) {
        // Ten seconds is longer than the 5 second default request timeout, so a request that times
        // out still ends as an answer before this wait gives up. The steady clock keeps changes of
        // the system time out of it.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The optional tells "no answer yet" from an answer that reports an error. If the wait runs
    // out, the failure is recorded and an empty response returned. Keep `timeoutSeconds` under the
    // ten seconds of FramesUntil, or the wait ends before the client reports the timeout.
    HttpResponse Get(const std::string& path, double timeoutSeconds = 5) {
        HttpRequest request;
        request.url = services.BaseUrl() + path;
        request.timeoutSeconds = timeoutSeconds;
        std::optional<HttpResponse> answer;
        HttpService::Client().Send(request, [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }
    // Neither a failed request nor a body that does not parse ends the test here: the caller gets
    // a default JsonValue and goes on to its own checks.
    JsonValue GetJson(const std::string& path) {
        HttpResponse r = Get(path);
        EXPECT_TRUE(r.ok()) << r.error;
        return Json::Parse(r.body, path).value_or(JsonValue());
    }

    // Must stay declared above `h`: C++ destroys members in reverse order of declaration.
    LocalServices services;
    Harness h;  // goes first: its client lets go of the server's connections before the stop
};

TEST_F(LocalServicesTest, TrackingRecordsEveryPostAndListsThem) {
    Http& http = HttpService::Client();
    int answered = 0;
    bool deliveredInEventPhase = false;
    for (const char* body : {R"({"level":1})", R"({"level":2})"}) {
        // The doubled slash is deliberate input: the server must record the path as sent,
        // "/track//", and the query apart from it, without the question mark.
        http.Post(services.BaseUrl() + "/track//?apikey=K123", body,
                  {{"Content-Type", "application/json"}}, [&](const HttpResponse& r) {
                      EXPECT_TRUE(r.ok()) << r.error;
                      EXPECT_EQ(r.body, R"({"status":"ok"})");
                      deliveredInEventPhase = h.engine().InPhase(Phase::Events);
                      ++answered;
                  });
    }
    ASSERT_TRUE(FramesUntil([&] { return answered == 2; }));
    EXPECT_TRUE(deliveredInEventPhase) << "answers come from the frame's event phase";

    // The two travelled at once, so they may arrive in either order.
    auto posts = services.Posts();
    // With exactly two posts, the set comparison below also proves that each body came once; a
    // repeated body would leave only one entry in the set.
    ASSERT_EQ(posts.size(), 2u);
    std::set<std::string> bodies;
    for (const auto& post : posts) {
        EXPECT_EQ(post.path, "/track//");
        EXPECT_EQ(post.query, "apikey=K123");
        EXPECT_EQ(post.contentType, "application/json");
        bodies.insert(post.body);
    }
    EXPECT_EQ(bodies, (std::set<std::string>{R"({"level":1})", R"({"level":2})"}));

    JsonValue listed = GetJson("/_posts");
    ASSERT_TRUE(listed.is_array());
    ASSERT_EQ(listed.size(), 2u);
    // The listing keeps the order of Posts(), whichever of the two arrived first.
    EXPECT_EQ(listed[0]["body"], posts[0].body);
    services.ClearPosts();
    EXPECT_EQ(GetJson("/_posts").size(), 0u);
}

TEST_F(LocalServicesTest, GeolocationAnswersForTheChosenCountry) {
    services.SetCountry("VN");
    JsonValue full = GetJson("/json");
    std::vector<std::string> keys;
    for (auto it = full.begin(); it != full.end(); ++it)
        keys.push_back(it.key());
    // The order counts too: these keys are not alphabetical, so the parsed object has to keep its
    // members as the server wrote them.
    EXPECT_EQ(keys, (std::vector<std::string>{"query", "status", "country", "countryCode", "region",
                                              "regionName", "city", "zip", "lat", "lon", "timezone",
                                              "isp", "org"}));
    EXPECT_EQ(full["country"], "Vietnam");
    EXPECT_EQ(full["countryCode"], "VN");

    // "message" is asked for but left out, because a successful answer has none. The same request
    // under SetGeolocationFails below gives the reverse: "message" appears and "countryCode" is
    // gone.
    EXPECT_EQ(Json::Write(GetJson("/json/?fields=status,message,countryCode")),
              R"({"status":"success","countryCode":"VN"})");
    // A second argument replaces the country's name, and its accented letters must come through
    // unchanged.
    services.SetCountry("FR", "République française");
    EXPECT_EQ(GetJson("/json/")["country"], "République française");

    services.SetGeolocationFails(true);
    EXPECT_EQ(Json::Write(GetJson("/json/?fields=status,message,countryCode")),
              R"({"status":"fail","message":"private range"})");
}

TEST_F(LocalServicesTest, RemoteConfigurationServesTheCountryListAsText) {
    JsonValue answer = GetJson("/remote-config");
    ASSERT_TRUE(answer["list_config_country"].is_string());
    // The list travels as a string holding JSON, not as a nested array, so it has to be parsed a
    // second time.
    auto list = Json::Parse(answer["list_config_country"].get<std::string>(), "list");
    ASSERT_TRUE(list && list->is_array());
    EXPECT_EQ(*list, LocalServices::DefaultCountryConfigs());
    EXPECT_EQ((*list)[0]["countryCode"], "ALL");

    JsonValue one = JsonValue::array();
    one.push_back({{"countryCode", "VN"}, {"timeCapping", 45}});
    services.SetCountryConfigs(one);
    EXPECT_EQ(GetJson("/remote-config")["list_config_country"],
              R"([{"countryCode":"VN","timeCapping":45}])");
}

// Padded answers are as large as asked and still carry their own members, after the padding.
TEST_F(LocalServicesTest, PaddedAnswersAreLargeAndKeepTheirMembers) {
    services.SetCountry("VN");
    services.SetAnswerPadding(1u << 20);
    for (const char* path : {"/json/?fields=status,countryCode", "/remote-config"}) {
        SCOPED_TRACE(path);
        HttpResponse r = Get(path);
        ASSERT_TRUE(r.ok()) << r.error;
        // 1u << 20 is 1,048,576 bytes, and the padding may overshoot but not fall short. The field
        // filter in the first path does not remove it, and as it comes first, a reader has to get
        // through all of it to reach the real members.
        EXPECT_GE(r.body.size(), 1u << 20);
        EXPECT_TRUE(r.body.starts_with(R"({"pad0000000":{"n":0},)"));
    }
    JsonValue geolocation = GetJson("/json/?fields=status,countryCode");
    EXPECT_EQ(geolocation["countryCode"], "VN");
    EXPECT_TRUE(GetJson("/remote-config")["list_config_country"].is_string());
    EXPECT_EQ(Get("/_posts").body, "[]") << "other answers are not padded";
}

TEST_F(LocalServicesTest, SlowGarbageAndStoppedServersFailAsTheyWould) {
    services.SetGarbageAnswers(true);
    HttpResponse garbage = Get("/json");
    // The exchange itself succeeds; only parsing the body reveals the garbage.
    EXPECT_TRUE(garbage.ok());
    std::string notJson;
    EXPECT_FALSE(Json::Parse(garbage.body, "garbage", &notJson).has_value());
    services.SetGarbageAnswers(false);

    services.SetAnswerDelay(5);
    // The client gives up after 0.2 seconds, long before the 5 second delay ends. A timeout shares
    // its result code with a refused connection, so the error text is what tells them apart.
    HttpResponse slow = Get("/json", 0.2);
    EXPECT_EQ(slow.result, HttpResult::ConnectionError);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;
    services.SetAnswerDelay(0);

    // Only 127.0.0.1 is bound: another loopback address finds nobody there.
    std::string elsewhere = services.BaseUrl();
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "127.0.0.2");
    std::optional<HttpResponse> other;
    // Sent directly, since Get() puts BaseUrl() in front of its path.
    HttpService::Client().Get(elsewhere + "/json", [&](const HttpResponse& r) { other = r; });
    ASSERT_TRUE(FramesUntil([&] { return other.has_value(); }));
    EXPECT_EQ(other->result, HttpResult::ConnectionError);

    // Stopping comes last because the garbage and delay checks need a listening server.
    services.Stop();
    EXPECT_FALSE(services.IsRunning());
    EXPECT_EQ(Get("/json").result, HttpResult::ConnectionError);
}

}  // namespace
