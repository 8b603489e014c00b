#pragma once
// RateStar: one star of the rating prompt. A press reports its index; Active lights it with a
// small pop (scale 0 to 1 with an overshoot) or puts it out at once.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Object.h"
#include "platform/screen/Button.h"
#include "ui/common/RunningTween.h"

class RateStar : public platform::Cloneable<RateStar> {
public:
    static constexpr float POP_SECONDS = 0.2f;

    int index = 0;  // set with the scene, one per star
    platform::ChildRef<platform::Object> activeStar{"Lit"};
    platform::ChildRef<platform::Button> btn_OnSelect{""};
    std::function<void(int)> callBack;

    int Index() const { return index; }
    // Does nothing when the lit star already shows that state.
    void Active(bool on);
    void OnPress();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vesko::Engine::UI::RunningTween tween;
};
