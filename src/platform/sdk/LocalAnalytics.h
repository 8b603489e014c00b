#pragma once
// The local analytics client: events and user properties are appended as JSON lines to
// "analytics.jsonl" in the data directory, one object per call:
//   {"time":"2024-05-01T09:30:00","event":"level_start","parameters":{"level":"1"}}
//   {"time":"2024-05-01T09:30:00","property":"total_earn","value":"550"}
// A file that cannot be written is reported once; analytics never stop play.

#include <string>

#include "platform/sdk/AnalyticsClient.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

class LocalAnalytics : public AnalyticsClient {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    // `status` is what the dependency check answers (tests choose Unavailable).
    explicit LocalAnalytics(DependencyStatus status = DependencyStatus::Available)
        : status_(status) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void Poll() override { answers_.Deliver(); }

    // Where the lines go.
    static std::string FilePath();

private:
    void Append(const std::string& line);

    DependencyStatus status_;
    SdkEventQueue answers_;
    bool failureReported_ = false;
};

}  // namespace platform
