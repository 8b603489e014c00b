#pragma once
// HoleMask: cuts a hole out of the graphic on its object: a dimming layer that darkens
// everything except one element. The hole is the rectangle of `hole` (any element, on any
// canvas), grown by `padding` on each side. When `hole` is empty the hole is the rectangle
// of the nearest Mask above this object, and that mask then does not clip this graphic (the
// classic cut-out set-up: a mask shaped like the hole with the full-screen dimming image as
// its child).
// Presses inside the hole pass through the dimming layer to what lies beneath.
// The hole is the element's screen-aligned bounding box.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

namespace platform {

class RectTransform;

class HoleMask : public Cloneable<HoleMask> {
public:
    Ref<RectTransform> hole;  // set at run time; empty: the nearest mask above
    Vector2 padding;          // canvas units of the hole's element, added on every side

    // The hole in screen pixels when `hole` is set; false when it is empty or not on a canvas.
    bool TargetScreenRect(Rect& out) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
