#pragma once
// UIAnchorPosition: moves a screen element's anchored position from `from` to `to`, in canvas
// units; with `snapping` every step lands on whole units.

#include "platform/screen/RectTransform.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIAnchorPosition : public platform::Cloneable<UIAnchorPosition, UITransition> {
public:
    // The own object's rectangle by default (none when the object is not a screen element).
    ComponentRef<platform::RectTransform> target{""};
    platform::Vector2 from;
    platform::Vector2 to;
    bool snapping = false;

    void CopyStartState() override;
    void CopyFinishState() override;

protected:
    bool HasTarget() const override { return target.Get(this) != nullptr; }
    void WriteStartState() override;
    platform::Tween StartTween() override;
};

}  // namespace Vesko::Engine::UI
