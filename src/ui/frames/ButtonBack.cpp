/*
 * Sends a back step to the first taker in a fixed order: a showing ad, the top frame of the stack,
 * then the FrameManager's top frame. The button's click runs the same static function that other
 * callers can use.
 */
#include "ui/frames/ButtonBack.h"

#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Object.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "ui/frame_stack/HUD.h"
#include "ui/frames/ButtonBackPhysic.h"
#include "ui/frames/FrameManager.h"

using Vesko::Engine::UI::HUD;

void ButtonBack::Awake() {
    button = GetComponent<platform::Button>();
}

void ButtonBack::Start() {
    if (button) listener = button->onClick.AddListener(&ButtonBack::BackTopFrame);
}

void ButtonBack::OnDestroy() {
    if (button && listener != 0) button->onClick.RemoveListener(listener);
    listener = 0;
}

void ButtonBack::BackTopFrame() {
    HUD* hud = SceneLookup::Find<HUD>();
    if (!hud) return;
    // A full-screen ad covers the frames: the step is its close, once its "X" is there.
    if (auto& ads = platform::HouseAdPlayer::Current(); ads.IsShowing()) {
        ads.PressClose();
        return;
    }
    if (Vesko::Engine::UI::Frame* top = hud->Peek()) {
        // A top frame that is not interactable still uses up the step, so nothing beneath it
        // reacts.
        if (top->Interactable()) top->Back();
        return;
    }
    FrameManager* frames = SceneLookup::Find<FrameManager>();
    if (FrameBase* screen = frames ? frames->TopFrame() : nullptr) screen->Back();
}

void ButtonBack::AddBackKey(platform::Object* owner) {
    // The HUD is needed even for scenes that use only FrameManager screens, because BackTopFrame
    // gives up without one.
    if (!SceneLookup::Find<HUD>()) owner->AddComponent<HUD>();
    if (!SceneLookup::Find<ButtonBackPhysic>()) owner->AddComponent<ButtonBackPhysic>();
}
