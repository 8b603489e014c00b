#include "ui/tabs/AnimatedTab.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

void AnimatedTab::Initialize() {
    animator = GetComponent<UIStateAnimator>();
    showTriggerHash = UIStateAnimator::StringToHash(showAnimationClip);
    hideTriggerHash = UIStateAnimator::StringToHash(hideAnimationClip);
    initialized_ = true;
}

void AnimatedTab::StopAnimation() {
    if (routine != 0) StopRoutine(routine);
    routine = 0;
}

void AnimatedTab::OnShow() {
    if (!initialized_) Initialize();  // a tab used without a controller
    Tab::OnShow();
    StopAnimation();
    routine = StartRoutine(PlayStateRoutine(animator, showTriggerHash, showTriggerHash, nullptr));
}

void AnimatedTab::OnHide() {
    if (!initialized_) Initialize();
    StopAnimation();
    // A hidden tab has nothing to animate (and cannot run a routine): it just stays hidden.
    if (!gameObject()->activeInHierarchy()) {
        Tab::OnHide();
        return;
    }
    platform::Ref<AnimatedTab> self(this);
    routine = StartRoutine(PlayStateRoutine(animator, hideTriggerHash, hideTriggerHash, [self] {
        if (AnimatedTab* tab = self.Get()) {
            tab->routine = 0;
            tab->Tab::OnHide();
        }
    }));
}

}  // namespace Vesko::Engine::UI
