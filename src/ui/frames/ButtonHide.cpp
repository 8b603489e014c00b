/*
 * Finds its button and enclosing stack frame on waking, and hides that frame on click.
 */
#include "ui/frames/ButtonHide.h"

#include "platform/core/Object.h"

void ButtonHide::Awake() {
    button = GetComponent<platform::Button>();
    frame = gameObject()->GetComponentInParent<Vesko::Engine::UI::Frame>();
}

void ButtonHide::Start() {
    if (!button) return;
    listener = button->onClick.AddListener([self = platform::Ref<ButtonHide>(this)] {
        // Frame::Hide still ignores the click unless the frame is on top.
        if (self && self->frame) self->frame->Hide(nullptr);
    });
}

void ButtonHide::OnDestroy() {
    if (button && listener != 0) button->onClick.RemoveListener(listener);
    listener = 0;
}
