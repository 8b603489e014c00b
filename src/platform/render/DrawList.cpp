/*
 * Collects quads, meshes and text as draw items and works out the order they are to be taken in.
 * The adding methods go through NewItem, which stamps the state and a sequence number and marks
 * the list unsorted. Mesh and text items hold only a start and a count into vertex, index and text
 * arrays shared by the whole list, so Clear empties those together with the items. Polygons and
 * lines are first turned into triangles in scratch buffers, which AddFlatMesh then copies in. Sort
 * belongs after the last addition; it fills a list of item indices and leaves the items where they
 * are.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Triangulate.h"

namespace platform {

// The maps apply right to left: unit square to rectangle, pivot to the origin, then turn and move
// back. The pivot is a fraction of the rectangle: for x 10, y 20, width 4, height 2 and pivot
// (0.5, 0.5) the turn is about (12, 21).
Affine QuadTransform(const Rect& r, float degrees, Vector2 pivot) {
    Affine box = Affine::Rect(r.x, r.y, r.width, r.height);
    if (degrees == 0) return box;
    Vector3 p{r.x + r.width * pivot.x, r.y + r.height * pivot.y, 0};
    Affine toPivot = Affine::TRS(-p, 0, Vector3::One());
    Affine turn = Affine::TRS(p, degrees, Vector3::One());
    return turn * toPivot * box;
}

// All four corners are needed, because after a turn any of them may be the outermost. A 2 x 2
// square turned by 45 degrees gives bounds about 2.83 wide.
Rect TransformBounds(const Affine& t, const Rect& local) {
    Vector3 c[4] = {t.Apply(Vector3{local.x, local.y, 0}),
                    t.Apply(Vector3{local.xMax(), local.y, 0}),
                    t.Apply(Vector3{local.x, local.yMax(), 0}),
                    t.Apply(Vector3{local.xMax(), local.yMax(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The order and the sorted flag count too, so a sorted list differs from an unsorted one with the
// same items. The scratch buffers are left out.
bool DrawList::operator==(const DrawList& other) const {
    return sorted_ == other.sorted_ && items_ == other.items_ && order_ == other.order_ &&
           vertices_ == other.vertices_ && indices_ == other.indices_ && text_ == other.text_;
}

void DrawList::Clear() {
    items_.clear();
    order_.clear();
    vertices_.clear();
    indices_.clear();
    text_.clear();
    sorted_ = false;
}

// The returned reference holds only until the next item is added, since the vector may move its
// storage. The sequence equals the item's index.
DrawItem& DrawList::NewItem(const DrawState& state, DrawKind kind) {
    sorted_ = false;
    DrawItem& item = items_.emplace_back();
    item.kind = kind;
    item.state = state;
    item.sequence = static_cast<uint32_t>(items_.size() - 1);
    return item;
}

void DrawList::AddQuad(const DrawState& state, const QuadDesc& quad) {
    DrawItem& item = NewItem(state, DrawKind::Quad);
    item.texture = quad.texture;
    item.uv = quad.uv;
    item.transform = quad.transform;
    item.color = quad.color;
    item.rasterScale = quad.rasterScale;
}

// One part of the quad: `part` is a sub-rectangle of the unit square.
void DrawList::AddQuadPart(const DrawState& state, const QuadDesc& quad, Rect part) {
    // A hole flush with or past an edge of the quad leaves a band of no size there.
    if (part.width <= 0 || part.height <= 0) return;
    QuadDesc sub = quad;
    // Position and texture are cut by the same fractions: uv x 0.5 and width 0.25 with a part at x
    // 0.5, width 0.5 give uv x 0.625 and width 0.125.
    sub.transform = quad.transform * Affine::Rect(part.x, part.y, part.width, part.height);
    sub.uv = {quad.uv.x + quad.uv.width * part.x, quad.uv.y + quad.uv.height * part.y,
              quad.uv.width * part.width, quad.uv.height * part.height};
    AddQuad(state, sub);
}

void DrawList::AddQuadWithHole(const DrawState& state, const QuadDesc& quad, const Rect& hole) {
    // The hole in the quad's unit square: exact when the quad is not turned or skewed.
    Affine inv = quad.transform.Inverse();
    Vector3 c0 = inv.Apply(Vector3{hole.x, hole.y, 0});
    Vector3 c1 = inv.Apply(Vector3{hole.xMax(), hole.yMax(), 0});
    // A mirrored quad swaps the corners, hence min and max. Clamping cuts the hole to the quad, so
    // one that misses it collapses to no area and the quad is drawn whole.
    float x0 = Mathf::Clamp01(std::min(c0.x, c1.x)), x1 = Mathf::Clamp01(std::max(c0.x, c1.x));
    float y0 = Mathf::Clamp01(std::min(c0.y, c1.y)), y1 = Mathf::Clamp01(std::max(c0.y, c1.y));
    if (x1 <= x0 || y1 <= y0) {
        AddQuad(state, quad);
        return;
    }
    // Four bands around the hole: below, above, left and right of it.
    AddQuadPart(state, quad, {0, 0, 1, y0});
    AddQuadPart(state, quad, {0, y1, 1, 1 - y1});
    // The side bands span only the hole's height, so no band overlaps another and a translucent
    // quad is not blended twice.
    AddQuadPart(state, quad, {0, y0, x0, y1 - y0});
    AddQuadPart(state, quad, {x1, y0, 1 - x1, y1 - y0});
}

void DrawList::AddTriangles(const DrawState& state, TextureId texture,
                            std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    DrawItem& item = NewItem(state, DrawKind::Mesh);
    item.texture = texture;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    item.first = static_cast<uint32_t>(indices_.size());
    // Leftover indices that make no full triangle are ignored: 8 indices give 6.
    size_t usable = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < usable; ++i) {
        // An index outside the vertices would read past them in the backend: drop the mesh.
        if (indices[i] >= vertices.size()) {
            // Undoes all this call appended, the item last because its start index is still read
            // here.
            indices_.resize(item.first);
            vertices_.resize(base);
            items_.pop_back();
            return;
        }
        // Indices arrive relative to the caller's vertices; with 100 vertices already stored,
        // index 2 becomes 102.
        indices_.push_back(base + indices[i]);
    }
    item.count = static_cast<uint32_t>(usable);
}

void DrawList::AddPolygon(const DrawState& state, std::span<const Vector2> points, Color color,
                          const Affine& transform) {
    if (points.size() < 3) return;
    scratchIndices_.clear();
    Triangulate(points, scratchIndices_);
    AddFlatMesh(state, points, color, transform);
}

void DrawList::AddPolyline(const DrawState& state, std::span<const Vector2> points, float width,
                           Color color, bool closed, const Affine& transform) {
    if (points.size() < 2 || width <= 0) return;
    scratchPoints_.clear();
    scratchIndices_.clear();
    // The outline is built before the transform is applied, so the width is in the points' own
    // units and scales with them.
    StrokeOutline(points, width, closed, scratchPoints_, scratchIndices_);
    AddFlatMesh(state, scratchPoints_, color, transform);
}

// Expects scratchIndices_ to hold triangles that index into the given points. The vertices are
// transformed here, so the item's own transform is not set.
void DrawList::AddFlatMesh(const DrawState& state, std::span<const Vector2> points, Color color,
                           const Affine& transform) {
    if (scratchIndices_.empty()) return;
    DrawItem& item = NewItem(state, DrawKind::Mesh);
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (Vector2 p : points)
        vertices_.push_back({transform.Apply(Vector3{p}), {0, 0}, color});
    item.first = static_cast<uint32_t>(indices_.size());
    for (uint32_t i : scratchIndices_)
        indices_.push_back(base + i);
    item.count = static_cast<uint32_t>(scratchIndices_.size());
}

void DrawList::AddText(const DrawState& state, const TextDesc& text) {
    if (text.text.empty() || text.size <= 0) return;
    DrawItem& item = NewItem(state, DrawKind::Text);
    // The characters are copied, so the item does not depend on the caller's string afterwards.
    item.first = static_cast<uint32_t>(text_.size());
    item.count = static_cast<uint32_t>(text.text.size());
    text_.insert(text_.end(), text.text.begin(), text.text.end());
    item.size = text.size;
    item.style = text.style;
    item.color = text.color;
    item.outlineColor = text.outlineColor;
    item.outlineWidth = text.outlineWidth;
    item.align = text.align;
    item.maxWidth = text.maxWidth;
    item.transform = text.transform;
}

void DrawList::Sort() {
    order_.resize(items_.size());
    for (uint32_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    // The sequence number breaks every tie, so the unstable sort gives a stable order.
    std::sort(order_.begin(), order_.end(), [this](uint32_t ia, uint32_t ib) {
        const DrawItem& a = items_[ia];
        const DrawItem& b = items_[ib];
        if (a.state.space != b.state.space) return a.state.space < b.state.space;
        if (a.state.sortingLayer != b.state.sortingLayer)
            return a.state.sortingLayer < b.state.sortingLayer;
        if (a.state.sortingOrder != b.state.sortingOrder)
            return a.state.sortingOrder < b.state.sortingOrder;
        // Depth runs the other way from the keys above: of depths 5 and 2 in the same layer and
        // order, 5 comes first.
        if (a.state.depth != b.state.depth) return a.state.depth > b.state.depth;
        return a.sequence < b.sequence;
    });
    sorted_ = true;
}

}  // namespace platform
