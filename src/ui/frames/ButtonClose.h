#pragma once
// ButtonClose: the close button of a frame. A press hides the frame it sits in, then asks for
// an interstitial advertisement (placement "ButtonClose"). Outside a frame it does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class ButtonClose : public platform::Cloneable<ButtonClose> {
public:
    platform::Ref<platform::Button> btn_Close;  // the button on the same object
    platform::Ref<FrameBase> frame;             // the frame among the object's parents

    ButtonClose() = default;
    // Both are found again by the copy.
    ButtonClose(const ButtonClose& other) : Cloneable(other) {}

    void Awake() override;
    void OnClickClose();
};
