#pragma once
// UIScale: moves a transform's local scale from `from` to `to`.

#include "platform/core/Transform.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIScale : public platform::Cloneable<UIScale, UITransition> {
public:
    ComponentRef<platform::Transform> target{""};  // the own transform by default
    platform::Vector3 from = platform::Vector3::One();
    platform::Vector3 to = platform::Vector3::One();

    void CopyStartState() override;
    void CopyFinishState() override;

protected:
    bool HasTarget() const override { return target.Get(this) != nullptr; }
    void WriteStartState() override;
    platform::Tween StartTween() override;
};

}  // namespace Vesko::Engine::UI
