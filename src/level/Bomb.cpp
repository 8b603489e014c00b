/*
 * Hides a bomb when it harms and destroys its object after a delay; one tween handle holds the
 * pending removal, so resetting or disabling the bomb cancels it.
 */
#include "level/Bomb.h"
#include "level/FloorBase.h"

#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float SECONDS_BEFORE_GONE = 2;
}

void Bomb::SetUpDefault() {
    if (platform::Object* shown = display.Get(this))
        shown->transform().localScale = platform::Vector3(displayScale, displayScale, 1);
    tween.Kill();
}

void Bomb::Harm() {
    if (platform::Object* shown = display.Get(this))
        shown->transform().localScale = platform::Vector3(0, 0, 1);
    SoundManager::PlaySound(audioBomb, 1);
    // A second Harm within the 2 seconds restarts the wait.
    tween.Kill();
    // The callback tests this Ref, as the bomb may be destroyed before it runs.
    platform::Ref<Bomb> self(this);
    tween = platform::Tweens::DelayedCall(
                SECONDS_BEFORE_GONE,
                [self]() {
                    if (self) platform::Object::Destroy(self->gameObject());
                },
                true)
                .SetTarget(this);
}

void Bomb::OnDisable() {
    tween.Kill();
}
