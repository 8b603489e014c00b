#pragma once
// AnimatedFrame: a frame opened and closed by a UIStateAnimator on its own object, through
// its "Show" and "Hide" states. A show or hide ends when the animator has settled in the
// state: the state's clip has played to its end, and one more frame has ended after that
// was seen. Without an animator, or a state of that name, it ends at once.

#include <string>

#include "platform/core/Ref.h"
#include "ui/animator/UIStateAnimator.h"
#include "ui/frame_stack/Frame.h"

namespace Vesko::Engine::UI {

class AnimatedFrame : public platform::Cloneable<AnimatedFrame, Frame> {
public:
    std::string showAnimationClip = "Show";
    std::string hideAnimationClip = "Hide";

    AnimatedFrame() = default;
    AnimatedFrame(const AnimatedFrame& other)
        : Cloneable(other),
          showAnimationClip(other.showAnimationClip),
          hideAnimationClip(other.hideAnimationClip) {}

    void Awake() override;

protected:
    void OnShow(std::function<void()> onCompleted) override;
    void OnHide(std::function<void()> onCompleted) override;

private:
    void StopAnimation();

    int showTriggerHash = 0;
    int hideTriggerHash = 0;
    platform::Ref<UIStateAnimator> animator;
    platform::RoutineId routine = 0;
};

}  // namespace Vesko::Engine::UI
