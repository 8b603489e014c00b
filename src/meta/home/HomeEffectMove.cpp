/*
 * Slides a piece in a straight line at constant speed from a hidden position, computed from its
 * recorded rest, to that rest.
 */
#include "meta/home/HomeEffectMove.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

using platform::Vector2;

void HomeEffectMove::RecordRest() {
    if (platform::RectTransform* rt = Rect()) orgAnchoPos = rt->anchoredPosition();
}

Vector2 HomeEffectMove::HiddenPosition() const {
    // A rest of (100, -150) with both flips gives (-100, 300); with neither, the piece hides where
    // it rests.
    return {orgAnchoPos.x * (flipX ? -1.f : 1.f), orgAnchoPos.y * (flipY ? FLIP_Y_FACTOR : 1.f)};
}

void HomeEffectMove::Hide() {
    tween.Kill();
    if (platform::RectTransform* rt = Rect()) rt->SetAnchoredPosition(HiddenPosition());
}

void HomeEffectMove::Show() {
    Hide();
    platform::RectTransform* rt = Rect();
    if (!rt) return;
    // For a rest of (150, 0) with flipX, 300 units at speed 800 take 0.375 seconds.
    const float seconds = speed > 0 ? (orgAnchoPos - HiddenPosition()).Magnitude() / speed : 0;
    platform::Ref<platform::RectTransform> target(rt);
    tween = platform::Tweens::To<Vector2>(
                this, [target] { return target ? target->anchoredPosition() : Vector2{}; },
                [target](Vector2 v) {
                    if (target) target->SetAnchoredPosition(v);
                },
                orgAnchoPos, seconds)
                .SetEase(platform::Ease::Linear);
}
