#pragma once
// Runs the local network's house ads for the engine: one full-screen ad at a time (an
// interstitial the player may close with its "X" after 2 s, a rewarded ad that pays only
// once watched for 5 s, an app-open ad like an interstitial) and the banner strip. Time is
// real time, so an ad runs on while the game's time scale is 0. What is on screen is drawn by
// the installed view (headless by default); a drawn view reports presses with Press*().

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/sdk/IHouseAdView.h"

namespace platform {

struct HouseAdShow {
    HouseAdKind kind = HouseAdKind::Interstitial;
    std::string placement;
    double closableAfterSeconds = 0;  // when the "X" appears
    double rewardAfterSeconds = -1;   // watched this long earns the reward; negative: none
    std::function<void()> rewarded, clicked, closed;
};

class HouseAdPlayer : public Service {
public:
    static constexpr double INTERSTITIAL_CLOSE_SECONDS = 2;
    static constexpr double REWARDED_WATCH_SECONDS = 5;

    explicit HouseAdPlayer(Engine& engine);
    static HouseAdPlayer& Current();

    // Starts a full-screen ad; false (and nothing changes) while another one is on screen.
    bool Play(HouseAdShow show);
    bool IsShowing() const { return showing_; }

    void ShowBanner(Color background, std::function<void()> clicked);
    void HideBanner();
    bool IsBannerShowing() const { return bannerShowing_; }

    // The player pressed the "X" (ignored until it is there), the ad itself, or the banner.
    void PressClose();
    void PressAd();
    void PressBanner();

    IHouseAdView& View() { return *view_; }
    // Installs a view (the drawn one); what is on screen moves over to it.
    template <class T>
    T& UseView(std::unique_ptr<T> view) {
        T& installed = *view;
        SwapView(std::move(view));
        return installed;
    }

private:
    void Step();
    void Close();
    // Moves the countdown of `screen_` to now (no allocation: it runs every frame).
    void UpdateScreen();
    void SwapView(std::unique_ptr<IHouseAdView> view);

    std::unique_ptr<IHouseAdView> view_;
    bool showing_ = false;
    HouseAdShow show_;
    HouseAdScreen screen_;
    double startedAt_ = 0;
    bool rewardPaid_ = false;
    bool bannerShowing_ = false;
    Color bannerBackground_;
    std::function<void()> bannerClicked_;
};

}  // namespace platform
