#pragma once
// A circle of `radius` centred at `offset` in the object's local space. Under an uneven scale
// it stays a circle, scaled by the larger of the two scale factors.

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
};

}  // namespace platform
