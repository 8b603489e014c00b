/*
 * Copies, writes and tweens the whole colour of the target graphic, alpha included.
 */
#include "ui/transitions/UIColor.h"

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UIColor::CopyStartState() {
    if (platform::Graphic* g = target.Get(this)) from = g->color;
}

void UIColor::CopyFinishState() {
    if (platform::Graphic* g = target.Get(this)) to = g->color;
}

void UIColor::WriteStartState() {
    // Needs a target; ResetState checks for one first.
    target.Get(this)->color = from;
}

// Runs after the reset in DoTransition, so the colour the tween starts from is `from`.
platform::Tween UIColor::StartTween() {
    platform::Graphic* g = target.Get(this);
    return platform::Tweens::ToColor(
        *g, [g] { return g->color; }, [g](platform::Color c) { g->color = c; }, to, duration);
}

}  // namespace Vesko::Engine::UI
