#include "ui/frames/ButtonBack.h"

#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Object.h"
#include "ui/frame_stack/HUD.h"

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
    Vesko::Engine::UI::Frame* top = hud->Peek();
    if (top && top->Interactable()) top->Back();
}
