#pragma once
// The drawn house ad of the local ad network, on the screen components: a canvas on the top
// sorting layer, above every screen of the game. The full-screen ad is a dark panel with a
// title, a picture (pressing it is a click on the ad), a countdown, the close "X" once it may
// be closed and, for a rewarded ad, a progress bar to the reward. The banner is a strip along
// the bottom edge. Presses go back to HouseAdPlayer.
//
// The objects are made on first use in the persistent scene (they survive scene loads) and the
// texts change only when the shown second changes, so an open ad allocates nothing per frame.

#include "platform/core/Ref.h"
#include "platform/sdk/IHouseAdView.h"

namespace platform {
class Button;
class Canvas;
class Image;
class Object;
class Text;
}  // namespace platform

class HouseAdCanvasView : public platform::IHouseAdView {
public:
    static constexpr float BANNER_HEIGHT_UNITS = 150;  // of the 1080 x 1920 reference
    static constexpr int SORTING_ORDER = 1000;

    // `interactive`: a player is there to close the ad (a window). Otherwise (offscreen
    // pictures) each ad closes by itself when a player first could have.
    explicit HouseAdCanvasView(bool interactive) : interactive_(interactive) {}
    ~HouseAdCanvasView() override;

    void OpenFullScreen(const platform::HouseAdScreen& screen) override;
    void UpdateFullScreen(const platform::HouseAdScreen& screen) override;
    void CloseFullScreen() override;
    void ShowBanner(platform::Color background) override;
    void HideBanner() override;
    bool IsInteractive() const override { return interactive_; }

    // The banner strip's height in screen pixels at the current screen size.
    static float BannerHeightPixels();

    // The parts, for tests (empty until first shown).
    platform::Object* FullScreenPanel() const { return fullScreen_.Get(); }
    platform::Object* CloseButton() const { return close_.Get(); }
    platform::Object* BannerStrip() const { return banner_.Get(); }
    platform::Text* CountdownLabel() const { return countdown_.Get(); }

private:
    void Build();
    void BuildFullScreen(platform::Object* root);
    void BuildBanner(platform::Object* root);
    void Refresh(const platform::HouseAdScreen& screen, bool force);

    bool interactive_;
    platform::Ref<platform::Object> root_;
    platform::Ref<platform::Object> fullScreen_, close_, progress_, banner_;
    platform::Ref<platform::Text> title_, countdown_;
    platform::Ref<platform::Image> progressFill_, bannerBackground_;
    // What the labels show now, so they change only when this does.
    int shownSeconds_ = -1;
    int shownState_ = -1;
};
