/*
 * Plays a frame's opening and closing as animator states, run by one routine at a time. Awake must
 * come first, since it finds the animator and hashes the state names.
 */
#include "ui/frame_stack/AnimatedFrame.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

void AnimatedFrame::Awake() {
    animator = GetComponent<UIStateAnimator>();
    showTriggerHash = UIStateAnimator::StringToHash(showAnimationClip);
    hideTriggerHash = UIStateAnimator::StringToHash(hideAnimationClip);
}

void AnimatedFrame::StopAnimation() {
    if (routine != 0) StopRoutine(routine);
    routine = 0;
}

void AnimatedFrame::OnShow(std::function<void()> onCompleted) {
    // Comes before StartRoutine, because an inactive object can run no routine.
    gameObject()->SetActive(true);
    StopAnimation();
    routine = StartRoutine(
        PlayStateRoutine(animator, showTriggerHash, showTriggerHash, std::move(onCompleted)));
}

void AnimatedFrame::OnHide(std::function<void()> onCompleted) {
    StopAnimation();
    // An inactive frame can run no routine: it closes at once.
    if (!gameObject()->activeInHierarchy()) {
        Frame::OnHide(std::move(onCompleted));
        return;
    }
    platform::Ref<AnimatedFrame> self(this);
    routine = StartRoutine(PlayStateRoutine(animator, hideTriggerHash, hideTriggerHash,
                                            [self, onCompleted = std::move(onCompleted)] {
                                                if (AnimatedFrame* frame = self.Get()) {
                                                    // Cleared before the callbacks run: one that shows
                                                    // the frame again starts a new routine, whose id
                                                    // must survive, and StopAnimation must not stop the
                                                    // routine now finishing.
                                                    frame->routine = 0;
                                                    frame->Frame::OnHide(onCompleted);
                                                }
                                            }));
}

}  // namespace Vesko::Engine::UI
