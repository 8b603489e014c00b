#pragma once
// GameAds: the game's one door to the ad mediation SDK, a scene singleton. It initialises the
// SDK once, keeps one interstitial, one rewarded video and one banner loaded (failed loads are
// retried after 2, 4, 8, 16, 32, then 64 s), shows full-screen ads on request, reports each
// outcome to its caller exactly once, and logs the analytics events of every show and every
// paid impression. Music and sounds pause while a full-screen ad is on screen.
//
// The SDK key and unit ids are settings ("ads.sdkKey", "ads.interstitialAdUnitId",
// "ads.rewardedAdUnitId", "ads.bannerAdUnitId"), read when the manager wakes unless set on it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/sdk/AdTypes.h"
#include "services/analytics/GameEvent.h"

namespace platform {
struct AdUnitEvents;
}

class GameAds : public platform::Cloneable<GameAds, Tarvo::InGame::Singleton::Singleton<GameAds>> {
public:
    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;

    // True when an interstitial was started; `onCompleted` (may be empty) runs once, when it
    // closes, fails to show, or at once when none is shown. `position` is the placement name
    // (empty for none).
    bool ShowInterstitial(std::string_view position, std::function<void()> onCompleted);
    // `callback` (may be empty) runs once, with true only when the video was watched to its
    // reward. `gEvt`, when given, gets the player's level and goes to analytics and attribution.
    void ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                      std::string_view adPosition);
    void ShowBanner(bool show);
    // Screen pixels the banner strip covers at the bottom of the screen (0 while none shows).
    float GetBannerHeight() const;

    float LastTimeShowInter() const { return lastTimeShowInter; }
    bool IsInterShowing() const { return isInterShowing; }
    float LastTimeShowrReward() const { return lastTimeShowReward; }
    bool IsRewardShowing() const { return isRewardShowing; }

    // Draws the house ads of the local network on the screen from now on (GameAds does this by
    // itself in a window). `interactive`: a player closes them; otherwise they close by
    // themselves after the same times (offscreen screenshots).
    static void DrawHouseAds(bool interactive);
    // No player is at the screen (the autoplay): ads drawn in a window close by themselves.
    static inline bool unattended = false;

    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void ReadSettings();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    void LoadInterstitial();
    void LoadRewardedAd();
    // Loads again after 2 ^ min(6, attempt) seconds of game time.
    platform::Routine RetryLoad(double delaySeconds, bool interstitial);
    static double NextRetryDelay(int& attempt);
    // Sets a unit's load and load-failed events; `retryAttempt` is that unit's counter and the
    // lines are logged as they are (the error code follows `failedLine`).
    void ListenForLoads(platform::AdUnitEvents& events, int GameAds::*retryAttempt,
                        bool interstitial, const char* loadedLine, const char* failedLine);

    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed(const platform::AdError& error);
    void FinishInterstitial();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(const platform::AdError& error);
    static void OnAdRevenuePaid(const platform::AdInfo& adInfo);

    // The player's saved level (0 when there is no data manager).
    static int PlayerLevel();

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isInterShowing = false;
    std::function<void()> interCallback;
    float lastTimeShowInter = 0;
    bool isRewardShowing = false;
    std::function<void(bool)> rewardCallBack;
    bool receiveReward = false;
    float lastTimeShowReward = 0;
    bool isBannerShowing = false;
    bool bannerCreated = false;
};
