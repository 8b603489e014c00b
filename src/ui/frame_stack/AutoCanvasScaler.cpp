/*
 * Reads the main camera's aspect ratio and writes the matching curve value to the canvas. Awake
 * finds the canvas, OnEnable measures once or starts the loop, and OnDisable ends it, so enabling
 * again does not leave two loops running.
 */
#include "ui/frame_stack/AutoCanvasScaler.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace Vesko::Engine::UI {

// Both tangents equal the line's slope, about 1.49, so it stays straight: aspect 1.665 gives
// (1.665 - 1.33) / 0.67 = 0.5.
platform::AnimationCurve AutoCanvasScaler::DefaultCurve() {
    constexpr float lowAspect = 1.33f;
    constexpr float highAspect = 2.f;
    constexpr float slope = 1.f / (highAspect - lowAspect);
    return platform::AnimationCurve{{lowAspect, 0, slope, slope}, {highAspect, 1, slope, slope}};
}

void AutoCanvasScaler::Awake() {
    canvasScaler = GetComponent<platform::Canvas>();
    if (platform::Canvas* c = canvasScaler.Get())
        c->screenMatchMode = platform::ScreenMatchMode::MatchWidthOrHeight;
}

void AutoCanvasScaler::OnEnable() {
    if (autoScale)
        StartRoutine(ScaleRoutine());
    else
        CalculatorScale();
}

void AutoCanvasScaler::OnDisable() {
    StopAllRoutines();
}

platform::Routine AutoCanvasScaler::ScaleRoutine() {
    while (true) {
        CalculatorScale();
        if (updateRate > 0)
            co_await platform::WaitRealSeconds{updateRate};
        else
            co_await platform::NextFrame{};
    }
}

void AutoCanvasScaler::CalculatorScale() {
    platform::Camera* camera = platform::Camera::main();
    platform::Canvas* scaler = canvasScaler.Get();
    if (!camera || !scaler) return;
    float aspect = camera->aspect();
    // currentAspect starts at 0, so the first measurement applies; a changed curve waits for a new
    // aspect.
    if (aspect == currentAspect) return;
    currentAspect = aspect;
    scaler->matchWidthOrHeight = curve.Evaluate(aspect);
}

}  // namespace Vesko::Engine::UI
