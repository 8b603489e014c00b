/*
 * Paints the pictures of props and a few creature parts as vector drawings, each returned as a
 * finished Svg. Coordinates run upward from the bottom left, and sizes are mostly fractions of the
 * width and height, so a drawing follows its box. Shapes are painted back to front: a later one
 * covers what it overlaps, so the order of calls matters. Outline and opacity settings stay on the
 * Svg until changed, which is why Plain is paired with Outlined once the unlined shapes are done.
 */
#include "PropPainter.h"

#include <cmath>
#include <vector>

#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// Shapes keep this distance from the picture's edge to leave room for their outlines. Boxes must
// be larger than twice this in both directions, or the inner sizes turn negative.
constexpr float kPad = Svg::kOutline;

// Corners alternate between the two radii, starting with an outer tip at angle `turn` (radians).
// Five points give ten corners 36 degrees apart; a turn of pi / 2 puts the first tip straight up.
std::vector<Vector2> Star(float cx, float cy, float outer, float inner, int points,
                          float turn = 0) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        float a = 3.14159265f * i / points + turn;
        float r = (i % 2 == 0) ? outer : inner;
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return star;
}

}  // namespace

Svg PropPainter::ChestBase(float w, float h, const ChestLook& look) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    svg.Rect(x0, y0, bw, bh, look.wood, bw * 0.05f);
    // Planks, the metal bands and the lock plate.
    svg.Line(
        SvgPath().MoveTo(x0 + bw * 0.03f, y0 + bh * 0.5f).LineTo(x0 + bw * 0.97f, y0 + bh * 0.5f),
        Svg::kOutline * 0.5f, look.woodDark);
    for (float u : {0.1f, 0.9f})
        svg.Rect(x0 + bw * (u - 0.06f), y0, bw * 0.12f, bh, look.band);
    svg.Rect(x0, y0 + bh * 0.82f, bw, bh * 0.18f, look.band);
    svg.Rect(x0 + bw * 0.4f, y0 + bh * 0.45f, bw * 0.2f, bh * 0.45f, look.plate, bw * 0.03f);
    svg.Circle(x0 + bw * 0.5f, y0 + bh * 0.7f, bw * 0.035f, p::kInk);
    svg.Rect(x0 + bw * 0.49f, y0 + bh * 0.55f, bw * 0.02f, bh * 0.12f, p::kInk);
    if (look.gems)
        for (float u : {0.1f, 0.9f})
            svg.Circle(x0 + bw * u, y0 + bh * 0.45f, bw * 0.04f, p::kRed);
    return svg;
}

Svg PropPainter::ChestLid(float w, float h, const ChestLook& look) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    // The sides rise straight to 45% of the height. Each curve then has its control point at a top
    // corner, so it leaves the side upright and arrives level at the middle, where both halves
    // join without a kink.
    svg.Path(SvgPath()
                 .MoveTo(x0, y0)
                 .LineTo(x0 + bw, y0)
                 .LineTo(x0 + bw, y0 + bh * 0.45f)
                 .QuadTo(x0 + bw, y0 + bh, x0 + bw * 0.5f, y0 + bh)
                 .QuadTo(x0, y0 + bh, x0, y0 + bh * 0.45f)
                 .Close(),
             look.wood);
    for (float u : {0.1f, 0.9f})
        svg.Rect(x0 + bw * (u - 0.06f), y0, bw * 0.12f, bh * 0.75f, look.band);
    svg.Rect(x0, y0, bw, bh * 0.2f, look.band);
    svg.Rect(x0 + bw * 0.4f, y0, bw * 0.2f, bh * 0.35f, look.plate, bw * 0.03f);
    if (look.gems) svg.Circle(x0 + bw * 0.5f, y0 + bh * 0.65f, bw * 0.06f, p::kEmerald);
    return svg;
}

Svg PropPainter::ChestLidOpen(float w, float h, const ChestLook& look) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    svg.Path(SvgPath()
                 .MoveTo(x0, y0)
                 .LineTo(x0 + bw, y0)
                 .LineTo(x0 + bw * 0.95f, y0 + bh)
                 .LineTo(x0 + bw * 0.05f, y0 + bh)
                 .Close(),
             look.woodDark);
    svg.Rect(x0 + bw * 0.02f, y0 + bh * 0.75f, bw * 0.96f, bh * 0.25f, look.band, bh * 0.05f);
    return svg;
}

Svg PropPainter::Coins(float w, float h) {
    Svg svg(w, h);
    float r = h * 0.2f;
    // A heap: a bottom row, a middle row, one on top.
    const Vector2 spots[] = {{0.2f, 0.25f}, {0.4f, 0.22f},  {0.6f, 0.24f},  {0.8f, 0.26f},
                             {0.3f, 0.5f},  {0.52f, 0.52f}, {0.72f, 0.48f}, {0.45f, 0.74f}};
    // Rows are listed from the bottom up so higher coins cover lower ones. The radius comes from
    // the height: the top coin reaches 0.74 + 0.2 = 0.94 of it, and the outer coins fit sideways
    // only if the picture is at least as wide as it is high.
    for (const Vector2& s : spots) {
        svg.Circle(w * s.x, h * s.y, r, p::kGold);
        svg.Plain();
        svg.Circle(w * s.x - r * 0.25f, h * s.y + r * 0.25f, r * 0.3f, p::kGoldLight);
        svg.Outlined();
    }
    return svg;
}

Svg PropPainter::Glow(float size) {
    Svg svg(size, size);
    float c = size / 2;
    // With no outline to leave room for, the star may reach 98% of the half size. The fainter star
    // goes first, leaving the stronger core on top.
    svg.Plain();
    svg.SetOpacity(0.55f);
    svg.Polygon(Star(c, c, c * 0.98f, c * 0.45f, 8), p::kGoldLight);
    svg.SetOpacity(0.8f);
    svg.Circle(c, c, c * 0.35f, p::kWhite);
    svg.SetOpacity(1);
    svg.Outlined();
    return svg;
}

Svg PropPainter::Sparkle(float size) {
    Svg svg(size, size);
    float c = size / 2;
    svg.Polygon(Star(c, c, c - kPad, c * 0.28f, 4, 3.14159265f / 2), p::kWhite);
    return svg;
}

Svg PropPainter::Padlock(float w, float h, const std::string& metal, const std::string& dark) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    svg.Rect(x0, y0, bw, bh, metal, bw * 0.18f);
    svg.Plain();
    svg.Rect(x0 + bw * 0.1f, y0 + bh * 0.62f, bw * 0.8f, bh * 0.14f, p::kGoldLight, bh * 0.05f);
    svg.Outlined();
    // The keyhole.
    svg.Circle(x0 + bw * 0.5f, y0 + bh * 0.5f, bw * 0.11f, dark);
    svg.Polygon({{x0 + bw * 0.44f, y0 + bh * 0.48f},
                 {x0 + bw * 0.56f, y0 + bh * 0.48f},
                 {x0 + bw * 0.6f, y0 + bh * 0.2f},
                 {x0 + bw * 0.4f, y0 + bh * 0.2f}},
                dark);
    return svg;
}

Svg PropPainter::Shackle(float w, float h, const std::string& metal) {
    Svg svg(w, h);
    float t = w * 0.2f;
    SvgPath arch;
    arch.MoveTo(kPad + t / 2, kPad)
        .LineTo(kPad + t / 2, h * 0.45f)
        .QuadTo(kPad + t / 2, h - kPad - t / 2, w / 2, h - kPad - t / 2)
        .QuadTo(w - kPad - t / 2, h - kPad - t / 2, w - kPad - t / 2, h * 0.45f)
        .LineTo(w - kPad - t / 2, kPad);
    // Stroking the arch twice makes the rim: the wide stroke in the default colour shows one
    // outline width on each side of the metal. The centre line lies kPad + t / 2 inside, and half
    // the wide stroke is t / 2 + kOutline, so the rim just touches the picture's edge.
    svg.Line(arch, t + Svg::kOutline * 2);
    svg.Line(arch, t, metal);
    return svg;
}

Svg PropPainter::Chain(float length, float thickness, const std::string& metal) {
    Svg svg(length, thickness);
    // A length of 1.7 and a thickness of 0.13 give 1.7 / 0.143 = 11.9, so 11 links; a short chain
    // still gets 2. The spacing is then stretched to fill the length, and links alternate between
    // face-on rings and edge-on bars.
    int links = std::max(2, static_cast<int>(length / (thickness * 1.1f)));
    float step = (length - 2 * kPad) / links;
    for (int i = 0; i < links; ++i) {
        float cx = kPad + step * (i + 0.5f);
        if (i % 2 == 0) {
            svg.Ellipse(cx, thickness / 2, step * 0.62f, thickness / 2 - kPad, metal);
            svg.Plain();
            svg.Ellipse(cx, thickness / 2, step * 0.32f, thickness * 0.16f, p::kGunmetal);
            svg.Outlined();
        } else {
            svg.Rect(cx - step * 0.6f, thickness * 0.36f, step * 1.2f, thickness * 0.28f, metal,
                     thickness * 0.12f);
        }
    }
    return svg;
}

Svg PropPainter::TurtleShell(float w, float h, const std::string& shell, const std::string& dark) {
    Svg svg(w, h);
    // Spikes first, so the dome overlaps their roots.
    for (int i = 0; i < 5; ++i) {
        float u = 0.2f + 0.15f * i;
        // The sine reduces to sin(pi * u), highest in the middle. At u = 0.5 `top` is 0.92 of the
        // height and the tip would be at 1.06, so it is capped at the inner edge; the base at 0.72
        // stays under the dome's 0.82.
        float top = h * (0.62f + 0.3f * std::sin(3.14159265f * (0.1f + 0.8f * (u - 0.1f) / 0.8f)));
        svg.Polygon({{w * (u - 0.06f), top - h * 0.2f},
                     {w * (u + 0.06f), top - h * 0.2f},
                     {w * u, std::min(h - kPad, top + h * 0.14f)}},
                    p::kCream);
    }
    svg.Path(SvgPath()
                 .MoveTo(kPad, h * 0.22f)
                 .QuadTo(w * 0.05f, h * 0.82f, w * 0.5f, h * 0.82f)
                 .QuadTo(w * 0.95f, h * 0.82f, w - kPad, h * 0.22f)
                 .Close(),
             shell);
    // Plates on the dome and the rim beneath.
    for (float u : {0.3f, 0.5f, 0.7f})
        svg.Path(SvgPath()
                     .MoveTo(w * (u - 0.09f), h * 0.3f)
                     .LineTo(w * (u - 0.06f), h * 0.6f)
                     .LineTo(w * (u + 0.06f), h * 0.6f)
                     .LineTo(w * (u + 0.09f), h * 0.3f)
                     .Close(),
                 dark);
    // Painted last to cover the dome's straight bottom edge at 0.22 of the height.
    svg.Rect(kPad, kPad + h * 0.08f, w - 2 * kPad, h * 0.16f, p::kSand, h * 0.06f);
    return svg;
}

Svg PropPainter::TurtleHead(float size, const std::string& skin) {
    Svg svg(size, size * 0.7f);
    float h = size * 0.7f;
    svg.Path(SvgPath()
                 .MoveTo(kPad, h * 0.2f)
                 .LineTo(size * 0.5f, h * 0.15f)
                 .QuadTo(size - kPad, h * 0.15f, size - kPad, h * 0.5f)
                 .QuadTo(size - kPad, h - kPad, size * 0.55f, h - kPad)
                 .QuadTo(size * 0.3f, h * 0.95f, kPad, h * 0.6f)
                 .Close(),
             skin);
    // An angry eye and a hooked beak of a mouth.
    svg.Circle(size * 0.62f, h * 0.62f, size * 0.1f, p::kWhite);
    svg.Plain();
    svg.Circle(size * 0.65f, h * 0.6f, size * 0.05f, p::kInk);
    svg.Outlined();
    // This line above the eye slopes down toward the front, on the right, and reads as the brow;
    // the curve below the eye is the mouth.
    svg.Line(SvgPath().MoveTo(size * 0.48f, h * 0.82f).LineTo(size * 0.76f, h * 0.72f),
             size * 0.05f);
    svg.Line(SvgPath()
                 .MoveTo(size * 0.6f, h * 0.35f)
                 .QuadTo(size * 0.8f, h * 0.3f, size * 0.95f, h * 0.42f),
             size * 0.04f);
    return svg;
}

Svg PropPainter::Stub(float w, float h, const std::string& skin) {
    Svg svg(w, h);
    svg.Rect(kPad, kPad, w - 2 * kPad, h - 2 * kPad, skin, (w - 2 * kPad) * 0.45f);
    return svg;
}

Svg PropPainter::StoneChunk(float w, float h, int variant) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    svg.Rect(x0, y0, bw, bh, p::kGrey, bh * 0.08f);
    svg.Plain();
    svg.Rect(x0 + bw * 0.03f, y0 + bh * 0.72f, bw * 0.94f, bh * 0.18f, p::kStoneLight, bh * 0.06f);
    svg.Outlined();
    // Two courses of bricks; the joints shift with the variant.
    svg.Line(SvgPath().MoveTo(x0, y0 + bh * 0.5f).LineTo(x0 + bw, y0 + bh * 0.5f),
             Svg::kOutline * 0.6f, p::kStoneDark);
    // Just the parity of `variant` counts, so 2 paints the same as 0.
    float shift = (variant % 2) ? 0.25f : 0.0f;
    for (float u : {0.33f + shift, 0.83f - shift})
        svg.Line(SvgPath().MoveTo(x0 + bw * u, y0 + bh * 0.5f).LineTo(x0 + bw * u, y0 + bh),
                 Svg::kOutline * 0.6f, p::kStoneDark);
    svg.Line(SvgPath()
                 .MoveTo(x0 + bw * (0.58f - shift * 0.5f), y0)
                 .LineTo(x0 + bw * (0.58f - shift * 0.5f), y0 + bh * 0.5f),
             Svg::kOutline * 0.6f, p::kStoneDark);
    return svg;
}

Svg PropPainter::TowerTop(float w, float h) {
    Svg svg(w, h);
    float x0 = kPad, y0 = kPad, bw = w - 2 * kPad, bh = h - 2 * kPad;
    // Battlements on a wider cornice.
    int merlons = 4;
    // Four merlons and the three gaps between them share the width, hence sevenths; the last
    // merlon ends at the right edge.
    float mw = bw / (merlons * 2 - 1);
    for (int i = 0; i < merlons; ++i)
        svg.Rect(x0 + mw * 2 * i, y0 + bh * 0.45f, mw, bh * 0.55f, p::kStoneLight, mw * 0.1f);
    // Reaches up to 0.5 while the merlons start at 0.45, so it hides their roots.
    svg.Rect(x0, y0, bw, bh * 0.5f, p::kGrey, bh * 0.08f);
    svg.Line(
        SvgPath().MoveTo(x0 + bw * 0.05f, y0 + bh * 0.2f).LineTo(x0 + bw * 0.95f, y0 + bh * 0.2f),
        Svg::kOutline * 0.6f, p::kStoneDark);
    return svg;
}

Svg PropPainter::Flag(float w, float h, const std::string& cloth) {
    Svg svg(w, h);
    svg.Rect(kPad, kPad, w * 0.1f, h - 2 * kPad, p::kWoodDark, w * 0.04f);
    // The cloth starts at the pole's right side, kPad plus a tenth of the width, and narrows to a
    // point.
    svg.Path(SvgPath()
                 .MoveTo(w * 0.1f + kPad, h - kPad)
                 .LineTo(w - kPad, h * 0.82f)
                 .LineTo(w * 0.1f + kPad, h * 0.6f)
                 .Close(),
             cloth);
    svg.Polygon(Star(w * 0.42f, h * 0.8f, w * 0.12f, w * 0.05f, 5, 3.14159265f / 2), p::kGold);
    return svg;
}

}  // namespace figuregen
