#pragma once
// How a house ad looks: the local ad network decides what is on screen and when; a view draws
// it. The headless view only remembers it; a drawn one paints the full-screen ad on the top
// layer and the banner strip at the bottom, and passes the player's presses to HouseAdPlayer.

#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class HouseAdKind { Interstitial, Rewarded, AppOpen };

// The full-screen ad as it stands this frame.
struct HouseAdScreen {
    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string placement;
    double secondsLeft = 0;     // until the "X" appears, or for a rewarded ad until the reward
    bool closable = false;      // the "X" is there
    bool rewardEarned = false;  // a rewarded ad has been watched long enough
};

class IHouseAdView {
public:
    virtual ~IHouseAdView() = default;
    virtual void OpenFullScreen(const HouseAdScreen& screen) = 0;
    // Every frame while the ad is open, with the countdown moved on.
    virtual void UpdateFullScreen(const HouseAdScreen& screen) = 0;
    virtual void CloseFullScreen() = 0;
    virtual void ShowBanner(Color background) = 0;
    virtual void HideBanner() = 0;
    // False when nobody can press the ad (headless): each ad then closes by itself at the
    // moment a player could first have closed it with its reward.
    virtual bool IsInteractive() const = 0;
};

}  // namespace platform
