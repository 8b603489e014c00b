#pragma once
// Geometry for filled and outlined shapes: triangles of a simple polygon and the band of an
// outline. Both append to the caller's buffers, so reused buffers allocate nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Triangles (index triples into `points`) covering a simple polygon of either winding.
// A degenerate polygon (fewer than 3 points, zero area) gives none.
void Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& indices);

// An outline of `width` centred on the path, as points and triangles (mitred joins, limited
// so sharp corners do not spike).
void StrokeOutline(std::span<const Vector2> path, float width, bool closed,
                   std::vector<Vector2>& points, std::vector<uint32_t>& indices);

}  // namespace platform
