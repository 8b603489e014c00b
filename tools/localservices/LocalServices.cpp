/*
 * Runs an HTTP server on a background thread and answers from settings that the owner can change
 * while it runs. The setters and the request handlers meet only in the fields guarded by mutex_,
 * which is not recursive, so no handler may hold it while calling a helper that locks it. Most
 * answers pass through BeforeAnswer, which applies the delay and decides on garbage; the /_posts
 * and index pages skip it. Start, Stop and the port are outside that lock, so one thread at a time
 * should start and stop the server.
 */
#include "LocalServices.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace localservices {

using platform::Json;
using platform::JsonValue;

namespace {

// Null for a code outside the table; SetCountry then uses the code itself as the name, so "CA" is
// named "CA".
const char* NameOfCountry(const std::string& code) {
    static const std::map<std::string, const char*> names = {
        {"BR", "Brazil"}, {"DE", "Germany"}, {"FR", "France"},        {"GB", "United Kingdom"},
        {"IN", "India"},  {"JP", "Japan"},   {"US", "United States"}, {"VN", "Vietnam"},
    };
    auto it = names.find(code);
    return it == names.end() ? nullptr : it->second;
}

JsonValue CountryConfig(const char* code, bool endGame, bool startGame, bool tutorial, bool aoa,
                        double timeCapping) {
    JsonValue entry = JsonValue::object();
    entry["countryCode"] = code;
    entry["turnOnAdsEndGame"] = endGame;
    entry["turnOnAdsStartGame"] = startGame;
    entry["turnOnAdsTutorial"] = tutorial;
    entry["turnOnAOA"] = aoa;
    entry["timeCapping"] = timeCapping;
    return entry;
}

// Gives the text after the first question mark: "/track?a=1" yields "a=1", and a target without
// one yields an empty string.
std::string QueryOf(const std::string& target) {
    size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

constexpr const char* kGarbage = "<html>502 upstream sent garbage {{{ not json";

}  // namespace

LocalServices::LocalServices() : countryConfigs_(DefaultCountryConfigs()) {}

LocalServices::~LocalServices() {
    // Destroying a std::thread that is still joinable ends the process, so the server has to be
    // stopped and joined first.
    Stop();
}

JsonValue LocalServices::DefaultCountryConfigs() {
    JsonValue list = JsonValue::array();
    list.push_back(CountryConfig("ALL", true, true, true, true, 30));
    list.push_back(CountryConfig("US", true, true, false, true, 20));
    return list;
}

bool LocalServices::Start(int port) {
    if (IsRunning()) return true;
    {
        std::lock_guard lock(mutex_);
        // Left true from an earlier Stop, this flag would make BeforeAnswer skip every delay after
        // a restart.
        stopRequested_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    // An idle kept-alive connection holds Stop() up for this long.
    server_->set_keep_alive_timeout(1);
    // The handlers are registered on the new server before the listening thread exists, so no
    // request can arrive ahead of its route.
    Routes();
    if (port == 0) {
        port_ = server_->bind_to_any_port(HOST);
        if (port_ <= 0) return false;
    } else {
        if (!server_->bind_to_port(HOST, port)) return false;
        port_ = port;
    }
    // Binding was done on the caller's thread so that Start can return a failure and Port is known
    // on return; only the accept loop runs here. After a failed bind there is no thread, so
    // IsRunning stays false and Start can be tried again.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

void LocalServices::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler about to wait cannot miss the wake-up between
        // testing the flag and going to sleep.
        stopRequested_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    // The listening thread uses server_, so the join must come before the reset. Held answers were
    // woken above; otherwise this would last as long as their delay.
    thread_.join();
    server_.reset();
}

std::string LocalServices::BaseUrl() const {
    return "http://" + std::string(HOST) + ":" + std::to_string(port_);
}

void LocalServices::SetCountry(std::string code, std::string name) {
    std::lock_guard lock(mutex_);
    if (name.empty()) {
        const char* known = NameOfCountry(code);
        // The code is read here, before it is moved from below.
        name = known ? known : code;
    }
    countryCode_ = std::move(code);
    countryName_ = std::move(name);
}

void LocalServices::SetGeolocationFails(bool fails) {
    std::lock_guard lock(mutex_);
    geolocationFails_ = fails;
}

void LocalServices::SetCountryConfigs(JsonValue list) {
    std::lock_guard lock(mutex_);
    countryConfigs_ = std::move(list);
}

void LocalServices::SetAnswerDelay(double seconds) {
    std::lock_guard lock(mutex_);
    // Negative values and NaN both fail the comparison and become 0, meaning no delay.
    answerDelaySeconds_ = seconds > 0 ? seconds : 0;
}

void LocalServices::SetGarbageAnswers(bool garbage) {
    std::lock_guard lock(mutex_);
    garbage_ = garbage;
}

void LocalServices::SetAnswerPadding(size_t bytes) {
    std::string padding;
    // Whole members are added until the size is reached, so the text may run over. For 30 bytes,
    // the first member has 20 characters and the second, with its comma, 21, giving 41. It is
    // built before locking so that a large padding does not hold up the handlers.
    for (int i = 0; padding.size() < bytes; ++i)
        padding += fmt::format("{}\"pad{:07}\":{{\"n\":{}}}", i ? "," : "", i, i);
    std::lock_guard lock(mutex_);
    padding_ = std::move(padding);
}

void LocalServices::SetRequestLog(std::function<void(const std::string&)> log) {
    std::lock_guard lock(mutex_);
    requestLog_ = std::move(log);
}

std::vector<LocalServices::ReceivedPost> LocalServices::Posts() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk it while new posts arrive.
    return posts_;
}

void LocalServices::ClearPosts() {
    std::lock_guard lock(mutex_);
    posts_.clear();
}

bool LocalServices::BeforeAnswer() {
    std::unique_lock lock(mutex_);
    if (answerDelaySeconds_ > 0) {
        auto delay = std::chrono::duration<double>(answerDelaySeconds_);
        // The wait releases the mutex, so other requests and the setters carry on meanwhile. The
        // delay length was fixed on entry, but garbage_ is read after the wait, so a change made
        // during it still counts.
        stopping_.wait_for(lock, delay, [this] { return stopRequested_; });
    }
    return garbage_;
}

JsonValue LocalServices::GeolocationAnswer(const std::string& fields) const {
    std::lock_guard lock(mutex_);
    JsonValue full = JsonValue::object();
    if (geolocationFails_) {
        // The shape the real service gives for addresses it cannot place.
        full["status"] = "fail";
        full["message"] = "private range";
        full["query"] = HOST;
    } else {
        full["query"] = HOST;
        full["status"] = "success";
        full["country"] = countryName_;
        full["countryCode"] = countryCode_;
        full["region"] = "";
        full["regionName"] = "";
        full["city"] = "";
        full["zip"] = "";
        full["lat"] = 0.0;
        full["lon"] = 0.0;
        full["timezone"] = "UTC";
        full["isp"] = "Local services";
        full["org"] = "Towerkin";
    }
    if (fields.empty()) return full;
    // Only the fields asked for, in the service's own order.
    std::vector<std::string> wanted;
    // Names must match exactly, with no trimming of spaces. Unknown names are ignored:
    // "status,countryCode" on a failing answer keeps only status, and no match at all gives an
    // empty object.
    std::stringstream list(fields);
    for (std::string name; std::getline(list, name, ',');)
        wanted.push_back(name);
    JsonValue kept = JsonValue::object();
    for (auto it = full.begin(); it != full.end(); ++it)
        if (std::find(wanted.begin(), wanted.end(), it.key()) != wanted.end()) kept[it.key()] = *it;
    return kept;
}

void LocalServices::Routes() {
    httplib::Server& server = *server_;
    auto reply = [this](httplib::Response& res, const JsonValue& value) {
        if (BeforeAnswer())
            res.set_content(kGarbage, "text/html");
        else
            res.set_content(Json::Write(value), "application/json");
    };
    // The padding goes first, so a reader has to get through all of it to the real members.
    auto replyPadded = [this, reply](httplib::Response& res, const JsonValue& value) {
        std::string padding;
        {
            // The lock covers just this copy, because BeforeAnswer takes the same mutex and would
            // deadlock if it were still held.
            std::lock_guard lock(mutex_);
            padding = padding_;
        }
        // An empty object has no member to follow the padding, and the joining comma would make
        // the JSON invalid. The plain reply does its own BeforeAnswer, so the delay is applied
        // once on either path.
        if (padding.empty() || !value.is_object() || value.empty()) return reply(res, value);
        if (BeforeAnswer()) return res.set_content(kGarbage, "text/html");
        // Drops the opening brace of the written object and puts the padding in its place: {"a":1}
        // with padding P becomes {P,"a":1}.
        res.set_content("{" + padding + "," + Json::Write(value).substr(1), "application/json");
    };

    // The pattern matches any path. The post is recorded before the reply, so it shows in Posts
    // even while its answer is delayed or when that answer is garbage.
    server.Post("(.*)", [this, reply](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            posts_.push_back(
                {req.path, QueryOf(req.target), req.get_header_value("Content-Type"), req.body});
        }
        reply(res, JsonValue{{"status", "ok"}});
    });
    // Answers directly, so the recorded posts stay readable as JSON when delay or garbage is
    // switched on.
    server.Get("/_posts", [this](const httplib::Request&, httplib::Response& res) {
        JsonValue list = JsonValue::array();
        for (const ReceivedPost& post : Posts())
            list.push_back({{"path", post.path},
                            {"query", post.query},
                            {"contentType", post.contentType},
                            {"body", post.body}});
        res.set_content(Json::Write(list), "application/json");
    });
    server.Delete("/_posts", [this](const httplib::Request&, httplib::Response& res) {
        ClearPosts();
        res.set_content("{\"status\":\"ok\"}", "application/json");
    });
    // The pattern makes the last slash optional. Without a "fields" parameter the value is empty,
    // which selects the full answer.
    server.Get("/json/?", [this, replyPadded](const httplib::Request& req, httplib::Response& res) {
        replyPadded(res, GeolocationAnswer(req.get_param_value("fields")));
    });
    server.Get("/remote-config",
               [this, replyPadded](const httplib::Request&, httplib::Response& res) {
                   JsonValue list;
                   {
                       std::lock_guard lock(mutex_);
                       list = countryConfigs_;
                   }
                   // Remote-configuration values are text; the list travels as JSON text inside.
                   replyPadded(res, JsonValue{{"list_config_country", Json::Write(list)}});
               });
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            "Towerkin local services\n"
            "POST any path: recorded (tracking, analytics)\n"
            "GET /_posts, DELETE /_posts: the recorded posts\n"
            "GET /json, /json/: geolocation\n"
            "GET /remote-config: remote configuration\n",
            "text/plain");
    });
    server.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        // The callback is copied out and called without the lock, so it may itself use Posts or
        // the setters. It runs on a server thread, not on the one that set it.
        std::function<void(const std::string&)> log;
        {
            std::lock_guard lock(mutex_);
            log = requestLog_;
        }
        if (log) log(req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

}  // namespace localservices
