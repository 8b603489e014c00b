#pragma once
// The ad mediation the game runs with: a local network of house ads. A load fills after a
// delay at a fill rate (settings "ads.localFillDelaySeconds" and "ads.localFillRate"); a
// shown ad is played by HouseAdPlayer: the interstitial closes with its "X" after 2 s, the
// rewarded ad pays only when watched for 5 s, the banner is a strip at the bottom. Headless,
// each completes by itself after the same times.

#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/HouseAdFill.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

struct LocalAdOptions {
    double fillDelaySeconds = 1;
    double fillRate = 1;
    double bannerRetrySeconds = 10;  // a banner without fill asks again, as mediation does
    std::string networkName = "HouseAds";
    // What one impression pays, in US dollars (made-up figures of the right size).
    double interstitialRevenue = 0.002;
    double rewardedRevenue = 0.01;
    double bannerRevenue = 0.0002;

    // The defaults above, with the fill delay and rate read from the settings.
    static LocalAdOptions FromSettings();
};

class LocalAdMediation : public AdMediation {
public:
    LocalAdMediation() : LocalAdMediation(LocalAdOptions::FromSettings()) {}
    explicit LocalAdMediation(LocalAdOptions options);

    void SetSdkKey(const std::string& sdkKey) override { sdkKey_ = sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void Poll() override { queue_.Deliver(); }

protected:
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
    };
    struct Banner {
        bool loaded = false;
        bool visible = false;
        bool paidThisLoad = false;
        Color background{0, 0, 0, 0};
    };

    AdInfo InfoFor(AdFormat format, const std::string& adUnitId,
                   const std::string& placement) const;
    void AnswerLoad(AdFormat format, const std::string& adUnitId);
    void LoadBanner(const std::string& adUnitId, double delaySeconds);
    void PutBannerOnScreen(const std::string& adUnitId);
    void Closed(const AdInfo& info);

    LocalAdOptions options_;
    HouseAdFill fill_;
    SdkEventQueue queue_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, Unit> units_;
    std::map<std::string, Banner> banners_;
    // Handlers given to the house-ad player hold this; they do nothing once it is gone.
    std::shared_ptr<LocalAdMediation*> self_;
};

}  // namespace platform
