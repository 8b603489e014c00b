/*
 * Turns a sprite and a rectangle into draw-list entries. Draw settles the colour, sprite and
 * rectangle, then hands nine-slice and partial radial fills to their own mesh builders, which
 * refill the context's vertex and index buffers; other cases become a single quad. Linear fills
 * crop the rectangle and the texture coordinates by the same fraction, so the picture is cut
 * rather than squeezed.
 */
#include "platform/screen/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ScrolledQuad.h"
#include "platform/screen/RectTransform.h"

namespace platform {

namespace {

// Canvas units per sprite pixel.
float UnitsPerPixel(const Sprite& s, float multiplier) {
    // Non-positive settings fall back to 100 and 1, which keeps the division valid. A sprite of
    // 200 pixels per unit with multiplier 2 gives 100 / 400 = 0.25 units per pixel.
    float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
    float m = multiplier > 0 ? multiplier : 1;
    return 100.f / (ppu * m);
}

// The largest rectangle of the sprite's shape inside `r`, placed by the element's pivot.
Rect FitAspect(Rect r, const Sprite& s) {
    if (s.rect.width <= 0 || s.rect.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = s.rect.width / s.rect.height;
    // The rectangle's origin is measured from the pivot, so the pivot can be read back from it: x
    // = -50 with width 200 means 0.25.
    Vector2 pivot{-r.x / r.width, -r.y / r.height};
    // A 100 by 50 sprite in a 100 by 100 rectangle has aspect 2 against 1, so the height drops to
    // 50; with a centred pivot y moves from -50 to -25.
    if (spriteAspect > r.width / r.height) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// The point where a ray from the square's centre at `degrees` leaves the unit square.
Vector2 EdgePoint(float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger component stops the ray at the first side it meets: 45 degrees gives
    // the corner (1, 1). That component is never below about 0.7, so the division holds; the clamp
    // removes rounding overshoot.
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {Mathf::Clamp01(0.5f + c * t), Mathf::Clamp01(0.5f + s * t)};
}

}  // namespace

const Sprite& Image::activeSprite() const {
    return overrideSprite ? overrideSprite : sprite;
}

Vector2 Image::PreferredSize() const {
    const Sprite& s = activeSprite();
    if (!s) return {};
    // Multiplying a positive multiplier back in cancels it, so it changes border thickness but not
    // the natural size.
    float k = UnitsPerPixel(s, pixelsPerUnitMultiplier) * pixelsPerUnitMultiplier;
    return {s.rect.width * k, s.rect.height * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite()) return;
    Vector2 size = PreferredSize();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void Image::Draw(GraphicDrawContext& ctx) {
    Color c = FinalColor(ctx.alpha);
    if (c.a <= 0) return;
    const Sprite& s = activeSprite();
    Rect r = ctx.rect;
    if (preserveAspect && s && type != ImageType::Sliced) r = FitAspect(r, s);
    if (r.width == 0 || r.height == 0) return;

    // A sliced sprite without borders has nothing to keep unstretched and falls through to the
    // plain quad.
    if (type == ImageType::Sliced && s && !s.border.IsZero()) {
        DrawSliced(ctx, s, r, c);
        return;
    }
    Rect uv = s ? s.uv() : Rect{0, 0, 1, 1};
    if (type == ImageType::Filled) {
        float amount = Mathf::Clamp01(fillAmount);
        if (amount <= 0) return;
        // A full radial fill skips the fan: the band below stays the whole unit square and one
        // quad draws it.
        if (fillMethod == FillMethod::Radial360 && amount < 1) {
            DrawRadial(ctx, s, r, c);
            return;
        }
        // A band of the unit square, from the origin edge.
        Rect part{0, 0, 1, 1};
        if (fillMethod == FillMethod::Horizontal) {
            part.width = amount;
            if (fillOrigin == 1) part.x = 1 - amount;
        } else if (fillMethod == FillMethod::Vertical) {
            part.height = amount;
            if (fillOrigin == 1) part.y = 1 - amount;
        }
        // With x = -100, width 200, amount 0.25 and origin 1, the band starts at 0.75, so the
        // result is x = 50, width 50, showing the last quarter of the picture.
        r = {r.x + r.width * part.x, r.y + r.height * part.y, r.width * part.width,
             r.height * part.height};
        uv = {uv.x + uv.width * part.x, uv.y + uv.height * part.y, uv.width * part.width,
              uv.height * part.height};
    }
    QuadDesc quad;
    quad.texture = s.texture;
    quad.uv = uv;
    quad.transform = ctx.toSpace * Affine::Rect(r.x, r.y, r.width, r.height);
    quad.color = c;
    // A scrolling material (a moving background) shifts the picture round inside the rectangle.
    Vector2 offset = material.mainTextureOffset;
    if (type == ImageType::Simple && s && (offset.x != 0 || offset.y != 0)) {
        AddScrolledQuad(ctx.list, ctx.state, quad, offset, ctx.hasHole ? &ctx.hole : nullptr);
        return;
    }
    if (ctx.hasHole)
        ctx.list.AddQuadWithHole(ctx.state, quad, ctx.hole);
    else
        ctx.list.AddQuad(ctx.state, quad);
}

void Image::DrawSliced(GraphicDrawContext& ctx, const Sprite& s, Rect r, Color c) {
    float k = UnitsPerPixel(s, pixelsPerUnitMultiplier);
    float left = s.border.left * k, right = s.border.right * k;
    float bottom = s.border.bottom * k, top = s.border.top * k;
    // A rectangle smaller than its borders shrinks the borders in proportion.
    if (left + right > std::fabs(r.width) && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, leaving a middle of
        // zero width instead of overlapping sides.
        float f = std::fabs(r.width) / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > std::fabs(r.height) && bottom + top > 0) {
        float f = std::fabs(r.height) / (bottom + top);
        bottom *= f;
        top *= f;
    }
    Rect uv = s.uv();
    float tw = s.textureSize.x > 0 ? s.textureSize.x : 1;
    float th = s.textureSize.y > 0 ? s.textureSize.y : 1;
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Texture cuts use the unscaled border in texture pixels, so a border that was shrunk on
    // screen still shows its whole picture.
    const float us[4] = {uv.xMin(), uv.xMin() + s.border.left / tw, uv.xMax() - s.border.right / tw,
                         uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + s.border.bottom / th, uv.yMax() - s.border.top / th,
                         uv.yMax()};
    ctx.vertices.clear();
    ctx.indices.clear();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Vector3 p = ctx.toSpace.Apply(Vector3{xs[x], ys[y], 0});
            ctx.vertices.push_back({{p.x, p.y}, {us[x], vs[y]}, c});
        }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Vertices lie in rows of four, so a cell's corners are i, i + 1, i + 5 and i + 4. The
            // middle cell has i = 5 and yields triangles 5, 6, 10 and 5, 10, 9.
            uint16_t i = static_cast<uint16_t>(y * 4 + x);
            const uint16_t quad[6] = {
                i, static_cast<uint16_t>(i + 1), static_cast<uint16_t>(i + 5),
                i, static_cast<uint16_t>(i + 5), static_cast<uint16_t>(i + 4)};
            ctx.indices.insert(ctx.indices.end(), quad, quad + 6);
        }
    ctx.list.AddTriangles(ctx.state, s.texture, ctx.vertices, ctx.indices);
}

void Image::DrawRadial(GraphicDrawContext& ctx, const Sprite& s, Rect r, Color c) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // Angles run counter-clockwise from the right with y up, hence the negative direction for a
    // clockwise fill. An origin outside 0 to 3 is clamped to stay inside the table.
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = Mathf::Clamp01(fillAmount) * 360.f;
    float direction = fillClockwise ? -1.f : 1.f;
    Rect uv = s ? s.uv() : Rect{0, 0, 1, 1};

    // The filled wedge as a fan round the centre: the start edge point, the corners the
    // sweep passes, the end edge point. All points are in the unit square.
    Vector2 points[7];
    // Seven slots cover the largest case: centre, start, four corners and end.
    int count = 0;
    points[count++] = {0.5f, 0.5f};
    points[count++] = EdgePoint(start);
    float cornerAt[4];
    int corners = 0;
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // Degrees travelled from the start to this corner in the sweep direction; adding 720 keeps
        // the fmod argument positive. Clockwise from the bottom, corner 225 gives -315 + 720 =
        // 405, so 45. At a quarter fill the sweep is 90 and only that corner is kept.
        float along = std::fmod((corner - start) * direction + 720.f, 360.f);
        // The strict bounds drop a corner that coincides with the start or end point, which would
        // add an empty triangle.
        if (!(along > 0 && along < sweep)) continue;
        // Kept in sweep order (at most four, so a plain insertion).
        int at = corners++;
        // The loop visits corners by fixed angle, not by distance: clockwise from the bottom they
        // come as 225, 135, 45, 315. Unsorted, the fan would fold over itself.
        while (at > 0 && cornerAt[at - 1] > along) {
            cornerAt[at] = cornerAt[at - 1];
            --at;
        }
        cornerAt[at] = along;
    }
    for (int i = 0; i < corners; ++i)
        points[count++] = EdgePoint(start + direction * cornerAt[i]);
    points[count++] = EdgePoint(start + direction * sweep);

    ctx.vertices.clear();
    ctx.indices.clear();
    for (int i = 0; i < count; ++i) {
        Vector2 u = points[i];
        Vector3 p = ctx.toSpace.Apply(Vector3{r.x + u.x * r.width, r.y + u.y * r.height, 0});
        ctx.vertices.push_back({{p.x, p.y}, {uv.x + u.x * uv.width, uv.y + u.y * uv.height}, c});
    }
    // Each triangle joins the centre, vertex 0, to two neighbouring edge points.
    for (int i = 1; i + 1 < count; ++i) {
        ctx.indices.push_back(0);
        ctx.indices.push_back(static_cast<uint16_t>(i));
        ctx.indices.push_back(static_cast<uint16_t>(i + 1));
    }
    ctx.list.AddTriangles(ctx.state, s.texture, ctx.vertices, ctx.indices);
}

}  // namespace platform
