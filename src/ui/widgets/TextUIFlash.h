#pragma once
// TextUIFlash: a label that blinks: its alpha goes 1 -> 0 -> 1 ... over `timeDuration` each
// way, forever, in the colour it had when created. Disabling stops the blinking for good.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"

class TextUIFlash : public platform::Cloneable<TextUIFlash> {
public:
    platform::ChildRef<platform::Text> text{""};
    float timeDuration = 0.5f;  // seconds per fade

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Color orgColor;
    Vesko::Engine::UI::RunningTween tween;
};
