#pragma once
// NumberInView: keeps a piece's number whole on screen. Every frame its label (child
// "txtPower") goes to its own place over the piece or, while the piece's figure flies as a
// ragdoll (child "display"), to the height over the flying root body it had at the throw, so
// the number goes with the figure; then, when the label reaches past an edge of the main
// camera's view, it moves in just enough to lie inside (a label wholly out of view is left
// alone: nothing of it shows, and a number must not float in without its piece). The hero
// and the finale's giant boss carry one: theirs are the numbers that can reach an edge (a drag
// to the screen's side, a throw, the giant's large numbers). A move of the label by someone
// else becomes its new place over the piece.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/TextRenderer.h"

namespace platform {
class SkeletonRagdoll;
}

class NumberInView : public platform::Cloneable<NumberInView> {
public:
    float margin = 0.1f;  // world units kept between the label and the view's edges

    platform::ChildRef<platform::TextRenderer> number{"txtPower"};
    platform::ChildRef<platform::SkeletonRagdoll> ragdoll{"display"};

    NumberInView() = default;
    // A copy keeps the settings; where its label belongs is its own.
    NumberInView(const NumberInView& other) : Cloneable(other), margin(other.margin) {}

    // How far `bounds` must move to lie inside `view` with `margin` kept (centred on an axis
    // where it cannot fit); zero when it already does or when it is wholly outside.
    static platform::Vector2 ShiftInto(const platform::Rect& view, const platform::Rect& bounds,
                                       float margin);

    void LateUpdate() override;

private:
    platform::Vector3 home;      // the label's local place over the piece
    platform::Vector3 placed;    // the local position this component gave it last
    platform::Vector2 overRoot;  // the label's offset from the root body while thrown
    bool homeKnown = false;
    bool thrown = false;
};
