/*
 * Draws a turn by scaling the piece's width, with Show running the angle from HIDDEN_ANGLE to 0
 * through SetAngle.
 */
#include "meta/home/HomeEffectRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

void HomeEffectRotation::SetAngle(float degrees) {
    // Must be read before the width is first changed; 0 means not read yet.
    if (restWidthScale == 0) restWidthScale = transform().localScale.x;
    angle = degrees;
    // Edge-on is a width of exactly 0, not a rounding error below it.
    const float facing = std::max(0.f, std::cos(degrees * std::numbers::pi_v<float> / 180));
    // At -60 degrees the factor is 0.5, so a rest scale of 1.2 becomes 0.6.
    transform().localScale.x = restWidthScale * facing;
}

void HomeEffectRotation::Hide() {
    tween.Kill();
    SetAngle(HIDDEN_ANGLE);
}

void HomeEffectRotation::Show() {
    Hide();
    platform::Ref<HomeEffectRotation> self(this);
    tween = platform::Tweens::Float(this, HIDDEN_ANGLE, 0, timeRotaiton, [self](float degrees) {
        if (self) self->SetAngle(degrees);
    });
}
