#pragma once
// The house-ad view of headless runs: draws nothing, remembers what would be on screen so
// tests can look, and cannot be pressed, so ads complete by themselves.

#include "platform/sdk/IHouseAdView.h"

namespace platform {

class HeadlessHouseAdView : public IHouseAdView {
public:
    void OpenFullScreen(const HouseAdScreen& screen) override;
    void UpdateFullScreen(const HouseAdScreen& screen) override { this->screen = screen; }
    void CloseFullScreen() override { fullScreenOpen = false; }
    void ShowBanner(Color background) override;
    void HideBanner() override { bannerVisible = false; }
    bool IsInteractive() const override { return false; }

    bool fullScreenOpen = false;
    int fullScreenOpenings = 0;
    HouseAdScreen screen;
    bool bannerVisible = false;
    Color bannerBackground;
};

}  // namespace platform
