#pragma once
// UIColor: moves a graphic's colour (alpha included) from `from` to `to`.

#include "platform/screen/Graphic.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIColor : public platform::Cloneable<UIColor, UITransition> {
public:
    ComponentRef<platform::Graphic> target{""};  // the graphic on the own object by default
    platform::Color from = platform::Color::White();
    platform::Color to = platform::Color::White();

    void CopyStartState() override;
    void CopyFinishState() override;

protected:
    bool HasTarget() const override { return target.Get(this) != nullptr; }
    void WriteStartState() override;
    platform::Tween StartTween() override;
};

}  // namespace Vesko::Engine::UI
