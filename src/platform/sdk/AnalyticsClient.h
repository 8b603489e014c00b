#pragma once
// The analytics and remote-configuration stand-in: the calls the game makes of the analytics
// SDK. LocalAnalytics is what the game runs; a test may install another implementation (a
// FakeAnalytics) with Use(). Answers arrive later, from the frame's event phase, never inside
// the call that asked.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/RemoteConfigValue.h"
#include "platform/sdk/SdkSlot.h"

namespace platform {

class AnalyticsClient {
public:
    enum class DependencyStatus { Available, Unavailable };

    // One event parameter: text, or a number (revenue values travel as doubles).
    struct Parameter {
        Parameter(std::string parameterName, std::string text)
            : name(std::move(parameterName)), value(std::move(text)) {}
        Parameter(std::string parameterName, const char* text)
            : name(std::move(parameterName)), value(std::string(text ? text : "")) {}
        Parameter(std::string parameterName, double number)
            : name(std::move(parameterName)), value(number) {}
        bool operator==(const Parameter&) const = default;

        std::string name;
        std::variant<std::string, double> value;
    };
    using Defaults = std::vector<std::pair<std::string, std::string>>;
    // Whether an asynchronous remote-configuration step completed.
    using Completion = std::function<void(bool completed)>;

    // The service named when remote configuration is offline (see OfflineNotice).
    static constexpr std::string_view REMOTE_CONFIG_SERVICE = "remote configuration";

    virtual ~AnalyticsClient() = default;

    // Answers once with whether the client can be used.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // Remote configuration. Values asked for come from the activated set, else the defaults.
    virtual void SetDefaults(const Defaults& defaults, Completion done) = 0;
    // Fetches from the server unless the last fetch is younger than `cacheAgeSeconds`.
    virtual void Fetch(double cacheAgeSeconds, Completion done) = 0;
    // Makes the fetched values the active ones.
    virtual void Activate(Completion done) = 0;
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;

    // Delivers what is due; the engine's slot calls it once a frame.
    virtual void Poll() = 0;

    // The implementation of the running engine (LocalAnalytics unless a test chose another).
    static AnalyticsClient& Current();
    template <class T>
    static T& Use(std::unique_ptr<T> impl);
};

const char* ToString(AnalyticsClient::DependencyStatus status);

class LocalAnalytics;
using AnalyticsSlot = SdkSlot<AnalyticsClient, LocalAnalytics>;

template <class T>
T& AnalyticsClient::Use(std::unique_ptr<T> impl) {
    return Engine::Current().GetService<AnalyticsSlot>().Use(std::move(impl));
}

}  // namespace platform
