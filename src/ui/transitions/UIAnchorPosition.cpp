/*
 * Supplies the anchored position to the shared transition steps, rounding tweened positions when
 * snapping is on.
 */
#include "ui/transitions/UIAnchorPosition.h"

#include <cmath>

#include "platform/tween/Tweens.h"

namespace Vesko::Engine::UI {

void UIAnchorPosition::CopyStartState() {
    if (platform::RectTransform* rt = target.Get(this)) from = rt->anchoredPosition();
}

void UIAnchorPosition::CopyFinishState() {
    if (platform::RectTransform* rt = target.Get(this)) to = rt->anchoredPosition();
}

void UIAnchorPosition::WriteStartState() {
    // The start position is written as it is, without rounding.
    target.Get(this)->SetAnchoredPosition(from);
}

platform::Tween UIAnchorPosition::StartTween() {
    platform::RectTransform* rt = target.Get(this);
    // Copied for the setter, so a change of `snapping` takes effect on the next run.
    const bool snap = snapping;
    return platform::Tweens::To<platform::Vector2>(
        *rt, [rt] { return rt->anchoredPosition(); },
        [rt, snap](platform::Vector2 p) {
            // Halves round away from zero: (10.5, -3.5) becomes (11, -4).
            if (snap) p = {std::round(p.x), std::round(p.y)};
            rt->SetAnchoredPosition(p);
        },
        to, duration);
}

}  // namespace Vesko::Engine::UI
