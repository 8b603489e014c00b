/*
 * Loads one app open ad at a time, tries to show it at first launch or on return to the game, and
 * asks for another when it closes or fails to show. Awake starts the ad library, whose callback
 * permits loading; a failed load moves down through three ad unit tiers. Showing holds the game
 * audio until the ad's close or failure event releases it. The library callbacks carry a Ref to
 * the manager and stop if it is gone.
 */
#include "services/ads/AppOpenAdManager.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AppOpenAds.h"
#include "platform/sdk/Settings.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"
#include "services/ads/AdAudioPause.h"
#include "services/ads/GameAds.h"

using platform::AppOpenAd;
using platform::Log;

namespace {

GameAds* Ads() {
    return SceneLookup::Find<GameAds>();
}

// An interstitial or rewarded video of GameAds is on screen.
bool FullScreenAdShowing() {
    GameAds* ads = Ads();
    return ads && (ads->IsInterShowing() || ads->IsRewardShowing());
}

}  // namespace

void AppOpenAdManager::Awake() {
    Singleton::Awake();
    if (IsDestroying()) return;  // a second manager gives way to the first
    ReadSettings();
    if (isInitialized) return;
    platform::Ref<AppOpenAdManager> self = this;
    platform::AppOpenAds::Current().Initialize([self](const platform::AdapterStatusMap& status) {
        if (!self) return;
        Log::Debug("[AppOpenAd] MobileAds Initialized");
        for (const auto& [name, adapter] : status) {
            if (adapter.ready)
                Log::Debug(fmt::format("[AppOpenAd] MobileAds {} adapter initialized", name));
            else
                Log::Warning(fmt::format("[AppOpenAd] MobileAds {} adapter no initialize", name));
        }
        // Must be set before the call below, because LoadAOA returns at once while it is false.
        self->isInitialized = true;
        self->LoadAOA();
    });
}

void AppOpenAdManager::OnDestroy() {
    if (ad) ad->Destroy();
    // The closed handler does nothing once the manager is gone, so an ad still on screen would
    // otherwise leave the audio held. The engine check comes first because the audio service is
    // reached through the running engine.
    if (isShowingAd && platform::Engine::HasCurrent())
        AdAudioPause::Current().Release(AdAudioHolder::AppOpen);
    Singleton::OnDestroy();
}

void AppOpenAdManager::ReadSettings() {
    auto fill = [](std::string& field, std::string_view key) {
        // Only empty ids are filled, so an id already set on the component wins over the settings.
        if (field.empty()) field = platform::Settings::Get(key);
    };
    fill(ID_TIER_1, "appOpen.tier1");
    fill(ID_TIER_2, "appOpen.tier2");
    fill(ID_TIER_3, "appOpen.tier3");
}

const std::string& AppOpenAdManager::TierId() const {
    if (tierIndex == 2) return ID_TIER_2;
    if (tierIndex == 3) return ID_TIER_3;
    return ID_TIER_1;
}

void AppOpenAdManager::LoadAOA() {
    if (!isInitialized) return;
    Log::Debug(fmt::format("Start request Open App Ads Tier {}", tierIndex));
    platform::Ref<AppOpenAdManager> self = this;
    platform::AppOpenAds::Current().Load(
        TierId(), platform::ScreenOrientation::Portrait,
        [self](std::shared_ptr<AppOpenAd> loaded, const std::string& error) {
            if (!self) {
                // An ad that arrives after the manager is gone has no owner left, so it is
                // destroyed here.
                if (loaded) loaded->Destroy();
                return;
            }
            if (loaded)
                self->OnLoaded(std::move(loaded));
            else
                self->OnLoadFailed(error);
        });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<AppOpenAd> loaded) {
    // The replaced ad is destroyed unless it is the very one just delivered or is still on screen.
    if (ad && ad != loaded && !isShowingAd) ad->Destroy();
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = platform::Clock::Now();
    // The launch show gets a single attempt: the flag is set even if ShowAdIfAvailable refuses, so
    // later loads just wait for a resume.
    if (!showFirstOpen && ConfigOpenApp) {
        ShowAdIfAvailable();
        showFirstOpen = true;
    }
}

void AppOpenAdManager::OnLoadFailed(const std::string& message) {
    Log::Debug(fmt::format("Failed to load the ad. (reason: {}), tier {}", message, tierIndex));
    tierIndex++;
    // Failures at tiers 1 and 2 request the next tier; a failure at 3 makes the index 4, which
    // ends the chain.
    if (tierIndex < 4)
        LoadAOA();
    else
        tierIndex = 1;  // waits for the next trigger: an ad closing or failing to show
}

bool AppOpenAdManager::IsAdAvailable() const {
    return ad && platform::Clock::Now().SecondsSince(loadTime) < AD_VALID_HOURS * 3600;
}

bool AppOpenAdManager::ShowAdIfAvailable() {
    if (FullScreenAdShowing() || !isInitialized || !IsAdAvailable() || isShowingAd) return false;
    platform::Ref<AppOpenAdManager> self = this;
    ad->closed = [self] {
        if (!self) return;
        Log::Debug("[AppOpenAd] Closed app open ad");
        self->DropAd();
        self->isShowingAd = false;
        AdAudioPause::Current().Release(AdAudioHolder::AppOpen);
        self->LoadAd();
    };
    ad->failedToShow = [self](const std::string& message) {
        if (!self) return;
        Log::Debug(fmt::format("[AppOpenAd] Failed to present the ad (reason: {})", message));
        self->DropAd();
        AdAudioPause::Current().Release(AdAudioHolder::AppOpen);
        self->LoadAd();
    };
    ad->shown = [self] {
        if (!self) return;
        Log::Debug("[AppOpenAd] Displayed app open ad");
        self->isShowingAd = true;
    };
    ad->impression = [] { Log::Debug("[AppOpenAd] Recorded ad impression"); };
    ad->paid = [](const platform::AdValue& value) {
        Log::Debug(fmt::format("[AppOpenAd] Received paid event. (currency: {}, value: {}",
                               value.currencyCode, value.valueMicros));
    };
    // Held before Show so that a failure event raised during the call finds a hold to release.
    AdAudioPause::Current().Hold(AdAudioHolder::AppOpen);
    ad->Show();
    // True means the show was requested; isShowingAd follows only with the shown event.
    return true;
}

void AppOpenAdManager::DropAd() {
    // Destroyed, so a repeated event of the same ad is not heard again.
    if (ad) ad->Destroy();
    ad.reset();
}

void AppOpenAdManager::OnApplicationPause(bool pause) {
    const float now = platform::Time::realtimeSinceStartup();
    GameAds* ads = Ads();
    const float lastInter = ads ? ads->LastTimeShowInter() : 0;
    const float lastReward = ads ? ads->LastTimeShowrReward() : 0;
    // Closeness is checked in real seconds: at 20.4 with an interstitial time of 19.8, the gap is
    // 0.6 and nothing is shown.
    if (now - lastInter < 1) {
        Log::Debug("[AppOpenAd] Too Close Inter");
        return;
    }
    if (now - lastReward < 1) {
        Log::Debug("[AppOpenAd] Too Close Reward");
        return;
    }
    if (!pause && !FullScreenAdShowing() && ConfigResumeApp) {
        // The interstitial is the fallback when no app open ad could be requested, for example
        // because it has expired.
        if (!ShowAdIfAvailable() && ads) ads->ShowInterstitial("Pause Game", nullptr);
    }
}
