#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"

namespace platform {

ColliderShape CircleCollider2D::WorldShape() const {
    Affine m = transform().LocalToWorld();
    // Lengths of the mapped unit axes: the lossy scale, read from the same map.
    float scaleX = std::hypot(m.a, m.b);
    float scaleY = std::hypot(m.c, m.d);
    return ColliderShape::Circle(m.Apply(Vector3(offset)), radius * std::max(scaleX, scaleY));
}

}  // namespace platform
