#pragma once
// TweenTab: a tab shown and hidden by two animations. The object stays active when hidden:
// the hide animation alone makes the tab disappear.

#include "ui/common/ComponentRef.h"
#include "ui/tabs/Tab.h"
#include "ui/transitions/UIAnimation.h"

namespace Vesko::Engine::UI {

class TweenTab : public platform::Cloneable<TweenTab, Tab> {
public:
    ComponentRef<UIAnimation> showAnimation;  // optional
    ComponentRef<UIAnimation> hideAnimation;  // optional

    void OnShow() override;
    void OnHide() override;
};

}  // namespace Vesko::Engine::UI
