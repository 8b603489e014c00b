#pragma once
// ButtonBack: a button that steps back from the top frame of the frame stack (HUD): the top
// frame's Back(), when that frame is interactable. Without a HUD it does nothing.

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

private:
    platform::Ref<platform::Button> button;
    platform::ListenerId listener = 0;
};
