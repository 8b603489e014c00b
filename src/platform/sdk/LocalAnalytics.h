#pragma once
// The local analytics client: events and user properties are appended as JSON lines to
// "analytics.jsonl" in the data directory, one object per call:
//   {"time":"2024-05-01T09:30:00","event":"level_start","parameters":{"level":"1"}}
//   {"time":"2024-05-01T09:30:00","event":"ad_impression","parameters":{"value":0.0021}}
//   {"time":"2024-05-01T09:30:00","property":"total_earn","value":"550"}
// and, when "analytics.collectorUrl" is set, posted in batches there as well. A file that
// cannot be written is reported once; analytics never stop play.
//
// Remote configuration is fetched with a GET of "remoteConfig.url", whose answer is a JSON
// object of values ({"list_config_country":"[...]"}). No URL set, a failed request or an
// answer that is not a JSON object: the fetch does not complete and the values stay as they
// were. The request gives up after "remoteConfig.timeoutSeconds" (10 by default).

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsClient.h"
#include "platform/sdk/AnalyticsCollector.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/RemoteConfigStore.h"
#include "platform/sdk/SdkEventQueue.h"
#include "platform/system/BackgroundTask.h"

namespace platform {

class LocalAnalytics : public AnalyticsClient {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 10;

    // `status` is what the dependency check answers (tests choose Unavailable). The URLs are
    // read from the settings now.
    explicit LocalAnalytics(DependencyStatus status = DependencyStatus::Available);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void SetDefaults(const Defaults& defaults, Completion done) override;
    void Fetch(double cacheAgeSeconds, Completion done) override;
    void Activate(Completion done) override;
    RemoteConfigValue GetValue(std::string_view key) const override { return remote_.Get(key); }

    void Poll() override;

    // Where the lines go.
    static std::string FilePath();

private:
    using ValuesTask = BackgroundTask<std::optional<RemoteConfigStore::Values>>;
    // A fetched answer being read, and the fetch's completion to run when it has been.
    struct Reading {
        ValuesTask task;
        Completion done;
    };

    void FinishReading();
    void Write(const JsonValue& line);
    void Answer(Completion done, bool completed);

    DependencyStatus status_;
    JsonLinesFile file_;
    AnalyticsCollector collector_;
    std::string remoteUrl_;
    double timeoutSeconds_;
    RemoteConfigStore remote_;
    std::vector<Reading> reading_;
    SdkEventQueue answers_;
    // HTTP answers that arrive after this client was replaced find it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
