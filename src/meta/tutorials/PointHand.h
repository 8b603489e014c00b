#pragma once
// PointHand: the tutorial's pointing hand. It taps at a start point, slides to an end point
// while an arrow grows behind it, taps there, and starts over, on real time so a paused game
// still shows it. Both points are world points; it stands on the tutorial canvas, which draws
// in front of the level camera, so world points are its own.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/common/RunningTween.h"

class SpineUIBase;
namespace platform {
class Image;
class Object;
class RectTransform;
}  // namespace platform

class PointHand : public platform::Cloneable<PointHand> {
public:
    static constexpr float TAP_SECONDS = 0.5f;    // wait after each tap
    static constexpr float SLIDE_SECONDS = 1.0f;  // start to end, and the arrow's growth

    platform::ChildRef<platform::RectTransform> hand{"Hand"};
    platform::ChildRef<SpineUIBase> spineHand{"Hand/Figure"};
    platform::ChildRef<platform::Image> arrow{"Arrow"};
    platform::Vector3 start, end;

    // Builds the hand and its arrow, hidden, under `parent`.
    static platform::Object* Build(platform::Object* parent);

    void Show(platform::Vector3 from, platform::Vector3 to);
    void Stop();
    bool Showing() const;

    // The arrow's turn in degrees for the way from `from` to `to`, counter-clockwise from the
    // x axis (-180..180; 0 when they are the same point).
    static float ArrowAngle(platform::Vector3 from, platform::Vector3 to);

    void OnDestroy() override;

private:
    void SetUpArrow();
    void Loop();
    void Slide();
    void Arrive();
    void SetFill(float amount);

    Vesko::Engine::UI::RunningTween tweenHand, tweenArrow;
};
