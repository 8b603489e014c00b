// The tracking client against a tracking and geolocation server on 127.0.0.1: the level
// record with its exact fields, the shared record, the country lookup, and failures that
// only log.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "platform/system/Device.h"
#include "platform/system/HttpTestServer.h"
#include "platform/system/Log.h"
#include "platform/system/OfflineNotice.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "services/country/ServiceTestSupport.h"
#include "services/tracking/NetworkTarvo.h"

using servicetest::PumpUntil;

namespace {

// Runs NetworkTarvo against a local HTTP server that plays both services: posts arrive under
// /track/ and country lookups at /json. The client's first frame starts a lookup, whose answer
// fills CurCountry, and later posts send a JSON record that carries it. Server handlers store what
// they receive on their own threads, while the test pumps frames until the results or log lines
// appear. The distinct key lets tests check both that it reaches the query and that it stays out
// of the log.
constexpr const char* kKey = "TestTrackingKey00000000000000000";

class NetworkTarvoTest : public ::testing::Test {
protected:
    // One request as the server saw it, with the body kept as raw text so that field order can be
    // compared.
    struct Post {
        std::string path, query, contentType, body;
    };

    void SetUp() override {
        // Handlers are registered before the server starts, and they take the mutex because they
        // run on server threads.
        server.server.Post(
            "/track/.*", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex);
                // Keeps what follows the question mark: /track//?apikey=K gives apikey=K. Without
                // one, find returns npos, npos + 1 wraps to 0 and the whole target is kept.
                posts.push_back({req.path, req.target.substr(req.target.find('?') + 1),
                                 req.get_header_value("Content-Type"), req.body});
                res.set_content(R"({"status":"ok"})", "application/json");
            });
        server.server.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            {
                // The count goes up before the wait and the lock is released first, so the test
                // can see a lookup that is still held.
                std::lock_guard lock(mutex);
                ++lookups;
            }
            if (holdLookups) held.Wait();
            res.set_content(geolocationAnswer, "application/json");
        });
        servicetest::StartServer(server);
    }
    // A handler may still be waiting at the gate; opening it lets the server stop when the fixture
    // is destroyed.
    void TearDown() override { held.Open(); }

    void UseServices(const std::string& trackingHost, const std::string& geolocationHost,
                     double timeoutSeconds = 0.3) {
        servicetest::UseSettings({
            {"tracking",
             {{"host", trackingHost}, {"apiKey", kKey}, {"timeoutSeconds", timeoutSeconds}}},
            {"geolocation", {{"host", geolocationHost}, {"timeoutSeconds", timeoutSeconds}}},
        });
    }
    NetworkTarvo* Create() {
        NetworkTarvo* tarvo = h.scene().Create("NetworkTarvo")->AddComponent<NetworkTarvo>();
        h.RunFrames(1);  // its first frame: the lookup starts and the record exists
        return tarvo;
    }
    std::vector<Post> Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }
    int Lookups() {
        std::lock_guard lock(mutex);
        return lookups;
    }
    bool WaitForPosts(size_t n) {
        return PumpUntil(h, [&] {
            return Posts().size() >= n && log.Count("Received: Success ") >= static_cast<int>(n);
        });
    }
    // The level record with every field in its order, as the service receives it.
    static std::string LevelRecord(const std::string& country, int level, bool win) {
        return fmt::format(
            R"({{"userId":"{}","gameId":"com.korrin.towerkin","flowType":"","itemType":"",)"
            R"("platform":"android","itemId":"","country":"{}","amount":0,"version":"{}",)"
            R"("currency":"","level":{},"eventType":"play","duration":0.0,"status":"{}",)"
            R"("difficulty":"normal","where":"","clearGame":{},"adSource":"","adName":"",)"
            R"("adWhere":"","sesionId":"","adId":"","type":"","productId":"",)"
            R"("transactionId":"","currencyCode":"","purchaseToken":"","price":""}})",
            platform::Device::DeviceId(), country, platform::Device::Version(), level,
            win ? "pass" : "fail", win ? "true" : "false");
    }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
    httptest::Gate held;
    bool holdLookups = false;
    std::string geolocationAnswer =
        R"({"query":"127.0.0.1","status":"success","country":"Vietnam","countryCode":"VN"})";
    // Guards posts and lookups, which server threads write and the test reads.
    std::mutex mutex;
    std::vector<Post> posts;
    int lookups = 0;
    httptest::TestServer server;  // last: stops before what its handlers use
};

}  // namespace

TEST_F(NetworkTarvoTest, ALevelWonOrLostPostsOneRecordWithEveryFieldInOrder) {
    UseServices(server.Url("/track/"), server.Url(""));
    NetworkTarvo* tarvo = Create();
    // With the country known, the posts carry it and start no further lookup, which the count of 1
    // below relies on.
    ASSERT_TRUE(PumpUntil(h, [&] { return !tarvo->CurCountry.empty(); }));
    EXPECT_EQ(tarvo->CurCountry, "Vietnam");

    // What the level controller passes when level 7 is won, then when level 8 is lost.
    tarvo->PostLevel(7, 0, true);
    // Waiting here fixes the arrival order, so sent[0] is the win and sent[1] the loss.
    ASSERT_TRUE(WaitForPosts(1));
    tarvo->PostLevel(8, 0, false);
    ASSERT_TRUE(WaitForPosts(2));

    auto sent = Posts();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, LevelRecord("Vietnam", 7, true));
    EXPECT_EQ(sent[1].body, LevelRecord("Vietnam", 8, false));
    EXPECT_EQ(sent[0].path, "/track//");  // host + "/?apikey=": the host ends with "/"
    EXPECT_EQ(sent[0].query, std::string("apikey=") + kKey);
    EXPECT_EQ(sent[0].contentType, "application/json");
    EXPECT_EQ(Lookups(), 1);
    for (const platform::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
}

TEST_F(NetworkTarvoTest, EachPostOverwritesOnlyItsOwnFieldsOfTheSharedRecord) {
    UseServices(server.Url("/track/"), server.Url(""));
    NetworkTarvo* tarvo = Create();
    ASSERT_TRUE(PumpUntil(h, [&] { return !tarvo->CurCountry.empty(); }));
    tarvo->PostLevel(3, 0, true);
    tarvo->TestSink();
    tarvo->TestAds();
    ASSERT_TRUE(WaitForPosts(3));

    auto sent = Posts();
    ASSERT_EQ(sent.size(), 3u);
    // Requests may arrive in any order; each body was fixed when its post was made.
    auto find = [&](const char* eventType) {
        for (const Post& p : sent) {
            auto body = *platform::Json::Parse(p.body, "post");
            if (body["eventType"] == eventType) return body;
        }
        // A null value, which the is_object assertions below turn into a plain failure.
        return platform::JsonValue();
    };
    platform::JsonValue sink = find("sink"), ads = find("ads");
    ASSERT_TRUE(sink.is_object());
    ASSERT_TRUE(ads.is_object());
    EXPECT_EQ(sink["flowType"], "sink");
    EXPECT_EQ(sink["amount"], 10);
    // The level post had set 3, so 0 shows that the coin-flow post writes this field itself.
    EXPECT_EQ(sink["level"], 0);
    EXPECT_EQ(sink["status"], "pass");  // left by the level post
    EXPECT_EQ(sink["clearGame"], true);
    EXPECT_EQ(ads["type"], "Interstitial");
    EXPECT_EQ(ads["adWhere"], "TestAds");
    EXPECT_EQ(ads["flowType"], "sink");  // left by the coin-flow post
    EXPECT_EQ(ads["difficulty"], "normal");
}

TEST_F(NetworkTarvoTest, TheFirstPostBeforeTheLookupAnswersHasNoCountryAndAsksAgain) {
    // Set before Create, whose first frame already sends a lookup.
    holdLookups = true;
    UseServices(server.Url("/track/"), server.Url(""));
    NetworkTarvo* tarvo = Create();
    tarvo->PostLevel(0, 0, true);
    // One lookup comes from the first frame and the second from the post, which found CurCountry
    // empty. The post goes out without waiting for either.
    ASSERT_TRUE(PumpUntil(h, [&] { return Posts().size() == 1 && Lookups() == 2; }));
    EXPECT_EQ(*platform::Json::Parse(Posts()[0].body, "post")->find("country"), "");
    EXPECT_TRUE(tarvo->CurCountry.empty());

    held.Open();
    ASSERT_TRUE(PumpUntil(h, [&] { return !tarvo->CurCountry.empty(); }));
    EXPECT_EQ(tarvo->CurCountry, "Vietnam");
}

// The tracking service down, too slow, or answering what is not JSON; the geolocation
// service the same: one error line each, the country stays, play goes on.
TEST_F(NetworkTarvoTest, FailuresAreLoggedOnceAndChangeNothing) {
    std::string closed = httptest::ClosedPortUrl("");
    std::string deep = std::string(60000, '[') + std::string(60000, ']');
    struct Case {
        const char* name;
        bool trackingDown;
        bool holdLookups;
        const char* geolocationAnswer;
        const char* expectedLine;
    };
    const Case cases[] = {
        {"tracking down", true, false, nullptr, "Error While Sending: "},
        {"lookup too slow", false, true, nullptr, "[NetworkTarvo] Country lookup failed"},
        {"lookup garbage", false, false, "<html>{{{ not json",
         "[NetworkTarvo] Country lookup failed"},
        {"lookup no country", false, false, R"({"status":"fail","message":"private range"})",
         "[NetworkTarvo] Country lookup failed"},
        {"lookup nested 60,000 deep", false, false, deep.c_str(),
         "[NetworkTarvo] Country lookup failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdLookups = c.holdLookups;
        if (c.geolocationAnswer) geolocationAnswer = c.geolocationAnswer;
        UseServices(c.trackingDown ? closed + "/track/" : server.Url("/track/"), server.Url(""));
        NetworkTarvo* tarvo = Create();
        tarvo->CurCountry = c.trackingDown ? "Vietnam" : "";
        if (c.trackingDown) tarvo->PostLevel(2, 0, false);
        log.Clear();
        ASSERT_TRUE(PumpUntil(h, [&] { return log.Contains(c.expectedLine); }));
        h.RunFrames(5);
        EXPECT_EQ(log.Count(c.expectedLine), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(tarvo->CurCountry, c.trackingDown ? "Vietnam" : "");
        platform::Object::DestroyImmediate(tarvo->gameObject());
    }
}

// The shipped settings name no server: that is an offline start, said once as information;
// neither the lookup nor the post is sent, nothing is logged as an error, and the key never
// shows.
TEST_F(NetworkTarvoTest, OfflineNothingIsSentAndItIsSaidOnce) {
    platform::OfflineNotice::Reset();
    UseServices("", "");
    NetworkTarvo* tarvo = Create();
    tarvo->CurCountry = "Vietnam";  // so the post starts no second lookup
    tarvo->PostLevel(1, 0, true);
    h.RunFrames(5);
    EXPECT_TRUE(Posts().empty());
    int info = 0;
    for (const platform::LogLine& line : log.lines()) {
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        info += line.level == platform::LogLevel::Info;
    }
    EXPECT_EQ(info, 1);
    EXPECT_TRUE(log.Contains("[Network] country lookup: no endpoint is set; playing offline"));
    EXPECT_TRUE(log.Contains("[Network] tracking: no endpoint is set; playing offline"));
    platform::OfflineNotice::Reset();
}

// A megabyte of members the record does not read: parsed off the main thread, the name kept.
TEST_F(NetworkTarvoTest, ALargeLookupAnswerIsReadForItsCountry) {
    geolocationAnswer = "{";
    for (int i = 0; geolocationAnswer.size() < (1u << 20); ++i)
        geolocationAnswer += fmt::format("\"pad{:07}\":{{\"n\":{}}},", i, i);
    geolocationAnswer += R"("status":"success","country":"Vietnam","countryCode":"VN"})";
    UseServices(server.Url("/track/"), server.Url(""), 10);  // the transfer spans many frames
    NetworkTarvo* tarvo = Create();
    ASSERT_TRUE(PumpUntil(h, [&] { return !tarvo->CurCountry.empty(); }));
    EXPECT_EQ(tarvo->CurCountry, "Vietnam");
    EXPECT_EQ(log.lines().size(), 0u);
}
