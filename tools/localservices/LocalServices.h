#pragma once
// Stand-ins for the game's outside services on 127.0.0.1 (and nowhere else), so the whole game
// can run against a machine of its own and tests can look at what it sent:
//   POST <any path>        the tracking service and the analytics collector: every POST is
//                          recorded and answered {"status":"ok"}
//   GET  /_posts           the recorded POSTs as a JSON array; DELETE /_posts forgets them
//   GET  /json, /json/     the IP geolocation service, for a chosen country; "?fields=a,b"
//                          keeps only those fields, as the real service does
//   GET  /remote-config    the remote configuration: {"list_config_country": "<JSON text of
//                          the list of country configurations>"}
// Answers can be held back (a slow server), turned to garbage (not JSON at all), or the
// geolocation and remote-configuration answers padded with members nobody reads (a large
// answer).

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/Json.h"

namespace httplib {
class Server;
}

namespace localservices {

class LocalServices {
public:
    static constexpr int DEFAULT_PORT = 8765;
    static constexpr const char* HOST = "127.0.0.1";

    struct ReceivedPost {
        std::string path;
        std::string query;
        std::string contentType;
        std::string body;
    };

    LocalServices();
    ~LocalServices();  // stops
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Listens on 127.0.0.1 at `port` (0: any free port); false when the port cannot be had.
    bool Start(int port = DEFAULT_PORT);
    // Lets held answers go and stops listening; Start may be called again.
    void Stop();
    bool IsRunning() const { return thread_.joinable(); }
    int Port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    // The geolocation answer: a two-letter code; the name comes from a small table unless
    // given. Failing answers carry status "fail" and a message, and no country.
    void SetCountry(std::string code, std::string name = {});
    void SetGeolocationFails(bool fails);
    // The list the remote configuration serves: a JSON array of country configurations.
    void SetCountryConfigs(platform::JsonValue list);
    static platform::JsonValue DefaultCountryConfigs();

    // Every answer waits this long first (0: none).
    void SetAnswerDelay(double seconds);
    // Every answer is a 200 whose body is not JSON.
    void SetGarbageAnswers(bool garbage);
    // The geolocation and remote-configuration answers start with members of their own
    // ("pad0000000":{"n":0},...) until they are at least `bytes` long (0: none).
    void SetAnswerPadding(size_t bytes);
    // Called with one line per request ("POST /track/ 200"); the query is left out, it may
    // carry a key.
    void SetRequestLog(std::function<void(const std::string&)> log);

    std::vector<ReceivedPost> Posts() const;
    void ClearPosts();

private:
    void Routes();
    // Waits out the answer delay (cut short by Stop); true when the answer should be garbage.
    bool BeforeAnswer();
    platform::JsonValue GeolocationAnswer(const std::string& fields) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopRequested_ = false;
    std::vector<ReceivedPost> posts_;
    std::string countryCode_ = "US";
    std::string countryName_ = "United States";
    bool geolocationFails_ = false;
    platform::JsonValue countryConfigs_;
    double answerDelaySeconds_ = 0;
    bool garbage_ = false;
    std::string padding_;  // the padding members, comma-separated
    std::function<void(const std::string&)> requestLog_;
};

}  // namespace localservices
