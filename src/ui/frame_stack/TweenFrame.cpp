/*
 * Plays the show or hide animation around the base frame's activation and closing steps. The
 * object is activated before the show plays, and stays active until the hide has finished.
 */
#include "ui/frame_stack/TweenFrame.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

void TweenFrame::OnShow(std::function<void()> onCompleted) {
    gameObject()->SetActive(true);
    if (UIAnimation* hide = hideAnimation.Get(this)) hide->ResetState();
    if (UIAnimation* show = showAnimation.Get(this))
        show->Play(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

void TweenFrame::OnHide(std::function<void()> onCompleted) {
    if (UIAnimation* show = showAnimation.Get(this)) show->ResetState();
    UIAnimation* hide = hideAnimation.Get(this);
    if (!hide) {
        Frame::OnHide(std::move(onCompleted));
        return;
    }
    platform::Ref<TweenFrame> self(this);
    hide->Play([self, onCompleted = std::move(onCompleted)] {
        // The frame may be gone by the time the animation ends, hence the check. The qualified
        // call reaches the base directly; a virtual one would start the hide animation again.
        if (TweenFrame* frame = self.Get()) frame->Frame::OnHide(onCompleted);
    });
}

}  // namespace Vesko::Engine::UI
