#pragma once
// AutoCanvasScaler: fits a portrait layout to wide screens. It sets how much its canvas
// matches the screen's height rather than its width from the screen's aspect ratio (width /
// height) through `curve`: portrait screens match the width fully (0), a 2:1 landscape screen
// the height (1). With `autoScale` it looks again every `updateRate` seconds of real time (a
// window resized or a phone turned), otherwise once each time it becomes active.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/screen/Canvas.h"
#include "platform/tween/AnimationCurve.h"

namespace Vesko::Engine::UI {

class AutoCanvasScaler : public platform::Cloneable<AutoCanvasScaler> {
public:
    bool autoScale = false;
    float updateRate = 1;  // seconds
    // Aspect ratio to match value; flat outside its keys.
    platform::AnimationCurve curve = DefaultCurve();

    AutoCanvasScaler() = default;
    // A copy finds its own canvas and measures again.
    AutoCanvasScaler(const AutoCanvasScaler& other)
        : Cloneable(other),
          autoScale(other.autoScale),
          updateRate(other.updateRate),
          curve(other.curve) {}

    // The straight line from aspect 1.33 (match 0) to aspect 2 (match 1).
    static platform::AnimationCurve DefaultCurve();

    void CalculatorScale();
    float CurrentAspect() const { return currentAspect; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine ScaleRoutine();

    platform::Ref<platform::Canvas> canvasScaler;
    float currentAspect = 0;
};

}  // namespace Vesko::Engine::UI
