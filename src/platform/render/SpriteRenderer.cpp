/*
 * Turns one sprite into textured quads in world space. Submit works out the tint, matrix and drawn
 * area, gives up early when nothing would show, and fills a base quad that SubmitTiles or
 * SubmitSliced copies per cell, changing its transform and uv. DrawSize feeds both the bounds and
 * the drawing, so they agree on the size.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// A tiled area beyond this many tiles is cut short: a mistake in the size, not a design.
constexpr int kMaxTiles = 4096;

}  // namespace

Vector2 SpriteRenderer::DrawSize() const {
    // One missing dimension discards the other too: a size of 3 x 0 draws at the sprite's own
    // size.
    if (drawMode == SpriteDrawMode::Simple || size.x <= 0 || size.y <= 0) return sprite.size();
    return size;
}

Rect SpriteRenderer::LocalBounds() const {
    Vector2 s = DrawSize();
    // The pivot is a fraction of the drawn size: a 2 x 4 area with pivot (0.5, 0.5) starts at (-1,
    // -2).
    Rect r{-sprite.pivot.x * s.x, -sprite.pivot.y * s.y, s.x, s.y};
    // Mirroring swaps the edges, so the new left edge is minus the old right one: -0.5..1.5
    // becomes -1.5..0.5 and the width stays positive.
    if (flipX) r.x = -r.xMax();
    if (flipY) r.y = -r.yMax();
    return r;
}

Rect SpriteRenderer::Bounds() const {
    return TransformBounds(transform().LocalToWorld(), LocalBounds());
}

void SpriteRenderer::Submit(DrawList& list, const RenderView& view) {
    if (!sprite || !ShouldDraw()) return;
    Color tint = color * material.color;
    if (tint.a <= 0) return;
    Affine world = transform().LocalToWorld();
    Vector2 s = DrawSize();
    Rect area{-sprite.pivot.x * s.x, -sprite.pivot.y * s.y, s.x, s.y};
    if (flipX || flipY) {
        Affine mirror;
        mirror.a = flipX ? -1.f : 1.f;
        mirror.d = flipY ? -1.f : 1.f;
        // Multiplied on the right, the mirror acts in local space, before the object's own
        // rotation and position. The area itself stays unflipped here; LocalBounds flips the
        // rectangle instead.
        world = world * mirror;
    }
    if (!TransformBounds(world, area).Overlaps(view.worldRect)) return;

    QuadDesc base;
    base.texture = sprite.texture;
    base.color = tint;
    base.transform = world;
    // Raster detail: screen pixels per picture pixel at this object's scale.
    float scale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    // The longer axis decides, so uneven scaling still gets enough detail. At 50 screen pixels per
    // unit, scale 2 and 100 picture pixels per unit the result is 1. The floor avoids dividing by
    // zero.
    base.rasterScale = view.pixelsPerUnit * scale / std::max(sprite.pixelsPerUnit, 1e-3f);
    DrawState state = WorldState(world.tz);

    switch (drawMode) {
        case SpriteDrawMode::Simple:
            // The tile is the whole area, so a zero offset gives one quad, while an offset of
            // (0.25, 0) gives two that wrap the picture around.
            SubmitTiles(list, state, base, area, area.size(), material.mainTextureOffset);
            break;
        case SpriteDrawMode::Tiled:
            SubmitTiles(list, state, base, area, sprite.size(), material.mainTextureOffset);
            break;
        case SpriteDrawMode::Sliced:
            SubmitSliced(list, state, base, area);
            break;
    }
}

// Covers `area` with tiles of `tile` size, the grid shifted by `offset` (in tiles), each tile
// cut to the area. A single tile with a zero offset is just the sprite.
void SpriteRenderer::SubmitTiles(DrawList& list, const DrawState& state, const QuadDesc& base,
                                 Rect area, Vector2 tile, Vector2 offset) const {
    if (tile.x <= 0 || tile.y <= 0 || area.width <= 0 || area.height <= 0) return;
    const Rect uv = sprite.uv();
    // Whole tiles of offset change nothing: 2.25 and -0.75 both leave 0.25.
    float ou = offset.x - std::floor(offset.x);
    float ov = offset.y - std::floor(offset.y);
    // The shift exposes part of another tile: width 2.5, tile 1 and shift 0.25 give ceil(2.75) = 3
    // tiles, spanning -0.25..2.75.
    int nx = static_cast<int>(std::ceil(area.width / tile.x + ou));
    int ny = static_cast<int>(std::ceil(area.height / tile.y + ov));
    if (static_cast<long>(nx) * ny > kMaxTiles) {
        if (!warnedTiles_)
            Log::Warning(fmt::format("[Render] {}: {} x {} tiles is too many; drawing part of them",
                                     gameObject()->name, nx, ny));
        warnedTiles_ = true;
        // Rows are given up before columns: 100 x 100 becomes 100 x 40.
        ny = std::max(1, kMaxTiles / std::max(nx, 1));
        nx = std::min(nx, kMaxTiles);
    }
    // Rounding in the tile count can add a tile that barely touches the area; slivers up to this
    // thickness are skipped.
    const float epsX = tile.x * 1e-5f, epsY = tile.y * 1e-5f;
    for (int j = 0; j < ny; ++j) {
        float y0 = area.y + (j - ov) * tile.y;
        float cy0 = std::max(y0, area.y), cy1 = std::min(y0 + tile.y, area.yMax());
        if (cy1 - cy0 <= epsY) continue;
        float fy0 = (cy0 - y0) / tile.y, fy1 = (cy1 - y0) / tile.y;
        for (int i = 0; i < nx; ++i) {
            float x0 = area.x + (i - ou) * tile.x;
            float cx0 = std::max(x0, area.x), cx1 = std::min(x0 + tile.x, area.xMax());
            if (cx1 - cx0 <= epsX) continue;
            // The visible part of the tile as fractions, reused to cut the uv: a tile starting
            // 0.25 of its width before the area shows 0.25..1 of the picture.
            float fx0 = (cx0 - x0) / tile.x, fx1 = (cx1 - x0) / tile.x;
            QuadDesc q = base;
            q.transform = base.transform * Affine::Rect(cx0, cy0, cx1 - cx0, cy1 - cy0);
            q.uv = {uv.x + fx0 * uv.width, uv.y + fy0 * uv.height, (fx1 - fx0) * uv.width,
                    (fy1 - fy0) * uv.height};
            list.AddQuad(state, q);
        }
    }
}

// Nine cells: the corners keep their size, the edges stretch one way, the middle both.
void SpriteRenderer::SubmitSliced(DrawList& list, const DrawState& state, const QuadDesc& base,
                                  Rect area) const {
    const Rect uv = sprite.uv();
    const float ppu = std::max(sprite.pixelsPerUnit, 1e-3f);
    const SpriteBorder& b = sprite.border;
    // Borders are in picture pixels: 16 at 100 pixels per unit is 0.16 world units.
    float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
    // An area smaller than its borders shrinks the borders in proportion.
    if (left + right > area.width && left + right > 0) {
        // Borders of 0.3 and 0.1 in a width of 0.2 give k = 0.5, so they become 0.15 and 0.05 with
        // no middle left.
        float k = area.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > area.height && bottom + top > 0) {
        float k = area.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float tw = std::max(sprite.textureSize.x, 1.f), th = std::max(sprite.textureSize.y, 1.f);
    const float xs[4] = {area.x, area.x + left, area.xMax() - right, area.xMax()};
    const float ys[4] = {area.y, area.y + bottom, area.yMax() - top, area.yMax()};
    // The uv cuts use the full pixel borders even when the drawn ones shrank, so a small corner
    // shows the whole corner picture squeezed, not cropped.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        // Empty rows and columns are dropped, so a sprite without borders ends up as one quad.
        if (ys[j + 1] - ys[j] <= 0) continue;
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0) continue;
            QuadDesc q = base;
            q.transform =
                base.transform * Affine::Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            q.uv = Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]);
            list.AddQuad(state, q);
        }
    }
}

}  // namespace platform
