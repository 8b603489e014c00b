/*
 * Builds index and point lists for filled and outlined shapes. Triangulate clips ears off a
 * polygon; StrokeOutline puts a point on either side of each path point and joins neighbouring
 * pairs with two triangles. Triangulate's indices count from the start of its input points, while
 * StrokeOutline's already allow for points present in the buffer.
 */
#include "platform/render/Triangulate.h"

#include <cmath>

namespace platform {

namespace {

float Cross(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the signed area, positive for a counter-clockwise turn: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise triangle: p is inside or on an edge when no cross product is negative.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void Triangulate(std::span<const Vector2> points, std::vector<uint32_t>& indices) {
    const size_t n = points.size();
    if (n < 3) return;
    float area = 0;
    // Shoelace sum with j trailing i by one, starting from the last point. Its sign tells the
    // winding.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    if (std::fabs(area) < 1e-12f) return;

    // Ear clipping over a ring of the remaining vertices, walked counter-clockwise.
    thread_local std::vector<uint32_t> ring;
    // The buffer survives between calls on a thread, so old vertices must go first.
    ring.clear();
    // A clockwise polygon is entered backwards, since the ear tests below assume counter-clockwise
    // order.
    for (size_t i = 0; i < n; ++i)
        ring.push_back(static_cast<uint32_t>(area > 0 ? i : n - 1 - i));

    size_t guard = 0;
    size_t i = 0;
    // guard counts misses since the last ear; two full rounds without one end the search.
    while (ring.size() > 3 && guard < 2 * ring.size()) {
        size_t m = ring.size();
        uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        Vector2 a = points[ia], b = points[ib], c = points[ic];
        // Reflex and straight corners are not ears.
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < m; ++k) {
            uint32_t ik = ring[k];
            // The corners themselves must be skipped because InTriangle counts edges as inside.
            if (ik == ia || ik == ib || ik == ic) continue;
            if (InTriangle(points[ik], a, b, c)) ear = false;
        }
        if (ear) {
            indices.push_back(ia);
            indices.push_back(ib);
            indices.push_back(ic);
            ring.erase(ring.begin() + static_cast<long>(i % m));
            guard = 0;
            // After the erase, i already names the following vertex; it needs wrapping just at the
            // end.
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % m;
            ++guard;
        }
    }
    if (ring.size() == 3) {
        indices.push_back(ring[0]);
        indices.push_back(ring[1]);
        indices.push_back(ring[2]);
    }
    // A self-crossing polygon can leave a ring with no ear: what was clipped is kept.
}

void StrokeOutline(std::span<const Vector2> path, float width, bool closed,
                   std::vector<Vector2>& points, std::vector<uint32_t>& indices) {
    const size_t n = path.size();
    if (n < 2 || width <= 0) return;
    const float half = width * 0.5f;
    const uint32_t base = static_cast<uint32_t>(points.size());
    auto normalOf = [](Vector2 a, Vector2 b) {
        Vector2 d = b - a;
        float len = d.Magnitude();
        // Repeated points give a zero normal, leaving the direction to the neighbouring segment.
        return len > 1e-9f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 0};
    };
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vector2 p = path[i];
        Vector2 nPrev = hasPrev ? normalOf(path[(i + n - 1) % n], p) : Vector2{};
        Vector2 nNext = hasNext ? normalOf(p, path[(i + 1) % n]) : Vector2{};
        Vector2 offset;
        if (!hasPrev) {
            offset = nNext * half;
        } else if (!hasNext) {
            offset = nPrev * half;
        } else {
            Vector2 miter = nPrev + nNext;
            float len = miter.Magnitude();
            // The path doubles back on itself, so the normals cancel and there is no mitre
            // direction.
            if (len < 1e-6f) {
                offset = nNext * half;
            } else {
                miter = miter / len;
                // Cosine of half the turning angle. A right-angle turn gives about 0.707, so the
                // offset grows to 1.41 half-widths and both edges keep their distance.
                float cosHalf = miter.x * nNext.x + miter.y * nNext.y;
                // Limit the mitre to 3 half-widths so a sharp corner does not spike.
                float scale = half / std::max(cosHalf, 1.f / 3.f);
                offset = miter * scale;
            }
        }
        // Path point i owns base + 2i on the left and base + 2i + 1 on the right; the indices
        // below rely on this order.
        points.push_back(p + offset);
        points.push_back(p - offset);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        uint32_t a = base + static_cast<uint32_t>(2 * i);
        // The modulo joins the last pair to the first on a closed path; an open one stops a
        // segment earlier.
        uint32_t b = base + static_cast<uint32_t>(2 * ((i + 1) % n));
        indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

}  // namespace platform
