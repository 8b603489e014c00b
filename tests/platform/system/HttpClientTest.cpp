// The HTTP client against servers on 127.0.0.1: answers, several transfers at once, every kind
// of failure, a frame loop that never waits, and keys that never reach a log line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HttpTestServer.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
using httptest::PollUntil;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server.server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seenMutex);
            seenContentType = req.get_header_value("Content-Type");
            seenCustom = req.get_header_value("X-Towerkin-Test");
            seenBody = req.body;
            res.status = 201;
            res.set_content("stored", "text/plain");
        });
        server.server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            held.Wait();
            res.set_content("let go", "text/plain");
        });
        server.server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"why\":\"down for repairs\"}", "application/json");
        });
        server.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(Http::MAX_RESPONSE_BYTES + 1024, 'x'), "text/plain");
        });
        server.Start();
    }
    void TearDown() override { held.Open(); }

    httptest::Gate held;
    httptest::TestServer server;  // declared after the gate: stops before the gate goes
    std::mutex seenMutex;
    std::string seenContentType, seenCustom, seenBody;
};

TEST_F(HttpClientTest, GetAndPostCarryStatusHeadersAndBody) {
    Http http;
    std::optional<HttpResponse> got, posted;
    http.Get(server.Url("/hello"), [&](const HttpResponse& r) { got = r; });
    http.Post(server.Url("/echo"), R"({"level":3})",
              {{"Content-Type", "application/json"}, {"X-Towerkin-Test", "yes"}},
              [&](const HttpResponse& r) { posted = r; });
    ASSERT_TRUE(PollUntil(http, [&] { return got && posted; }));

    EXPECT_EQ(got->result, HttpResult::Success);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi there");
    EXPECT_EQ(got->error, "");

    EXPECT_TRUE(posted->ok());
    EXPECT_EQ(posted->status, 201);
    EXPECT_EQ(posted->body, "stored");
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seenContentType, "application/json");
    EXPECT_EQ(seenCustom, "yes");
    EXPECT_EQ(seenBody, R"({"level":3})");
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(HttpClientTest, SeveralTransfersRunAtOnce) {
    // Each answer waits until all four requests are inside the server at the same time.
    constexpr int kCount = 4;
    std::mutex mutex;
    std::condition_variable arrived;
    int inside = 0;
    server.server.Get("/together", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        ++inside;
        arrived.notify_all();
        bool all =
            arrived.wait_for(lock, std::chrono::seconds(5), [&] { return inside >= kCount; });
        res.set_content(all ? "together" : "alone", "text/plain");
    });
    Http http;
    std::vector<std::string> bodies;
    for (int i = 0; i < kCount; ++i)
        http.Get(server.Url("/together"), [&](const HttpResponse& r) { bodies.push_back(r.body); });
    EXPECT_EQ(http.PendingCount(), static_cast<size_t>(kCount));
    ASSERT_TRUE(PollUntil(http, [&] { return bodies.size() == kCount; }));
    EXPECT_EQ(bodies, std::vector<std::string>(kCount, "together"));
}

struct FailureCase {
    const char* name;
    std::function<std::string()> url;
    double timeoutSeconds;
    HttpResult result;
    long status;
    const char* errorHas;
};

TEST_F(HttpClientTest, FailuresAreAnsweredOnceWithTheirKind) {
    httptest::GarbageServer garbage("this is not an HTTP answer\r\n\r\n<<<>>>");
    std::string garbageUrl = garbage.Url();
    std::vector<FailureCase> cases = {
        {"server down", [] { return httptest::ClosedPortUrl("/json"); }, 5,
         HttpResult::ConnectionError, 0, "onnect"},
        {"slow past the time-out", [this] { return server.Url("/held"); }, 0.3,
         HttpResult::ConnectionError, 0, "timed out"},
        {"garbage answer", [&] { return garbageUrl; }, 5, HttpResult::ProtocolError, 0, ""},
        {"server error", [this] { return server.Url("/broken"); }, 5, HttpResult::ProtocolError,
         500, "500 Internal Server Error"},
        {"answer too large", [this] { return server.Url("/huge"); }, 5,
         HttpResult::DataProcessingError, 200, "larger than"},
        {"not http", [] { return std::string("ftp://127.0.0.1/file"); }, 5,
         HttpResult::ConnectionError, 0, ""},
        {"not a URL", [] { return std::string("no url at all"); }, 5, HttpResult::ConnectionError,
         0, ""},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Http http;
        HttpRequest request;
        request.url = c.url();
        request.timeoutSeconds = c.timeoutSeconds;
        int calls = 0;
        HttpResponse got;
        http.Send(request, [&](const HttpResponse& r) {
            ++calls;
            got = r;
        });
        EXPECT_EQ(calls, 0) << "answered inside Send";
        ASSERT_TRUE(PollUntil(http, [&] { return calls > 0; }));
        for (int i = 0; i < 5; ++i)
            http.Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got.result, c.result) << ToString(got.result) << ": " << got.error;
        EXPECT_EQ(got.status, c.status);
        EXPECT_FALSE(got.error.empty());
        EXPECT_NE(got.error.find(c.errorHas), std::string::npos) << got.error;
    }
    EXPECT_EQ(ToString(HttpResult::ProtocolError), std::string("ProtocolError"));
}

TEST_F(HttpClientTest, AFailedAnswerKeepsTheServersBody) {
    Http http;
    std::optional<HttpResponse> got;
    http.Get(server.Url("/broken"), [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(PollUntil(http, [&] { return got.has_value(); }));
    EXPECT_EQ(got->body, R"({"why":"down for repairs"})");
}

TEST_F(HttpClientTest, PollReturnsWhileTheServerIsStillThinking) {
    Http http;
    http.Poll();  // nothing in flight: nothing to do
    int calls = 0;
    http.Get(server.Url("/held"), [&](const HttpResponse& r) {
        ++calls;
        EXPECT_EQ(r.body, "let go");
    });
    // Frames go by while the answer is held back: each Poll comes back without it.
    for (int frame = 0; frame < 50; ++frame) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.PendingCount(), 1u);
    held.Open();
    ASSERT_TRUE(PollUntil(http, [&] { return calls == 1; }));
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(HttpClientTest, KeysInTheUrlNeverReachLogsOrErrorTexts) {
    LogCapture log;
    Http http;
    std::vector<HttpResponse> answers;
    auto keep = [&](const HttpResponse& r) { answers.push_back(r); };
    http.Get(httptest::ClosedPortUrl("/?apikey=SECRETKEY1"), keep);
    http.Get("http://user:SECRETKEY2@127.0.0.1:1/x?apikey=SECRETKEY3", keep);
    HttpRequest slow;
    slow.url = server.Url("/held?apikey=SECRETKEY4");
    slow.timeoutSeconds = 0.2;
    http.Send(slow, keep);
    ASSERT_TRUE(PollUntil(http, [&] { return answers.size() == 3; }));
    for (const HttpResponse& r : answers) {
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error.find("SECRETKEY"), std::string::npos) << r.error;
    }
    for (const LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("SECRETKEY"), std::string::npos) << line.text;
}

TEST_F(HttpClientTest, CallbacksMaySendAndCancelFromInside) {
    Http http;
    std::vector<std::string> order;
    Http::RequestId second = 0;
    // Both fail at the next Poll; the first cancels the second before it is told.
    http.Get("no url", [&](const HttpResponse&) {
        order.push_back("first");
        EXPECT_TRUE(http.Cancel(second));
        http.Get(server.Url("/hello"), [&](const HttpResponse& r) { order.push_back(r.body); });
    });
    second = http.Get("no url either", [&](const HttpResponse&) { order.push_back("second"); });
    ASSERT_TRUE(PollUntil(http, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "hi there"}));

    // Cancelled in flight, or dropped with the client: never told, nothing left behind.
    int calls = 0;
    Http::RequestId id = http.Get(server.Url("/held"), [&](const HttpResponse&) { ++calls; });
    http.Poll();
    EXPECT_TRUE(http.Cancel(id));
    EXPECT_FALSE(http.Cancel(id));
    {
        Http dropped;
        dropped.Get(server.Url("/held"), [&](const HttpResponse&) { ++calls; });
        dropped.Poll();
    }
    held.Open();
    for (int i = 0; i < 20; ++i)
        http.Poll();
    EXPECT_EQ(calls, 0);
}

// A certificate nobody trusts, made once for this test (valid until 2126, for 127.0.0.1).
const char* kSelfSignedCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBjzCCATagAwIBAgIUBxaK2fx/JMARZwlyfM+xARpzrcgwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyMzA2NTY1NVoYDzIxMjYxMTI5\n"
    "MDY1NjU1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAASSDqBbOyFuDOhNUBoxQz3jLEEy0Az8u3dIDmFSUi7OYEyklbjDYvgH\n"
    "ZnV50mApzS7JZv10Pn7S1pNNE+ZavJsEo2QwYjAdBgNVHQ4EFgQURf7VKNOhMsX/\n"
    "loXMVXUWNHGySiMwHwYDVR0jBBgwFoAURf7VKNOhMsX/loXMVXUWNHGySiMwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC\n"
    "IAedf1uFP0gBHwKdiIHzfy5dsEuABgyWcv3l1Q9+PGdIAiAoqGud24peRTrrGD8C\n"
    "rTpIJ+mN+5r+RxVQIx4/lnks4Q==\n"
    "-----END CERTIFICATE-----\n";
const char* kSelfSignedKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgoedAFQc/CACAKsnn\n"
    "Hxr/dsECwNI8bDuR67okk1rNMcihRANCAASSDqBbOyFuDOhNUBoxQz3jLEEy0Az8\n"
    "u3dIDmFSUi7OYEyklbjDYvgHZnV50mApzS7JZv10Pn7S1pNNE+ZavJsE\n"
    "-----END PRIVATE KEY-----\n";

TEST(HttpClientTls, AServerNobodyVouchesForIsRefused) {
    TemporaryDataDirectory files;
    std::string cert = files.Path() + "/cert.pem", key = files.Path() + "/key.pem";
    ASSERT_TRUE(AtomicFile::Write(cert, kSelfSignedCertificate));
    ASSERT_TRUE(AtomicFile::Write(key, kSelfSignedKey));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    bool asked = false;
    server.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
        asked = true;
        res.set_content("hi", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    Http http;
    std::optional<HttpResponse> got;
    http.Get("https://127.0.0.1:" + std::to_string(port) + "/hello",
             [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(PollUntil(http, [&] { return got.has_value(); }));
    server.stop();
    thread.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
    EXPECT_FALSE(asked) << "the request went to a server whose certificate failed";
}

}  // namespace
