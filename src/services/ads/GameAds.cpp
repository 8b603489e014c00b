/*
 * Runs interstitials, rewarded videos and the banner through the mediation SDK. OnAwake fills the
 * ids and starts the SDK unless it is ready already; after that each ad kind gets its event
 * handlers and then its first load. A show call stores the caller's callback and sets a showing
 * flag, and the hidden or display-failed event takes the callback out, clears the flag and loads
 * the next ad. Failed full-screen loads come back through a delayed routine. Handlers stay with
 * the SDK, so those that use the manager hold a Ref and test it first.
 */
#include "services/ads/GameAds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "services/ads/AdAudioPause.h"
#include "services/ads/AdServiceLinks.h"
#include "services/ads/HouseAdCanvasView.h"

using platform::AdError;
using platform::AdInfo;
using platform::AdMediation;
using platform::Log;

namespace {

AdMediation& Sdk() {
    return AdMediation::Current();
}

// The clock behind both last-show times, so they can only be compared with other readings of
// realtimeSinceStartup.
float Now() {
    return platform::Time::realtimeSinceStartup();
}

// Levels whose interstitials follow the country's tutorial switch.
bool IsEarlyLevel(int level) {
    // Level 0 is also what PlayerLevel gives without a data manager, so that case follows the
    // switch too.
    return level == 0 || level == 1 || level == 4;
}

}  // namespace

void GameAds::OnAwake() {
    ReadSettings();
    // With the "null" backend no view is installed here. An unattended run passes false, which
    // makes the drawn ads close by themselves.
    if (platform::RenderSystem::Get().backend().name() != "null") DrawHouseAds(!unattended);

    platform::Ref<GameAds> self = this;
    // Set before InitializeSdk, so an answer given during that call is still heard.
    Sdk().sdkInitialized = [self] {
        if (self) self->OnSdkInitialized();
    };
    Sdk().SetSdkKey(SdkKey);
    // A manager made again later in the run finds the SDK ready; it answers only once.
    if (Sdk().IsInitialized())
        OnSdkInitialized();
    else
        Sdk().InitializeSdk();
}

void GameAds::OnDestroy() {
    // Only the manager that holds the slot listens to the SDK.
    if (HasInstance() && Instance() == this && platform::Engine::HasCurrent()) {
        Sdk().ClearEvents();
        // With the events cleared, an ad still open can no longer report its end here, so both
        // audio holds are given back now; otherwise nothing in this class would release them.
        AdAudioPause::Current().Release(AdAudioHolder::Interstitial);
        AdAudioPause::Current().Release(AdAudioHolder::Rewarded);
    }
    Singleton::OnDestroy();
}

void GameAds::ReadSettings() {
    auto fill = [](std::string& field, std::string_view key) {
        if (field.empty()) field = platform::Settings::Get(key);
    };
    fill(SdkKey, "ads.sdkKey");
    fill(InterstitialAdUnitId, "ads.interstitialAdUnitId");
    fill(RewardedAdUnitId, "ads.rewardedAdUnitId");
    fill(BannerAdUnitId, "ads.bannerAdUnitId");
}

void GameAds::DrawHouseAds(bool interactive) {
    platform::HouseAdPlayer::Current().UseView(std::make_unique<HouseAdCanvasView>(interactive));
}

void GameAds::OnSdkInitialized() {
    Log::Debug("[MaxSDK]MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// One more failed load: waits 2, 4, 8, 16, 32, then 64 s at most.
double GameAds::NextRetryDelay(int& attempt) {
    // The counter rises before it is used, so the first failure gives 2^1 = 2 s, not 1 s. Only the
    // exponent is capped: at attempt 9 the counter stays 9 and the wait is 2^6 = 64 s.
    ++attempt;
    return std::pow(2.0, std::min(6, attempt));
}

// ---- interstitials ----

void GameAds::InitializeInterstitialAds() {
    platform::Ref<GameAds> self = this;
    auto& events = Sdk().interstitial;
    // Handlers go in before the first load so that its result cannot arrive unheard. The true
    // makes RetryLoad pick the interstitial.
    ListenForLoads(events, &GameAds::interstitialRetryAttempt, true, "[MaxSDK]Inter Loaded",
                   "[MaxSDK]Interstitial failed to load with error code:");
    events.displayFailed = [self](const AdInfo&, const AdError& error) {
        if (self) self->OnInterstitialDisplayFailed(error);
    };
    events.hidden = [self](const AdInfo&) {
        if (self) self->OnInterstitialHidden();
    };
    events.revenuePaid = OnAdRevenuePaid;
    LoadInterstitial();
}

void GameAds::LoadInterstitial() {
    Log::Debug("[MaxSDK]Loading Inter....");
    Sdk().LoadInterstitial(InterstitialAdUnitId);
}

bool GameAds::ShowInterstitial(std::string_view position, std::function<void()> onCompleted) {
    const int level = PlayerLevel();
    // Logged before any check, so the event counts requests, including those that show nothing.
    AdServiceLinks::LogEverywhere(
        GameEvent::Create("Interstitial_show").Add("level", level).Add("placement", position));

    // The switch matters only at early levels: with it off, level 4 is refused while level 3 goes
    // on to the readiness check.
    bool allowed = !IsEarlyLevel(level) || AdServiceLinks::TurnOnAdsTutorial();
    if (allowed && isInterShowing) {
        Log::Debug("[MaxSDK] Interstitial Ad is showing");
    } else if (allowed) {
        if (Sdk().IsInterstitialReady(InterstitialAdUnitId)) {
            Log::Debug("[MaxSDK]Show Inter");
            // Callback, flag and audio hold are all in place before the SDK call. If the SDK
            // reports a failed display during that call, FinishInterstitial can undo them; set
            // afterwards, they would stay on with no event left to clear them.
            interCallback = std::move(onCompleted);
            isInterShowing = true;
            AdAudioPause::Current().Hold(AdAudioHolder::Interstitial);
            Sdk().ShowInterstitial(InterstitialAdUnitId, std::string(position));
            return true;
        }
        Log::Debug("[MaxSDK]Inter not ready");
    }
    // Reached when the level is refused, an ad is already open or none is ready. The new caller is
    // answered before false is returned, and the callback stored for an open ad is left alone.
    if (onCompleted) onCompleted();
    return false;
}

void GameAds::OnInterstitialHidden() {
    Log::Debug("[MaxSDK]Interstitial dismissed");
    FinishInterstitial();
}

void GameAds::OnInterstitialDisplayFailed(const AdError& error) {
    Log::Debug(fmt::format("[MaxSDK]Interstitial failed to display with error code: :{}",
                           platform::ToString(error.code)));
    FinishInterstitial();
}

// Closed or failed to show: the caller hears it once, and the next one starts loading.
void GameAds::FinishInterstitial() {
    // Cleared before the callback runs, so the caller already sees IsInterShowing as false.
    isInterShowing = false;
    AdAudioPause::Current().Release(AdAudioHolder::Interstitial);
    // Taken out before the call, so a second outcome event finds nothing to call.
    std::function<void()> callback = std::exchange(interCallback, nullptr);
    if (callback) callback();
    LoadInterstitial();
    // Stamped when the ad ends, not when it starts, so the time since then leaves out the ad's own
    // length. A failed display is stamped as well.
    lastTimeShowInter = Now();
}

// ---- rewarded videos ----

void GameAds::InitializeRewardedAds() {
    platform::Ref<GameAds> self = this;
    auto& events = Sdk().rewarded;
    // The same wiring as for interstitials, with the rewarded counter; false makes RetryLoad pick
    // the rewarded video.
    ListenForLoads(events, &GameAds::rewardedRetryAttempt, false, "[MaxSDK]Rewarded ad loaded",
                   "[MaxSDK]Rewarded ad failed to load with error code: ");
    events.displayFailed = [self](const AdInfo&, const AdError& error) {
        if (self) self->OnRewardedDisplayFailed(error);
    };
    events.displayed = [](const AdInfo&) { Log::Debug("[MaxSDK]Rewarded ad displayed"); };
    events.clicked = [](const AdInfo&) { Log::Debug("[MaxSDK]Rewarded ad clicked"); };
    events.hidden = [self](const AdInfo&) {
        if (self) self->OnRewardedHidden();
    };
    // The reward is only noted here. OnRewardedHidden reads the flag and tells the caller once the
    // video has closed.
    events.rewardReceived = [self](const AdInfo&, const platform::AdReward&) {
        if (!self) return;
        Log::Debug("[MaxSDK]Rewarded ad received reward");
        self->receiveReward = true;
    };
    events.revenuePaid = OnAdRevenuePaid;
    LoadRewardedAd();
}

void GameAds::LoadRewardedAd() {
    Log::Debug("[MaxSDK]Loading Reward....");
    Sdk().LoadRewardedAd(RewardedAdUnitId);
}

void GameAds::ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                           std::string_view adPosition) {
    // Sent whether or not a video can be shown, as it stands before the checks.
    if (gEvt) AdServiceLinks::LogEverywhere(gEvt->Add("level", PlayerLevel()));

    if (isRewardShowing) {
        Log::Debug("[GameAds] Reward Ad is showing");
        // A second request is refused at once and does not replace the callback of the video on
        // screen.
        if (callback) callback(false);
    } else if (Sdk().IsRewardedAdReady(RewardedAdUnitId)) {
        Log::Debug("[MaxSDK]Reward Showing");
        rewardCallBack = std::move(callback);
        // Cleared for each show, so a reward from an earlier video cannot pay for this one. As
        // with interstitials, the state is complete before the SDK is called.
        receiveReward = false;
        isRewardShowing = true;
        AdAudioPause::Current().Hold(AdAudioHolder::Rewarded);
        Sdk().ShowRewardedAd(RewardedAdUnitId, std::string(adPosition));
    } else {
        receiveReward = false;
        isRewardShowing = false;
        if (callback) callback(false);
        Log::Debug("[MaxSDK]Reward not ready");
    }
}

void GameAds::OnRewardedHidden() {
    Log::Debug("[MaxSDK]Rewarded ad dismissed");
    // The caller hears the result while IsRewardShowing is still true, as it always has; the
    // callback is taken out first so a repeated close finds nothing to call.
    std::function<void(bool)> callback = std::exchange(rewardCallBack, nullptr);
    // Read once into a local, so the quest event and the caller get the same result.
    const bool earned = receiveReward;
    AdAudioPause::Current().Release(AdAudioHolder::Rewarded);
    // Every video watched to its reward counts toward the daily "watch a video" quest.
    if (earned)
        Tarvo::Base::Events::EventDispatcher::Dispatch(
            Tarvo::Base::Events::EventKey::QuestEvent(QuestID::WATCHADS, 1, CharID::NONE));
    // As isRewardShowing is still set, a ShowRewarded made inside this callback is answered false
    // at once instead of starting another video.
    if (callback) callback(earned);
    receiveReward = false;
    isRewardShowing = false;
    LoadRewardedAd();
    lastTimeShowReward = Now();
}

void GameAds::OnRewardedDisplayFailed(const AdError& error) {
    Log::Debug(fmt::format("[MaxSDK]Rewarded ad failed to display with error code: {}",
                           platform::ToString(error.code)));
    // Here the flags are cleared before the callback, the reverse of OnRewardedHidden, so the
    // caller sees IsRewardShowing as false.
    receiveReward = false;
    isRewardShowing = false;
    AdAudioPause::Current().Release(AdAudioHolder::Rewarded);
    std::function<void(bool)> callback = std::exchange(rewardCallBack, nullptr);
    // A failed display reports no reward and sends no quest event.
    if (callback) callback(false);
    LoadRewardedAd();
    lastTimeShowReward = Now();
}

// ---- retries ----

// A load resets the unit's retry count; a failed one loads again after the next back-off.
void GameAds::ListenForLoads(platform::AdUnitEvents& events, int GameAds::*retryAttempt,
                             bool interstitial, const char* loadedLine, const char* failedLine) {
    // The member pointer lets one function serve both counters. The two log lines are kept as bare
    // pointers, so they must outlive the handlers; string literals do.
    platform::Ref<GameAds> self = this;
    events.loaded = [self, retryAttempt, loadedLine](const AdInfo&) {
        if (!self) return;
        Log::Debug(loadedLine);
        self.Get()->*retryAttempt = 0;
    };
    events.loadFailed = [self, retryAttempt, interstitial, failedLine](const std::string&,
                                                                       const AdError& error) {
        if (!self) return;
        // Raises the unit's own counter through the reference: a third failure in a row makes it 3
        // and waits 8 s.
        double delay = NextRetryDelay(self.Get()->*retryAttempt);
        Log::Debug(fmt::format("{}{}", failedLine, platform::ToString(error.code)));
        self->StartRoutine(self->RetryLoad(delay, interstitial));
    };
}

platform::Routine GameAds::RetryLoad(double delaySeconds, bool interstitial) {
    // Only this routine waits; the game runs on, and a show request made meanwhile just finds no
    // ad ready.
    co_await platform::WaitSeconds{static_cast<float>(delaySeconds)};
    if (interstitial)
        LoadInterstitial();
    else
        LoadRewardedAd();
}

// ---- banner ----

void GameAds::InitializeBannerAds() {
    auto& events = Sdk().banner;
    // The banner handlers use no state of the manager, so they need no Ref.
    events.loaded = [](const AdInfo&) { Log::Debug("[MaxSDK]Banner ad loaded"); };
    events.loadFailed = [](const std::string&, const AdError& error) {
        Log::Debug(fmt::format("[MaxSDK]Banner ad failed to load with error code: {}",
                               platform::ToString(error.code)));
    };
    events.clicked = [](const AdInfo&) { Log::Debug("[MaxSDK]Banner ad clicked"); };
    events.revenuePaid = OnAdRevenuePaid;
    Sdk().CreateBanner(BannerAdUnitId, platform::BannerPosition::BottomCenter);
    // Alpha 0 leaves the strip behind the banner clear.
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, platform::Color{0, 0, 0, 0});
    bannerCreated = true;
    // A screen that asked for the banner before the SDK was ready gets it now.
    if (isBannerShowing) Sdk().ShowBanner(BannerAdUnitId);
}

void GameAds::ShowBanner(bool show) {
    if (show == isBannerShowing) return;
    // Stored before the bannerCreated test, because InitializeBannerAds reads it later. A show
    // followed by a hide before the SDK is ready leaves it false, and no banner appears.
    isBannerShowing = show;
    if (!bannerCreated) return;  // shown once the SDK has made it
    if (show)
        Sdk().ShowBanner(BannerAdUnitId);
    else
        Sdk().HideBanner(BannerAdUnitId);
}

float GameAds::GetBannerHeight() const {
    // Asks the house ad player rather than isBannerShowing, which can be true before the banner
    // has been made.
    if (!platform::HouseAdPlayer::Current().IsBannerShowing()) return 0;
    return HouseAdCanvasView::BannerHeightPixels();
}

// ---- revenue ----

void GameAds::OnAdRevenuePaid(const AdInfo& adInfo) {
    AdServiceLinks::LogImpression(adInfo);
}

int GameAds::PlayerLevel() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->PlayerData().Level : 0;
}
