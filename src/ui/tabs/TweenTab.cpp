/*
 * Switches between two optional animations, resetting the opposite one before playing its own.
 */
#include "ui/tabs/TweenTab.h"

namespace Vesko::Engine::UI {

void TweenTab::OnShow() {
    Tab::OnShow();
    // Reset comes first so that, on a shared property, the show animation's start value is written
    // last.
    if (UIAnimation* hide = hideAnimation.Get(this)) hide->ResetState();
    if (UIAnimation* show = showAnimation.Get(this)) show->Play();
}

void TweenTab::OnHide() {
    if (UIAnimation* show = showAnimation.Get(this)) show->ResetState();
    if (UIAnimation* hide = hideAnimation.Get(this)) hide->Play();
}

}  // namespace Vesko::Engine::UI
