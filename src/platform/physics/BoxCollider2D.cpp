#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Object.h"

namespace platform {

ColliderShape BoxCollider2D::WorldShape() const {
    // The full local-to-world map, so rotation and scale of every ancestor are honoured.
    Affine m = transform().LocalToWorld();
    Vector2 center = m.Apply(Vector3(offset));
    return ColliderShape::Box(center, m.ApplyVector({size.x * 0.5f, 0}),
                              m.ApplyVector({0, size.y * 0.5f}));
}

}  // namespace platform
