/*
 * Builds world-space boxes and circles and tests them for points and overlap. A box is a centre
 * with two half-axis vectors, so rotated and skewed boxes need no separate case. Overlaps rejects
 * by bounds and degenerate shapes first, then picks the test for the pair of kinds. Outlines that
 * just touch count as overlapping.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>

namespace platform {

namespace {

// Tolerance for points on the outline, relative to the box's own coordinates (-1..1).
constexpr float kEdgeSlack = 1e-5f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}

float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Dot(ab, ab);
    // Clamping keeps the nearest point on the segment; a segment of zero length is treated as the
    // point a.
    float t = len2 > 0 ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.f;
    Vector2 d = p - (a + ab * t);
    return Dot(d, d);
}

// Separating-axis test of two boxes: each box's two side normals are the only candidates.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Perpendiculars rather than the half axes themselves, since in a skewed box the half axes are
    // not the side normals.
    const Vector2 axes[4] = {Perp(a.halfX), Perp(a.halfY), Perp(b.halfX), Perp(b.halfY)};
    Vector2 between = b.center - a.center;
    for (Vector2 n : axes) {
        // ra and rb are the boxes' reaches along n. The axes need no normalising because both
        // sides of the comparison grow with the length of n. Two upright boxes with half width 1
        // and centres 3 apart in x give 3 > 1 + 1 on the x axis, so they are apart.
        float ra = std::fabs(Dot(a.halfX, n)) + std::fabs(Dot(a.halfY, n));
        float rb = std::fabs(Dot(b.halfX, n)) + std::fabs(Dot(b.halfY, n));
        if (std::fabs(Dot(between, n)) > ra + rb) return false;
    }
    return true;
}

bool BoxCircleOverlap(const ColliderShape& box, const ColliderShape& circle) {
    // Catches a small circle deep inside the box, which is too far from every side for the edge
    // test below.
    if (box.Contains(circle.center)) return true;
    Vector2 c = box.center;
    // Listed in order around the box, so each corner and the next form a side and the modulo
    // closes the loop.
    const Vector2 corners[4] = {c - box.halfX - box.halfY, c + box.halfX - box.halfY,
                                c + box.halfX + box.halfY, c - box.halfX + box.halfY};
    float r2 = circle.radius * circle.radius;
    for (int i = 0; i < 4; ++i)
        if (SegmentDistanceSquared(circle.center, corners[i], corners[(i + 1) % 4]) <= r2)
            return true;
    return false;
}

}  // namespace

ColliderShape ColliderShape::Box(Vector2 center, Vector2 halfX, Vector2 halfY) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfX = halfX;
    s.halfY = halfY;
    // Half axes (1, 1) and (-1, 1) give an extent of (2, 2), the upright bounds of the turned box.
    Vector2 extent{std::fabs(halfX.x) + std::fabs(halfY.x),
                   std::fabs(halfX.y) + std::fabs(halfY.y)};
    s.min = center - extent;
    s.max = center + extent;
    return s;
}

ColliderShape ColliderShape::Circle(Vector2 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.center = center;
    // A negative radius is made positive, otherwise min and max would swap.
    s.radius = std::fabs(radius);
    s.min = center - Vector2{s.radius, s.radius};
    s.max = center + Vector2{s.radius, s.radius};
    return s;
}

bool ColliderShape::IsDegenerate() const {
    if (kind == Kind::Circle) return false;  // a circle of radius 0 still holds its centre
    // The cross product is a quarter of the box's area, so it nears 0 when a side vanishes or the
    // half axes become parallel.
    return std::fabs(Cross(halfX, halfY)) < 1e-12f;
}

bool ColliderShape::Contains(Vector2 p) const {
    Vector2 d = p - center;
    if (kind == Kind::Circle) return Dot(d, d) <= radius * radius;
    // Solve d = s * halfX + t * halfY; inside when both |s| and |t| are at most 1.
    float det = Cross(halfX, halfY);
    if (std::fabs(det) < 1e-12f) return false;
    // With half axes (2, 0) and (0, 1) and d = (1, 0.5), det is 2 and both s and t are 0.5, so the
    // point is inside.
    float s = Cross(d, halfY) / det;
    float t = Cross(halfX, d) / det;
    return std::fabs(s) <= 1 + kEdgeSlack && std::fabs(t) <= 1 + kEdgeSlack;
}

bool ColliderShape::Overlaps(const ColliderShape& o) const {
    // Degenerate boxes must stop here: a zero half axis gives a zero normal, which can never
    // separate two boxes. This also agrees with Contains, which finds no point in such a box.
    if (!BoundsOverlap(o) || IsDegenerate() || o.IsDegenerate()) return false;
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        Vector2 d = o.center - center;
        float r = radius + o.radius;
        return Dot(d, d) <= r * r;
    }
    if (kind == Kind::Box && o.kind == Kind::Box) return BoxesOverlap(*this, o);
    // Only mixed pairs are left, and the box has to be passed first.
    return kind == Kind::Box ? BoxCircleOverlap(*this, o) : BoxCircleOverlap(o, *this);
}

}  // namespace platform
