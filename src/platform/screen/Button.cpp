/*
 * Turns pointer events into clicks and a matching look. The down, up, enter and exit handlers
 * update two flags and call ApplyLook, which derives the look from those flags and IsInteractable.
 * A click goes through Press, which checks that the button is enabled and usable before it invokes
 * the listeners.
 */
#include "platform/screen/Button.h"

#include "platform/core/Object.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Graphic.h"
#include "platform/screen/RectTransform.h"

namespace platform {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    const RectTransform* rt = GetComponent<RectTransform>();
    return !rt || CanvasGroup::AllowsInteraction(*rt);
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    pointerInside_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyLook();
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyLook();
}

void Button::OnEnable() {
    // Forced because shown_ starts as Normal: otherwise ApplyLook would return early and
    // normalColor would not reach the graphic.
    ApplyLook(true);
}

void Button::LateUpdate() {
    // The interactable settings here and in the groups above can change without a pointer event,
    // so the look is checked again here.
    ApplyLook();
}

void Button::OnDisable() {
    // Cleared first, so the look applied next cannot be Pressed and no old press survives until
    // the button is enabled again.
    pointerDown_ = pointerInside_ = false;
    ApplyLook(true);
}

void Button::ApplyLook(bool force) {
    Look look = !IsInteractable() ? Look::Disabled : isPressed() ? Look::Pressed : Look::Normal;
    if (look == shown_ && !force) return;
    shown_ = look;
    if (transition == ButtonTransition::ColorTint) {
        if (Graphic* g = targetGraphic.Get(this)) {
            g->SetStateTint(look == Look::Pressed    ? pressedColor
                            : look == Look::Disabled ? disabledColor
                                                     : normalColor);
        }
    } else if (transition == ButtonTransition::Scale) {
        if (RectTransform* rt = GetComponent<RectTransform>())
            rt->drawScale = look == Look::Pressed ? pressedScale : 1;
    }
}

}  // namespace platform
