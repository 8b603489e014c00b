#pragma once
// The ad mediation stand-in: one interface with the calls and events the game uses of the
// mediation SDK, and two implementations, LocalAdMediation (house ads, what the game runs)
// and FakeAdMediation (scripted, for tests). Every event arrives later, from the frame's event
// phase, never inside the call that caused it.
//
// Events have one handler each, set by the one listener (the game's ad manager), which clears
// them with ClearEvents() when it goes away.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/SdkHandler.h"
#include "platform/sdk/SdkSlot.h"

namespace platform {

struct AdUnitEvents {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;  // rewarded ads only
    std::function<void(const AdInfo&)> revenuePaid;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    std::function<void()> sdkInitialized;
    AdUnitEvents interstitial, rewarded, banner;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }

    // A banner loads itself once created and stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Delivers what is due; the engine's slot calls it once a frame.
    virtual void Poll() = 0;

    AdUnitEvents& EventsOf(AdFormat format);
    void ClearEvents();

    // The implementation of the running engine (LocalAdMediation unless a test chose another).
    static AdMediation& Current();
    template <class T>
    static T& Use(std::unique_ptr<T> impl);

protected:
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;
};

class LocalAdMediation;
using AdMediationSlot = SdkSlot<AdMediation, LocalAdMediation>;

template <class T>
T& AdMediation::Use(std::unique_ptr<T> impl) {
    return Engine::Current().GetService<AdMediationSlot>().Use(std::move(impl));
}

}  // namespace platform
