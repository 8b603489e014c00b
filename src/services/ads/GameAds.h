#pragma once
// GameAds: the game's one door to advertising, a scene singleton.
//
// Stand-in until the advertising service exists: no advertisement is ever loaded or shown.
// It keeps the contract callers rely on: ShowInterstitial runs `onCompleted` exactly once (at
// once, since nothing shows) and returns false; the banner takes no room on screen. The
// services work completes this class in place.

#include <functional>
#include <string_view>

#include "foundation/singleton/Singleton.h"

class GameAds : public platform::Cloneable<GameAds, Tarvo::InGame::Singleton::Singleton<GameAds>> {
public:
    // True when an interstitial was started; `onCompleted` (may be empty) runs once, when it
    // closes, fails to show, or at once when none is shown. `position` is the placement name.
    bool ShowInterstitial(std::string_view position, std::function<void()> onCompleted);
    // Screen pixels the banner covers at the bottom of the screen (0 while none is shown).
    float GetBannerHeight() const { return 0; }
};
