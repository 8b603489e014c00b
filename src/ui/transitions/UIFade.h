#pragma once
// UIFade: fades a canvas group (the alpha of a whole subtree) from `from` to `to`.

#include "platform/screen/CanvasGroup.h"
#include "ui/common/ComponentRef.h"
#include "ui/transitions/UITransition.h"

namespace Vesko::Engine::UI {

class UIFade : public platform::Cloneable<UIFade, UITransition> {
public:
    ComponentRef<platform::CanvasGroup> target{""};  // the group on the own object by default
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
