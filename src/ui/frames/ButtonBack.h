#pragma once
// ButtonBack: a button that steps back from the top frame of the frame stack (HUD): the top
// frame's Back(), when that frame is interactable. Without a HUD it does nothing.
//
// The game's screens are frames of the scene's FrameManager, not of the stack: while the
// stack is empty, the step goes to the FrameManager's top frame (the last made of those
// shown, which draws over the others), whose Back presses its close button. While a
// full-screen ad is up, the step closes the ad once it may be closed, and nothing below it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/ListenerList.h"

class ButtonBack : public platform::Cloneable<ButtonBack> {
public:
    ButtonBack() = default;
    ButtonBack(const ButtonBack& other) : Cloneable(other) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // What a press does.
    static void BackTopFrame();
    // The back key for a scene: a HUD and a ButtonBackPhysic on `owner`, each unless the
    // scene has one already.
    static void AddBackKey(platform::Object* owner);

private:
    platform::Ref<platform::Button> button;
    platform::ListenerId listener = 0;
};
