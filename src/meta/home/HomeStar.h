#pragma once
// HomeStar: a twinkle on the home screen. From its first frame on, forever: it waits
// `timeDelayStart`, pops up to `targetVector` with an overshoot, shrinks away in half that
// time, rests `timeDelay` and twinkles again (the start wait comes only once). All waits are
// on the real-time clock. The loop is one tween made once, so a twinkle costs no allocation.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/screen/RectTransform.h"
#include "ui/common/RunningTween.h"

class HomeStar : public platform::Cloneable<HomeStar> {
public:
    float timeDelayStart = 0;
    platform::Vector3 targetVector = platform::Vector3::One();  // the scale at full size
    float timeDuration = 0.6f;
    float timeDelay = 1.5f;
    platform::ChildRef<platform::RectTransform> disPlay{""};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Twinkle();

    bool started = false;
    Vesko::Engine::UI::RunningTween tween;
};
