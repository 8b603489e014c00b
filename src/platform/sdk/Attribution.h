#pragma once
// The install-attribution stand-in: the calls the game makes of the attribution SDK (debug
// flag, initialise with the dev key and app id, start, send an event with its values) and two
// implementations, LocalAttribution (JSON lines in the data directory, what the game runs)
// and FakeAttribution (records the calls, for tests).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkSlot.h"

namespace platform {

class Attribution {
public:
    // An event's values in the order the game added them.
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~Attribution() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& eventName, const Values& values) = 0;
    virtual void Poll() {}

    // The implementation of the running engine (LocalAttribution unless a test chose another).
    static Attribution& Current();
    template <class T>
    static T& Use(std::unique_ptr<T> impl);
};

class LocalAttribution;
using AttributionSlot = SdkSlot<Attribution, LocalAttribution>;

template <class T>
T& Attribution::Use(std::unique_ptr<T> impl) {
    return Engine::Current().GetService<AttributionSlot>().Use(std::move(impl));
}

}  // namespace platform
