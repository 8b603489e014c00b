#pragma once
// The analytics client for tests: remembers every event and user property, and answers each
// asynchronous step as scripted (complete, fail or never answer, after a delay of real time).
// A fetch that completes serves `remoteValues`. Install with AnalyticsClient::Use().

#include <string>
#include <vector>

#include "platform/sdk/AnalyticsClient.h"
#include "platform/sdk/RemoteConfigStore.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

class FakeAnalytics : public AnalyticsClient {
public:
    enum class Outcome { Complete, Fail, Never };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.emplace_back(std::string(name), std::string(value));
    }
    void SetDefaults(const Defaults& values, Completion done) override;
    void Fetch(double cacheAgeSeconds, Completion done) override;
    void Activate(Completion done) override;
    RemoteConfigValue GetValue(std::string_view key) const override { return store_.Get(key); }
    void Poll() override { answers_.Deliver(); }

    // The script.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    Outcome setDefaultsOutcome = Outcome::Complete;
    Outcome fetchOutcome = Outcome::Complete;
    Outcome activateOutcome = Outcome::Complete;
    double answerDelaySeconds = 0;
    RemoteConfigStore::Values remoteValues;

    // What the game did.
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> properties;
    Defaults defaults;
    std::vector<double> fetchCacheAges;
    int activateCalls = 0;

private:
    void Answer(Outcome outcome, Completion done, std::function<void()> onComplete = {});

    RemoteConfigStore store_;
    SdkEventQueue answers_;
};

}  // namespace platform
