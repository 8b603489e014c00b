#pragma once
// A rectangle of `size` centred at `offset` in the object's local space.

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};

    ColliderShape WorldShape() const override;
};

}  // namespace platform
