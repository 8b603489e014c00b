/*
 * Opens and closes a frame by switching its object active or inactive around two optional
 * animations. Show raises the frame, hands over to the virtual OnShow and then reports to the
 * manager. Hide reaches FinishHide either at once or from the hide animation's callback, so both
 * ways end with the same steps.
 */
#include "ui/frames/FrameBase.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameManager.h"

void FrameBase::Init(FrameManager* manager) {
    uiManager = manager;
}

void FrameBase::Show(std::function<void()> onCompleted) {
    // The frame shown last draws over the others, whenever each was made.
    if (uiManager) transform().SetAsLastSibling();
    gameObject()->SetActive(true);
    // The caller's callback is kept back and run below, so an override of OnShow gets null from
    // here.
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
    if (FrameManager* m = uiManager.Get(); m && m->CallbackPush.listenerCount() > 0)
        m->CallbackPush.Invoke();
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    gameObject()->SetActive(true);
    if (UIAnimation* hide = hideAnimation.Get(this)) hide->ResetState();
    UIAnimation* show = instant ? nullptr : showAnimation.Get(this);
    if (show)
        show->Play(std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    if (UIAnimation* show = showAnimation.Get(this)) show->ResetState();
    UIAnimation* hide = instant ? nullptr : hideAnimation.Get(this);
    if (!hide) {
        FinishHide(onCompleted);
        return;
    }
    // The callback holds the frame weakly: if the frame is gone when the animation ends,
    // onCompleted does not run either.
    platform::Ref<FrameBase> self(this);
    hide->Play([self, onCompleted = std::move(onCompleted)] {
        if (FrameBase* frame = self.Get()) frame->FinishHide(onCompleted);
    });
}

void FrameBase::FinishHide(const std::function<void()>& onCompleted) {
    // Goes first, so a callback that asks the manager for TopFrame no longer finds this frame.
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
    if (FrameManager* m = uiManager.Get(); m && m->CallbackHide.listenerCount() > 0)
        m->CallbackHide.Invoke();
}

void FrameBase::Back() {
    std::vector<platform::Button*> buttons;
    gameObject()->GetComponentsInChildren<platform::Button>(buttons);
    for (platform::Button* button : buttons)
        if (button->gameObject()->name == CLOSE_BUTTON_NAME) {
            button->Press();
            return;
        }
}
