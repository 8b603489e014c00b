/*
 * Forwards level play's requests to services looked up at the moment of the call, so no service
 * pointer is kept here between calls. When the lookup finds nothing, commands do nothing, queries
 * give a neutral value, and the two full-screen ad calls run the caller's callback themselves so
 * its flow goes on. Event logging goes through a static function, and the full-screen check asks
 * the engine rather than the scene.
 */
#include "level/LevelServices.h"

#include "data/DataManager.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/system/Log.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameFirebase.h"
#include "services/tracking/NetworkTarvo.h"
#include "ui/widgets/TextNotify.h"

namespace LevelServices {

namespace {
// So far in the past that "now minus last shown" comes to about a billion seconds, longer than a
// real waiting time between ads.
constexpr float NEVER_SHOWN = -1e9f;
}

void ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                  std::string_view adPosition) {
    if (GameAds* ads = SceneLookup::Find<GameAds>()) {
        ads->ShowRewarded(std::move(callback), std::move(gEvt), adPosition);
        return;
    }
    // Reached only without an ad service; the return above keeps the moved-from callback from
    // being used again. An empty std::function would throw if called, hence the test.
    if (callback) callback(false);
}

void ShowInterstitial(std::string_view position, std::function<void()> onCompleted) {
    if (GameAds* ads = SceneLookup::Find<GameAds>()) {
        ads->ShowInterstitial(position, std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void ShowBanner(bool show) {
    if (GameAds* ads = SceneLookup::Find<GameAds>()) ads->ShowBanner(show);
}

float LastTimeShowInter() {
    GameAds* ads = SceneLookup::Find<GameAds>();
    return ads ? ads->LastTimeShowInter() : NEVER_SHOWN;
}

float LastTimeShowReward() {
    GameAds* ads = SceneLookup::Find<GameAds>();
    return ads ? ads->LastTimeShowrReward() : NEVER_SHOWN;
}

void PostLevel(int level, int duration, bool win) {
    if (NetworkTarvo* tracking = SceneLookup::Find<NetworkTarvo>())
        tracking->PostLevel(level, static_cast<float>(duration), win);
}

void LogEvent(const GameEvent& gameEvent) {
    GameFirebase::LogEvent(gameEvent);
}

bool AnalyticsInitialized() {
    GameFirebase* firebase = SceneLookup::Find<GameFirebase>();
    return firebase && firebase->IsInitialized();
}

CountryConfig CountryConfigNow() {
    GameFirebase* firebase = SceneLookup::Find<GameFirebase>();
    return firebase ? firebase->CountryConfig() : CountryConfig();
}

PlayerData* Player() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? &data->PlayerData() : nullptr;
}

void SaveProgress() {
    if (DataManager* data = SceneLookup::Find<DataManager>()) data->SaveDataInBackground();
}

bool FullscreenAdShowing() {
    // The order matters: without an engine, && stops before Current() is asked and the answer is
    // false.
    return platform::Engine::HasCurrent() &&
           platform::Engine::Current().GetService<platform::HouseAdPlayer>().IsShowing();
}

void Notify(std::string_view text) {
    if (TextNotify* notify = SceneLookup::Find<TextNotify>()) notify->Show(text);
}

void ShowTutorial(TutorialID id) {
    if (TutorialManager* tutorials = TutorialManager::Find()) tutorials->ShowTutorial(id, nullptr);
}

void ClearTutorial() {
    if (TutorialManager* tutorials = SceneLookup::Find<TutorialManager>()) tutorials->Clear();
}

}  // namespace LevelServices
