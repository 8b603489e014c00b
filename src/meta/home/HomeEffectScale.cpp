#include "meta/home/HomeEffectScale.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

void HomeEffectScale::Hide() {
    // A grow still running would bring a hidden piece back.
    tween.Kill();
    transform().localScale = platform::Vector3{0, 0, 0};
}

void HomeEffectScale::Show() {
    Hide();
    tween = platform::Tweens::Scale(transform(), 1, SHOW_SECONDS);
}
