#pragma once
// The app-open ads the game runs with: house ads from the local network. A load fills after
// the same delay and at the same rate as the other house ads; a shown ad is played by
// HouseAdPlayer like an interstitial (its "X" after 2 s; headless it closes by itself then)
// and reports shown, impression and paid when it opens.

#include <memory>

#include "platform/sdk/AppOpenAds.h"
#include "platform/sdk/HouseAdFill.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/SdkEventQueue.h"

namespace platform {

class LocalAppOpenAds : public AppOpenAds {
public:
    static constexpr const char* ADAPTER_NAME = "HouseAds";
    // What one impression pays, in millionths of a US dollar.
    static constexpr int64_t IMPRESSION_MICROS = 1500;

    LocalAppOpenAds() : LocalAppOpenAds(LocalAdOptions::FromSettings()) {}
    explicit LocalAppOpenAds(LocalAdOptions options);

    void Initialize(InitializeDone done) override;
    void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadDone done) override;
    void Poll() override { queue_.Deliver(); }

private:
    void ShowAd(const std::shared_ptr<AppOpenAd>& ad);

    LocalAdOptions options_;
    HouseAdFill fill_;
    SdkEventQueue queue_;
    std::shared_ptr<LocalAppOpenAds*> self_;
};

}  // namespace platform
