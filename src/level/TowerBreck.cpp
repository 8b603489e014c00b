/*
 * Plays the burst animation once and destroys the object when it completes, or after TIMED_SECONDS
 * when there is no SpineBase to play it.
 */
#include "level/TowerBreck.h"

#include "platform/core/Object.h"

void TowerBreck::Start() {
    if (breakOnStart) Breack();
}

void TowerBreck::Breack() {
    SpineBase* spine = spineBase.Get(this);
    if (!spine) {
        BreackTimed();
        return;
    }
    // The completion may come after this component is gone, so the callback holds a Ref and tests
    // it.
    platform::Ref<TowerBreck> self(this);
    spine->SetAnim(0, animBreack, false, [self]() {
        if (self) platform::Object::Destroy(self->gameObject());
    });
}

void TowerBreck::BreackTimed() {
    StartRoutine(DestroyAfter(TIMED_SECONDS));
}

platform::Routine TowerBreck::DestroyAfter(float seconds) {
    co_await platform::WaitSeconds{seconds};
    platform::Object::Destroy(gameObject());
}

void TowerBreck::FitTo(platform::Vector2 size) {
    // Keeps out division by zero and mirrored scales. With figureSize.x 1.6, a tower 3.2 wide
    // gives x scale 2.
    if (figureSize.x <= 0 || figureSize.y <= 0 || size.x <= 0 || size.y <= 0) return;
    platform::Object* shown = spineBase.Get(this) ? spineBase.Get(this)->gameObject() : nullptr;
    if (!shown) return;
    shown->transform().localScale = {size.x / figureSize.x, size.y / figureSize.y, 1};
}
