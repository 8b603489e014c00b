/*
 * Draws the parts of animals, blobs and winged figures as separate SVG pictures. Each method
 * depends on its arguments alone: it sizes a new Svg, lays shapes into it from back to front, so
 * that later shapes cover earlier ones, and returns it by value. Positions are fractions of the
 * picture's size with y pointing up, and faces look to +x. Plain() and Outlined() switch the ink
 * edge for the shapes that follow, so a Plain() without its Outlined() would strip the edges from
 * the rest of that picture.
 */
#include "CreaturePainter.h"

#include <cmath>

#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {
// Inset from the picture's border. An SVG stroke straddles its path, so a shape drawn right up to
// the border would lose the outer half of its outline. Widths and heights must exceed twice this,
// or radii such as w / 2 - kPad turn negative.
constexpr float kPad = Svg::kOutline;
}

Svg CreaturePainter::AnimalBody(float w, float h, const std::string& fur,
                                const std::string& belly) {
    Svg svg(w, h);
    svg.Ellipse(w / 2, h / 2, w / 2 - kPad, h / 2 - kPad, fur);
    svg.Plain();
    // The patch spans 0.18 to 0.86 of the length and 0.1 to 0.5 of the height, so it keeps to the
    // lower half of the body.
    svg.Ellipse(w * 0.52f, h * 0.3f, w * 0.34f, h * 0.2f, belly);
    svg.Outlined();
    // A hump of shoulders at the front, where strength shows.
    svg.Line(
        SvgPath().MoveTo(w * 0.62f, h * 0.9f).QuadTo(w * 0.75f, h * 0.8f, w * 0.78f, h * 0.62f),
        Svg::kOutline * 0.7f);
    return svg;
}

Svg CreaturePainter::BuffaloHead(float size, const std::string& fur, const std::string& muzzle) {
    Svg svg(size, size);
    // The head is laid out in units of r from the centre. The border lies 0.5 / 0.3 = 1.67 units
    // out, which leaves room for the ears, whose far ends are at 1.05 + 0.38 = 1.43. BuffaloHorns
    // repeats c and r, so change them together.
    float c = size / 2, r = size * 0.3f;
    auto X = [&](float u) { return c + u * r; };
    auto Y = [&](float v) { return c + v * r; };
    // Ears out to the sides, then the head, broad at the brow, narrowing to the muzzle.
    for (float side : {-1.f, 1.f})
        svg.Ellipse(X(side * 1.05f), Y(0.45f), r * 0.38f, r * 0.18f, fur);
    svg.Path(SvgPath()
                 .MoveTo(X(-0.85f), Y(0.8f))
                 .QuadTo(X(0.1f), Y(1.15f), X(0.95f), Y(0.8f))
                 .QuadTo(X(1.05f), Y(-0.3f), X(0.75f), Y(-0.8f))
                 .LineTo(X(-0.45f), Y(-0.8f))
                 .QuadTo(X(-1.0f), Y(-0.3f), X(-0.85f), Y(0.8f))
                 .Close(),
             fur);
    svg.Ellipse(X(0.2f), Y(-0.75f), r * 0.78f, r * 0.45f, muzzle);
    for (float u : {-0.15f, 0.55f})
        svg.Ellipse(X(u), Y(-0.78f), r * 0.1f, r * 0.14f, p::kInk);
    // A quadratic curve's midpoint lies halfway between its level ends and its control point, so
    // the ring hangs to (-1.0 - 1.4) / 2 = -1.2, the lower edge of the muzzle.
    svg.Line(SvgPath().MoveTo(X(0.0f), Y(-1.0f)).QuadTo(X(0.2f), Y(-1.4f), X(0.4f), Y(-1.0f)),
             Svg::kOutline * 1.6f, p::kGold);
    // Angry eyes under a heavy brow.
    for (float u : {-0.35f, 0.55f}) {
        svg.Plain();
        svg.Ellipse(X(u), Y(0.15f), r * 0.15f, r * 0.2f, p::kRed);
        // Both pupils are shifted 0.05 the same way, to +x, so the gaze follows the way the head
        // faces.
        svg.Circle(X(u + 0.05f), Y(0.12f), r * 0.07f, p::kInk);
        svg.Outlined();
    }
    // The inner end of each brow is lower, 0.3 against 0.5 outside; that slope makes the frown,
    // and swapping the heights would make the face look worried.
    svg.Line(SvgPath().MoveTo(X(-0.65f), Y(0.5f)).LineTo(X(-0.1f), Y(0.3f)), r * 0.16f);
    svg.Line(SvgPath().MoveTo(X(0.25f), Y(0.3f)).LineTo(X(0.85f), Y(0.5f)), r * 0.16f);
    // A shaggy fringe between the horns.
    svg.Polygon({{X(-0.5f), Y(0.85f)},
                 {X(-0.3f), Y(0.55f)},
                 {X(-0.1f), Y(0.85f)},
                 {X(0.1f), Y(0.55f)},
                 {X(0.3f), Y(0.85f)},
                 {X(0.5f), Y(0.55f)},
                 {X(0.65f), Y(0.85f)},
                 {X(0.1f), Y(1.05f)}},
                p::kBrownDark);
    return svg;
}

Svg CreaturePainter::BuffaloHorns(float size, const std::string& horn) {
    Svg svg(size, size);
    // The same centre and unit as in BuffaloHead, so the two pictures line up when they have the
    // same size and centre: the horn roots, 0.78 to 1.15 units up, then fall on the brow.
    float c = size / 2, r = size * 0.3f;
    auto X = [&](float u) { return c + u * r; };
    auto Y = [&](float v) { return c + v * r; };
    // Two great horns sweeping out wide from the brow and curling up at the tips.
    for (float side : {-1.f, 1.f})
        svg.Path(SvgPath()
                     .MoveTo(X(side * 0.3f), Y(1.15f))
                     .QuadTo(X(side * 1.05f), Y(1.2f), X(side * 1.55f), Y(1.62f))
                     .QuadTo(X(side * 1.65f), Y(0.6f), X(side * 0.5f), Y(0.78f))
                     .Close(),
                 horn);
    return svg;
}

Svg CreaturePainter::TuftTail(float size, const std::string& fur, const std::string& tuft) {
    Svg svg(size, size * 0.6f);
    float h = size * 0.6f;
    svg.Line(SvgPath()
                 .MoveTo(size - kPad, h * 0.6f)
                 .QuadTo(size * 0.55f, h * 0.7f, size * 0.3f, h * 0.35f),
             size * 0.09f);
    // The same curve again, thinner and in the fur colour, over the wide stroke. What still shows
    // of the first is a border of (0.09 - 0.05) / 2 = 0.02 of the size on each side, so both paths
    // must stay identical.
    svg.Line(SvgPath()
                 .MoveTo(size - kPad, h * 0.6f)
                 .QuadTo(size * 0.55f, h * 0.7f, size * 0.3f, h * 0.35f),
             size * 0.05f, fur);
    svg.Polygon({{size * 0.34f, h * 0.45f},
                 {kPad, h * 0.3f},
                 {size * 0.12f, h * 0.15f},
                 {size * 0.05f, kPad},
                 {size * 0.3f, h * 0.22f}},
                tuft);
    return svg;
}

Svg CreaturePainter::Blob(float w, float h, const std::string& body, const std::string& belly) {
    Svg svg(w, h);
    // Two stubby horns on top.
    for (float u : {0.3f, 0.7f})
        svg.Polygon({{w * (u - 0.08f), h * 0.82f},
                     {w * (u + 0.08f), h * 0.82f},
                     {w * (u + (u < 0.5f ? -0.05f : 0.05f)), h - kPad}},
                    p::kCream);
    // The dome goes over the horns and hides their bases: these sit at 0.82 of the height, while
    // the dome's edge there is at about 0.83 or higher. Its bottom is flat, so the blob can rest
    // on a floor.
    svg.Path(SvgPath()
                 .MoveTo(kPad + w * 0.05f, kPad)
                 .LineTo(w - kPad - w * 0.05f, kPad)
                 .QuadTo(w - kPad, kPad, w - kPad, h * 0.3f)
                 .QuadTo(w - kPad, h * 0.9f, w / 2, h * 0.9f)
                 .QuadTo(kPad, h * 0.9f, kPad, h * 0.3f)
                 .QuadTo(kPad, kPad, kPad + w * 0.05f, kPad)
                 .Close(),
             body);
    svg.Plain();
    svg.Ellipse(w * 0.5f, h * 0.2f, w * 0.3f, h * 0.12f, belly);
    svg.Outlined();
    // A wide grin with teeth below the eye.
    svg.Path(SvgPath()
                 .MoveTo(w * 0.35f, h * 0.34f)
                 .QuadTo(w * 0.6f, h * 0.24f, w * 0.85f, h * 0.36f)
                 .QuadTo(w * 0.62f, h * 0.1f, w * 0.35f, h * 0.34f)
                 .Close(),
             p::kInk);
    // The teeth hang from the upper lip and go on after the mouth, which would cover them
    // otherwise.
    for (float u : {0.48f, 0.6f, 0.72f})
        svg.Polygon(
            {{w * (u - 0.04f), h * 0.31f}, {w * (u + 0.04f), h * 0.31f}, {w * u, h * 0.23f}},
            p::kWhite);
    return svg;
}

Svg CreaturePainter::BigEye(float size, const std::string& iris, bool closed) {
    Svg svg(size, size);
    float c = size / 2, r = size / 2 - kPad;
    // The closed eye has the same centre and radius as the open one, so one picture can replace
    // the other without a jump. The iris colour is not used here.
    if (closed) {
        svg.Circle(c, c, r, p::kPurpleDark);
        svg.Line(SvgPath().MoveTo(c - r * 0.7f, c).QuadTo(c, c - r * 0.5f, c + r * 0.7f, c),
                 Svg::kOutline * 1.2f);
        return svg;
    }
    svg.Circle(c, c, r, p::kWhite);
    // Iris and pupil are set off centre to +x for the look ahead; the iris ends at 0.18 + 0.55 =
    // 0.73 of the radius, so white remains around it.
    svg.Circle(c + r * 0.18f, c - r * 0.05f, r * 0.55f, iris);
    svg.Plain();
    svg.Circle(c + r * 0.25f, c - r * 0.05f, r * 0.28f, p::kInk);
    svg.Circle(c + r * 0.08f, c + r * 0.18f, r * 0.13f, p::kWhite);
    svg.Outlined();
    // A cross brow that makes the stare angry.
    svg.Line(SvgPath().MoveTo(c - r * 0.9f, c + r * 0.75f).LineTo(c + r * 0.7f, c + r * 0.5f),
             Svg::kOutline * 2.2f);
    return svg;
}

Svg CreaturePainter::Nub(float w, float h, const std::string& fill) {
    Svg svg(w, h);
    svg.Ellipse(w / 2, h / 2, w / 2 - kPad, h / 2 - kPad, fill);
    return svg;
}

Svg CreaturePainter::InsectBody(float w, float h, const std::string& body,
                                const std::string& face) {
    Svg svg(w, h);
    float cx = w / 2;
    float headR = w * 0.36f;
    // Leaves 0.12 of the height above the head for the antennae. The picture must be tall for its
    // width: 0.88 h - kPad has to exceed about 0.58 w, or bodyTop below is not positive and the
    // abdomen vanishes.
    float headY = h - kPad - headR - h * 0.12f;
    // Antennae curling forward from the top of the head.
    for (float dx : {-0.1f, 0.15f}) {
        svg.Line(SvgPath()
                     .MoveTo(cx + w * dx, headY + headR * 0.8f)
                     .QuadTo(cx + w * (dx + 0.1f), h - kPad, cx + w * (dx + 0.35f), h - kPad * 2),
                 Svg::kOutline * 0.9f);
        svg.Circle(cx + w * (dx + 0.35f), h - kPad * 2.5f, w * 0.06f, body);
    }
    // The abdomen in bands.
    float bodyTop = headY - headR * 0.6f;
    // The abdomen rises from kPad to bodyTop + kPad, which is above the head's lower edge, so the
    // head drawn later covers the joint and no gap shows.
    svg.Ellipse(cx, bodyTop / 2 + kPad, w * 0.28f, bodyTop / 2, body);
    for (int i = 1; i <= 3; ++i) {
        float y = bodyTop * (0.25f * i);
        svg.Line(SvgPath().MoveTo(cx - w * 0.22f, y).LineTo(cx + w * 0.22f, y),
                 Svg::kOutline * 0.6f, face);
    }
    svg.Circle(cx, headY, headR, face);
    svg.Plain();
    // Both eyes lie right of the head's middle, at 0.15 and 0.6 of its radius, which turns the
    // face to +x.
    svg.Ellipse(cx + headR * 0.15f, headY + headR * 0.05f, headR * 0.16f, headR * 0.26f, p::kInk);
    svg.Ellipse(cx + headR * 0.6f, headY, headR * 0.16f, headR * 0.26f, p::kInk);
    svg.Outlined();
    svg.Line(SvgPath()
                 .MoveTo(cx - headR * 0.05f, headY + headR * 0.42f)
                 .LineTo(cx + headR * 0.35f, headY + headR * 0.3f),
             Svg::kOutline * 0.8f);
    svg.Line(SvgPath()
                 .MoveTo(cx + headR * 0.45f, headY + headR * 0.3f)
                 .LineTo(cx + headR * 0.8f, headY + headR * 0.42f),
             Svg::kOutline * 0.8f);
    return svg;
}

Svg CreaturePainter::ButterflyWing(float w, float h, const std::string& wing,
                                   const std::string& edge) {
    Svg svg(w, h);
    // Both lobes and the three veins start from this one point, so the wing stays joined when it
    // is turned about its root.
    Vector2 root{w - kPad * 2, h * 0.5f};
    // The big upper lobe and a smaller lower one.
    svg.Path(SvgPath()
                 .MoveTo(root.x, root.y)
                 .QuadTo(w * 0.6f, h - kPad, kPad + w * 0.08f, h - kPad)
                 .QuadTo(kPad, h * 0.75f, w * 0.2f, h * 0.55f)
                 .QuadTo(w * 0.5f, h * 0.5f, root.x, root.y)
                 .Close(),
             wing);
    svg.Path(SvgPath()
                 .MoveTo(root.x, root.y)
                 .QuadTo(w * 0.55f, h * 0.48f, w * 0.3f, h * 0.25f)
                 .QuadTo(w * 0.32f, kPad, w * 0.55f, kPad + h * 0.05f)
                 .QuadTo(w * 0.8f, h * 0.2f, root.x, root.y)
                 .Close(),
             wing);
    // Dark veins and white spots along the edge.
    svg.Line(SvgPath().MoveTo(root.x, root.y).LineTo(w * 0.25f, h * 0.85f), Svg::kOutline * 0.7f,
             edge);
    svg.Line(SvgPath().MoveTo(root.x, root.y).LineTo(w * 0.45f, h * 0.62f), Svg::kOutline * 0.7f,
             edge);
    svg.Line(SvgPath().MoveTo(root.x, root.y).LineTo(w * 0.45f, h * 0.2f), Svg::kOutline * 0.7f,
             edge);
    svg.Plain();
    for (const Vector2& spot :
         {Vector2{0.12f, 0.9f}, Vector2{0.22f, 0.94f}, Vector2{0.08f, 0.78f}, Vector2{0.4f, 0.12f}})
        svg.Circle(w * spot.x, h * spot.y, w * 0.03f, p::kWhite);
    svg.Outlined();
    return svg;
}

}  // namespace figuregen
