#pragma once
// The analytics stand-in: the calls the game makes of the analytics SDK. LocalAnalytics is
// what the game runs; a test may install another implementation with Use(). Answers arrive
// later, from the frame's event phase, never inside the call that asked.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/SdkSlot.h"

namespace platform {

class AnalyticsClient {
public:
    enum class DependencyStatus { Available, Unavailable };
    using Parameter = std::pair<std::string, std::string>;

    virtual ~AnalyticsClient() = default;

    // Answers once with whether the client can be used.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Delivers what is due; the engine's slot calls it once a frame.
    virtual void Poll() = 0;

    // The implementation of the running engine (LocalAnalytics unless a test chose another).
    static AnalyticsClient& Current();
    template <class T>
    static T& Use(std::unique_ptr<T> impl);
};

class LocalAnalytics;
using AnalyticsSlot = SdkSlot<AnalyticsClient, LocalAnalytics>;

template <class T>
T& AnalyticsClient::Use(std::unique_ptr<T> impl) {
    return Engine::Current().GetService<AnalyticsSlot>().Use(std::move(impl));
}

}  // namespace platform
