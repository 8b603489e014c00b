/*
 * Builds the edge path of a polygon, circle or rounded rectangle and submits it as a fill, a
 * stroke or both. Submit takes the path from Outline, which rebuilds its cached points only when a
 * shape parameter has changed.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"

namespace platform {

const std::vector<Vector2>& ShapeRenderer::Outline() const {
    if (shape == ShapeKind::Polygon) return points;
    Shape wanted{shape, radius, cornerRadius, size, segments};
    // The empty check forces a build on first use; polygons return above and never touch the
    // cache.
    if (wanted == built_ && !outline_.empty()) return outline_;
    built_ = wanted;
    outline_.clear();
    if (shape == ShapeKind::Circle) {
        // Fewer than three edges enclose no area, so such counts fall back to 48.
        int n = segments > 2 ? segments : 48;
        for (int i = 0; i < n; ++i) {
            float a = 2 * Mathf::PI * i / n;
            outline_.push_back({std::cos(a) * radius, std::sin(a) * radius});
        }
    } else {
        float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
        // Keeps opposite corners from overlapping: size 1 x 0.4 with cornerRadius 0.3 gives r =
        // 0.2.
        float r = Mathf::Clamp(cornerRadius, 0, std::min(hw, hh));
        int n = segments > 0 ? segments : 8;
        // Corners counter-clockwise from the top right; each a quarter arc (a point if r = 0).
        const Vector2 centres[4] = {
            {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
        for (int c = 0; c < 4; ++c) {
            int steps = r > 0 ? n : 0;
            for (int i = 0; i <= steps; ++i) {
                // With 8 steps, c = 1 and i = 4 give 90 * 1.5 = 135 degrees, the middle of the top
                // left corner.
                float a = Mathf::PI * 0.5f * (c + (steps ? static_cast<float>(i) / steps : 0.f));
                outline_.push_back(centres[c] + Vector2{std::cos(a) * r, std::sin(a) * r});
            }
        }
    }
    return outline_;
}

void ShapeRenderer::Submit(DrawList& list, const RenderView&) {
    if (!ShouldDraw()) return;
    const std::vector<Vector2>& path = Outline();
    if (path.size() < 2) return;
    Affine world = transform().LocalToWorld();
    DrawState state = WorldState(world.tz);
    Color fillColor = color * material.color;
    if (fill && fillColor.a > 0 && path.size() >= 3) list.AddPolygon(state, path, fillColor, world);
    Color lineColor = outlineColor * material.color;
    // Two points make an open line; three or more are closed into a loop.
    if (outlineWidth > 0 && lineColor.a > 0)
        list.AddPolyline(state, path, outlineWidth, lineColor, path.size() >= 3, world);
}

}  // namespace platform
