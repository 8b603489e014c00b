#include "platform/render/ScrolledQuad.h"

#include <cmath>

namespace platform {

void AddScrolledQuad(DrawList& list, const DrawState& state, const QuadDesc& quad, Vector2 offset,
                     const Rect* hole) {
    // A point u of the area shows the picture at fraction(u + offset): the area splits where
    // the picture's edge comes round, at 1 - offset on each axis.
    const float ou = offset.x - std::floor(offset.x);
    const float ov = offset.y - std::floor(offset.y);
    // Per axis: [area start, area size, picture start] of the two bands.
    const float xs[2][3] = {{0, 1 - ou, ou}, {1 - ou, ou, 0}};
    const float ys[2][3] = {{0, 1 - ov, ov}, {1 - ov, ov, 0}};
    for (const auto& y : ys) {
        if (y[1] <= 1e-6f) continue;
        for (const auto& x : xs) {
            if (x[1] <= 1e-6f) continue;
            QuadDesc part = quad;
            part.transform = quad.transform * Affine::Rect(x[0], y[0], x[1], y[1]);
            part.uv = {quad.uv.x + x[2] * quad.uv.width, quad.uv.y + y[2] * quad.uv.height,
                       x[1] * quad.uv.width, y[1] * quad.uv.height};
            if (hole)
                list.AddQuadWithHole(state, part, *hole);
            else
                list.AddQuad(state, part);
        }
    }
}

}  // namespace platform
