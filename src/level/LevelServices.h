#pragma once
// Level play's calls into the services and screens that live outside the level: ads, the
// tracking service, analytics, the frame stack, the floating notice and tutorials. Each is one
// function here so a service that changes is one line to follow. None of them waits: a
// missing service answers at once (an ad "not shown").

#include <functional>
#include <string_view>

#include "data/CharID.h"
#include "data/PlayerData.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/tutorials/TutorialID.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "services/analytics/CountryConfig.h"
#include "services/analytics/GameEvent.h"
#include "ui/frames/FrameManager.h"

namespace LevelServices {

// A rewarded video; `callback(true)` only when its reward was earned.
void ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                  std::string_view adPosition);
// An interstitial at `position`; `onCompleted` (may be empty) runs once either way.
void ShowInterstitial(std::string_view position, std::function<void()> onCompleted);
// Shows or hides the banner advertisement.
void ShowBanner(bool show);
// Real time of the last interstitial and rewarded video shown (very old when none was).
float LastTimeShowInter();
float LastTimeShowReward();

// A full-screen ad covers the board now (it takes the player's touches).
bool FullscreenAdShowing();

// The level record for the tracking service.
void PostLevel(int level, int duration, bool win);

void LogEvent(const GameEvent& gameEvent);
// Whether analytics is ready, and the advertisement switches of the player's country.
bool AnalyticsInitialized();
CountryConfig CountryConfigNow();

// The live player record, or null without a data manager.
PlayerData* Player();
// Saves the player's progress without holding the frame (a level's end, a payment landed).
void SaveProgress();

// Pushes the frame of type F when the scene has a template for it; nothing otherwise.
template <class F>
F* PushFrame() {
    FrameManager* frames = SceneLookup::Find<FrameManager>();
    return frames ? frames->Push<F>() : nullptr;
}

void Notify(std::string_view text);
void ShowTutorial(TutorialID id);
void ClearTutorial();

}  // namespace LevelServices
