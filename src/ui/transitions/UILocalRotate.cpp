/*
 * Stores a single rotation angle in the z of `from` and `to`, and tweens the target by it.
 */
#include "ui/transitions/UILocalRotate.h"

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UILocalRotate::CopyStartState() {
    // x and y are set to 0, replacing any values stored there.
    if (platform::Transform* t = target.Get(this)) from = {0, 0, t->localRotation};
}

void UILocalRotate::CopyFinishState() {
    if (platform::Transform* t = target.Get(this)) to = {0, 0, t->localRotation};
}

void UILocalRotate::WriteStartState() {
    target.Get(this)->localRotation = from.z;
}

platform::Tween UILocalRotate::StartTween() {
    return platform::Tweens::LocalRotate(*target.Get(this), to.z, duration, mode);
}

}  // namespace Vesko::Engine::UI
