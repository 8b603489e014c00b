#pragma once
// ButtonHide: a button that hides the frame-stack frame (Vesko::Engine::UI::Frame) it sits
// in. Outside such a frame it does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/ListenerList.h"
#include "ui/frame_stack/Frame.h"

class ButtonHide : public platform::Cloneable<ButtonHide> {
public:
    ButtonHide() = default;
    ButtonHide(const ButtonHide& other) : Cloneable(other) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> button;
    platform::Ref<Vesko::Engine::UI::Frame> frame;
    platform::ListenerId listener = 0;
};
