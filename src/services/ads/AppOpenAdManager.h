#pragma once
// AppOpenAdManager: full-screen app-open ads through the app-open SDK, shown on the first
// successful load after start and whenever the app returns to the foreground, never over an
// interstitial or rewarded video of GameAds nor within a second after one closed. Loads try
// the three tier ids in order ("appOpen.tier1" .. "tier3" settings unless set on it); a loaded
// ad is good for four hours. A scene singleton beside GameAds.

#include <memory>
#include <string>

#include "foundation/singleton/VeskoSingleton.h"
#include "platform/sdk/AppOpenAd.h"
#include "platform/time/Clock.h"

class AppOpenAdManager
    : public platform::Cloneable<AppOpenAdManager,
                                 Vesko::Engine::Utilities::Singleton<AppOpenAdManager>> {
public:
    static constexpr double AD_VALID_HOURS = 4;

    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;

    static inline bool showFirstOpen = false;
    static inline bool ConfigOpenApp = true;
    static inline bool ConfigResumeApp = true;

    bool IsInitialized() const { return isInitialized; }
    int TierIndex() const { return tierIndex; }
    bool IsShowingAd() const { return isShowingAd; }
    // A loaded ad younger than four hours.
    bool IsAdAvailable() const;

    void LoadAOA();
    void LoadAd() { LoadAOA(); }
    bool ShowAdIfAvailable();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

private:
    void ReadSettings();
    const std::string& TierId() const;
    void OnLoaded(std::shared_ptr<platform::AppOpenAd> loaded);
    void OnLoadFailed(const std::string& message);
    void DropAd();

    bool isInitialized = false;
    std::shared_ptr<platform::AppOpenAd> ad;
    platform::DateTime loadTime;
    bool isShowingAd = false;
    int tierIndex = 1;
};
