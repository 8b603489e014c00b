/*
 * Writes analytics calls as JSON lines to a file and a collector, and keeps remote configuration
 * in a store filled over HTTP. Most completions are queued in answers_ and run from Poll(), so a
 * caller is not answered inside its own call. A fetch that went to the server is instead answered
 * where its response fails or its parse is finished. Fetched values stay out of use until
 * Activate().
 */
#include "platform/sdk/LocalAnalytics.h"

#include "platform/sdk/HttpService.h"
#include "platform/sdk/Settings.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/JsonParseTask.h"
#include "platform/system/OfflineNotice.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
JsonValue ValueOf(const AnalyticsClient::Parameter& p) {
    if (const double* number = std::get_if<double>(&p.value)) return JsonValue(*number);
    return JsonValue(std::get<std::string>(p.value));
}
}  // namespace

LocalAnalytics::LocalAnalytics(DependencyStatus status)
    : status_(status),
      file_(std::string(FILE_NAME)),
      collector_(Settings::Get("analytics.collectorUrl")),
      remoteUrl_(Settings::Get("remoteConfig.url")),
      timeoutSeconds_(Settings::GetNumber("remoteConfig.timeoutSeconds", DEFAULT_TIMEOUT_SECONDS)) {
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // Captures the status by value, so the queued answer does not touch this client.
    answers_.Post([done = std::move(done), status = status_] { done(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    JsonValue line = JsonValue::object();
    line["event"] = std::string(name);
    JsonValue values = JsonValue::object();
    // A name given twice keeps its last value; with no parameters an empty object is still
    // written.
    for (const Parameter& p : parameters)
        values[p.name] = ValueOf(p);
    line["parameters"] = std::move(values);
    Write(line);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    JsonValue line = JsonValue::object();
    line["property"] = std::string(name);
    line["value"] = std::string(value);
    Write(line);
}

void LocalAnalytics::Write(const JsonValue& line) {
    file_.Append(line);
    collector_.Add(line);
}

void LocalAnalytics::SetDefaults(const Defaults& defaults, Completion done) {
    // Replaces the whole earlier set: a default missing from the new one is gone.
    remote_.SetDefaults(RemoteConfigStore::Values(defaults.begin(), defaults.end()));
    Answer(std::move(done), true);
}

void LocalAnalytics::Fetch(double cacheAgeSeconds, Completion done) {
    // Values that are still fresh count as success. With a fetch at 100 s and a cache age of 3600,
    // a call at 400 s answers true and sends nothing.
    if (!remote_.FetchDue(cacheAgeSeconds, Time::realtimeAsDouble())) {
        Answer(std::move(done), true);
        return;
    }
    if (OfflineNotice::NoEndpoint(REMOTE_CONFIG_SERVICE, remoteUrl_)) {
        Answer(std::move(done), false);
        return;
    }
    HttpRequest request;
    request.url = remoteUrl_;
    request.connectTimeoutSeconds = timeoutSeconds_;
    request.timeoutSeconds = timeoutSeconds_;
    // The callback holds a raw `this`, so this token has to be checked before it touches a member.
    std::weak_ptr<int> alive = alive_;
    HttpService::Client().Send(
        std::move(request), [this, alive, done = std::move(done)](const HttpResponse& response) {
            if (alive.expired()) return;
            if (!response.ok()) {
                OfflineNotice::Unreachable(REMOTE_CONFIG_SERVICE, response);
                if (done) done(false);
                return;
            }
            // A large answer is read off the main thread and finished in a later Poll().
            reading_.push_back(
                {ValuesTask([body = response.body] { return RemoteConfigStore::ParseObject(body); },
                            response.body.size() > JsonParseTask::BACKGROUND_BYTES),
                 std::move(done)});
            FinishReading();
        });
}

// Completes the fetches whose parse is ready. Unready ones are passed over, so a small answer can
// finish before an earlier large one.
void LocalAnalytics::FinishReading() {
    for (size_t i = 0; i < reading_.size();) {
        if (!reading_[i].task.Ready()) {
            ++i;
            continue;
        }
        // Taken out of the list before its completion runs, because that may call Fetch() and
        // change reading_. After the erase, index i already names the next reading.
        Reading reading = std::move(reading_[i]);
        reading_.erase(reading_.begin() + static_cast<std::ptrdiff_t>(i));
        // A task without a result and text that is not an object both end up as nullopt; the store
        // and its fetch time then stay untouched.
        std::optional<RemoteConfigStore::Values> values =
            reading.task.Take().value_or(std::nullopt);
        if (values) remote_.SetFetched(std::move(*values), Time::realtimeAsDouble());
        if (reading.done) reading.done(values.has_value());
    }
}

void LocalAnalytics::Activate(Completion done) {
    // The store's result is not passed on: the completion gets true even with nothing new to
    // activate.
    remote_.Activate();
    Answer(std::move(done), true);
}

void LocalAnalytics::Answer(Completion done, bool completed) {
    if (!done) return;
    answers_.Post([done = std::move(done), completed] { done(completed); });
}

void LocalAnalytics::Poll() {
    // Goes first so that answers posted by a fetch's completion, such as one from Activate(), are
    // delivered in this same Poll.
    FinishReading();
    answers_.Deliver();
    collector_.Poll();
}

std::string LocalAnalytics::FilePath() {
    return DataDirectory::PathOf(FILE_NAME);
}

}  // namespace platform
