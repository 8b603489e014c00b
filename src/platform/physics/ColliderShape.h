#pragma once
// The world geometry of one collider at one moment: a box (a rectangle turned and scaled by
// its transform, kept as a centre and two half-side vectors) or a circle, with its bounds.

#include "platform/core/Math.h"

namespace platform {

struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfX, halfY;  // box: from the centre to the middle of two adjacent sides
    float radius = 0;      // circle
    Vector2 min, max;      // axis-aligned bounds

    static ColliderShape Box(Vector2 center, Vector2 halfX, Vector2 halfY);
    static ColliderShape Circle(Vector2 center, float radius);

    // Points on the outline count as inside. A box of zero area contains nothing.
    bool Contains(Vector2 point) const;
    bool Overlaps(const ColliderShape& other) const;
    bool BoundsOverlap(const ColliderShape& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
    bool IsDegenerate() const;
};

}  // namespace platform
