/*
 * Copies, writes and tweens the alpha of the target canvas group; copying without a target keeps
 * the stored value.
 */
#include "ui/transitions/UIFade.h"

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UIFade::CopyStartState() {
    if (platform::CanvasGroup* g = target.Get(this)) from = g->alpha;
}

void UIFade::CopyFinishState() {
    if (platform::CanvasGroup* g = target.Get(this)) to = g->alpha;
}

void UIFade::WriteStartState() {
    // Reached from ResetState only when HasTarget() is true.
    target.Get(this)->alpha = from;
}

platform::Tween UIFade::StartTween() {
    platform::CanvasGroup* g = target.Get(this);
    // The getter supplies the start value, already reset to `from`.
    return platform::Tweens::To<float>(
        *g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

}  // namespace Vesko::Engine::UI
