#pragma once
// UIAlpha: fades a graphic's alpha from `from` to `to`; red, green and blue stay as they are.

#include "platform/screen/Graphic.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIAlpha : public platform::Cloneable<UIAlpha, UITransition> {
public:
    ComponentRef<platform::Graphic> target{""};  // the graphic on the own object by default
    float from = 0;
    float to = 1;

    void CopyStartState() override;
    void CopyFinishState() override;

protected:
    bool HasTarget() const override { return target.Get(this) != nullptr; }
    void WriteStartState() override;
    platform::Tween StartTween() override;
};

}  // namespace Vesko::Engine::UI
