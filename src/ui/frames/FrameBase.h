#pragma once
// FrameBase: a screen or popup of the game (a "frame"), created on demand by its scene's
// FrameManager and kept for reuse. Shown means its object is active, hidden inactive. Frames
// open and close with optional animations; each resets the other before it plays, so a show
// cancels a running hide and the other way round.
//
// The game's frames derive from it and override Init, OnShow (to refresh their content,
// calling the base) and Hide.
//
// The device back key steps back from the top frame (Back): by default it presses the
// frame's close button, the shown button named "Close" among its children, so the key does
// what that button does (sound, interstitial and all). A frame without one (the home screen,
// the level HUD, the result screens) stays; a frame may override Back.

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/reduced/UIAnimation.h"

class FrameManager;

class FrameBase : public platform::Cloneable<FrameBase> {
public:
    Vesko::Engine::UI::ComponentRef<UIAnimation> showAnimation;  // optional
    Vesko::Engine::UI::ComponentRef<UIAnimation> hideAnimation;  // optional
    platform::Ref<FrameManager> uiManager;                       // set by Init

    virtual void Init(FrameManager* manager);
    // Activates the frame over its manager's other frames and plays its open animation;
    // `onCompleted` runs at once (not when the animation ends), then the manager's
    // CallbackPush.
    void Show(std::function<void()> onCompleted);
    // Activates, resets the hide animation, and plays the show animation unless `instant`;
    // `onCompleted` runs when it ends (at once without one).
    virtual void OnShow(std::function<void()> onCompleted, bool instant);
    // Resets the show animation and plays the hide animation unless `instant`; then
    // deactivates, runs `onCompleted` and the manager's CallbackHide.
    virtual void Hide(std::function<void()> onCompleted = nullptr, bool instant = false);
    // What the back key does when this frame is on top.
    virtual void Back();

    static constexpr std::string_view CLOSE_BUTTON_NAME = "Close";

private:
    void FinishHide(const std::function<void()>& onCompleted);
};
