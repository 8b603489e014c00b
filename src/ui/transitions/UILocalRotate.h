#pragma once
// UILocalRotate: turns a transform's local rotation from `from` to `to`. The values are Euler
// angles in degrees; the game is 2D, so only z (the turn about the screen's normal) is used.
// `mode` says how the tween reaches the angle (the shortest way by default).

#include "platform/core/Transform.h"
#include "platform/tween/TweenTypes.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UILocalRotate : public platform::Cloneable<UILocalRotate, UITransition> {
public:
    ComponentRef<platform::Transform> target{""};  // the own transform by default
    platform::Vector3 from;
    platform::Vector3 to;
    platform::RotateMode mode = platform::RotateMode::Fast;

    void CopyStartState() override;
    void CopyFinishState() override;

protected:
    bool HasTarget() const override { return target.Get(this) != nullptr; }
    void WriteStartState() override;
    platform::Tween StartTween() override;
};

}  // namespace Vesko::Engine::UI
