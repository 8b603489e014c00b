/*
 * Copies, writes and tweens the target transform's whole local scale vector.
 */
#include "ui/transitions/UIScale.h"

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UIScale::CopyStartState() {
    if (platform::Transform* t = target.Get(this)) from = t->localScale;
}

void UIScale::CopyFinishState() {
    if (platform::Transform* t = target.Get(this)) to = t->localScale;
}

void UIScale::WriteStartState() {
    target.Get(this)->localScale = from;
}

platform::Tween UIScale::StartTween() {
    // Starts from the current scale, so DoTransition must write `from` before this call.
    return platform::Tweens::Scale(*target.Get(this), to, duration);
}

}  // namespace Vesko::Engine::UI
