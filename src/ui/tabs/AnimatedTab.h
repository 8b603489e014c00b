#pragma once
// AnimatedTab: a tab shown and hidden by a UIStateAnimator on its own object. Showing
// activates the object and triggers the show state; hiding triggers the hide state and
// deactivates the object once the animator has settled there.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/animator/UIStateAnimator.h"
#include "ui/tabs/Tab.h"

namespace Vesko::Engine::UI {

class AnimatedTab : public platform::Cloneable<AnimatedTab, Tab> {
public:
    std::string showAnimationClip = "Show";
    std::string hideAnimationClip = "Hide";

    AnimatedTab() = default;
    AnimatedTab(const AnimatedTab& other)
        : Cloneable(other),
          showAnimationClip(other.showAnimationClip),
          hideAnimationClip(other.hideAnimationClip) {}

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

private:
    void StopAnimation();

    int showTriggerHash = 0;
    int hideTriggerHash = 0;
    platform::Ref<UIStateAnimator> animator;
    platform::RoutineId routine = 0;
    bool initialized_ = false;
};

}  // namespace Vesko::Engine::UI
