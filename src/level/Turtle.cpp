/*
 * Idles in a loop until harmed, then strikes once and destroys itself from the animation's
 * callback.
 */
#include "level/Turtle.h"
#include "level/FloorBase.h"

#include "platform/core/Object.h"

void Turtle::SetUpDefault() {
    if (Spine()) SetAnim(0, animIdle, true);
}

void Turtle::Harm() {
    // The callback runs later, when the turtle may already be gone.
    platform::Ref<Turtle> self(this);
    SetAnim(0, nameAnimATK, false, [self]() {
        if (self) platform::Object::Destroy(self->gameObject());
    });
}
