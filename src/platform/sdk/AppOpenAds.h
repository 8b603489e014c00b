#pragma once
// The app-open ad stand-in: the calls the game uses of the app-open SDK (initialise, answered
// with the status of each mediation adapter; load an ad by unit id, answered with the ad or a
// failure message) and two implementations, LocalAppOpenAds (house ads, what the game runs)
// and FakeAppOpenAds (scripted, for tests). Answers arrive from the frame's event phase.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AppOpenAd.h"
#include "platform/sdk/SdkSlot.h"

namespace platform {

struct AdapterStatus {
    bool ready = false;
    std::string description;
};
// By adapter name.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

enum class ScreenOrientation { Portrait, Landscape };

class AppOpenAds {
public:
    using InitializeDone = std::function<void(const AdapterStatusMap&)>;
    // The ad, or null with the SDK's message.
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenAds() = default;
    virtual void Initialize(InitializeDone done) = 0;
    virtual void Load(const std::string& adUnitId, ScreenOrientation orientation,
                      LoadDone done) = 0;
    virtual void Poll() = 0;

    // The implementation of the running engine (LocalAppOpenAds unless a test chose another).
    static AppOpenAds& Current();
    template <class T>
    static T& Use(std::unique_ptr<T> impl);
};

class LocalAppOpenAds;
using AppOpenAdsSlot = SdkSlot<AppOpenAds, LocalAppOpenAds>;

template <class T>
T& AppOpenAds::Use(std::unique_ptr<T> impl) {
    return Engine::Current().GetService<AppOpenAdsSlot>().Use(std::move(impl));
}

}  // namespace platform
