/*
 * Copies, writes and tweens one channel of the target graphic's colour, its alpha.
 */
#include "ui/transitions/UIAlpha.h"

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UIAlpha::CopyStartState() {
    if (platform::Graphic* g = target.Get(this)) from = g->color.a;
}

void UIAlpha::CopyFinishState() {
    if (platform::Graphic* g = target.Get(this)) to = g->color.a;
}

void UIAlpha::WriteStartState() {
    // ResetState has checked HasTarget() before this call.
    target.Get(this)->color.a = from;
}

platform::Tween UIAlpha::StartTween() {
    platform::Graphic* g = target.Get(this);
    // No start value is passed: the tween begins at the current alpha, which DoTransition has just
    // reset.
    return platform::Tweens::ToAlpha(
        *g, [g] { return g->color; }, [g](platform::Color c) { g->color = c; }, to, duration);
}

}  // namespace Vesko::Engine::UI
