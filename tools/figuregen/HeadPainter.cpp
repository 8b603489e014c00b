/*
 * Draws the layers of a head seen turned to the right: the hair behind it, the head with its face,
 * the hair in front and the hat. Each layer is a separate picture on a square canvas of the same
 * size with the head's centre in the middle, so layers made from the same radius line up when
 * placed at one point. Shapes are given in head radii, u toward the face and v toward the crown,
 * and Canvas turns them into picture units. Later shapes cover earlier ones, so the drawing order
 * within a layer matters. The rabbit's ear is a picture on its own, with its own proportions.
 */
#include "HeadPainter.h"

#include <cmath>
#include <vector>

#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// Head-layer canvas: points given in head radii from the head's centre.
struct Canvas {
    // The head's radius in picture units; shapes are multiplied by it, so one set of numbers
    // serves heads of different sizes.
    float r;
    Svg svg;
    // The shapes below reach up to 1.6 radii from the centre, as with the bat hat's wings and the
    // headband's tails, so a canvas narrower than 3.2 radii, plus room for the outline, would cut
    // them off.
    explicit Canvas(float radius)
        : r(radius), svg(radius * HeadPainter::kCanvas, radius * HeadPainter::kCanvas) {}
    // Zero maps to the middle of the canvas and 1 to one radius right of it, so negative values
    // toward the back of the head are valid.
    float X(float u) const { return r * (HeadPainter::kCanvas / 2 + u); }
    float Y(float v) const { return r * (HeadPainter::kCanvas / 2 + v); }
    Vector2 P(float u, float v) const { return {X(u), Y(v)}; }
    std::vector<Vector2> Points(std::initializer_list<Vector2> uv) const {
        std::vector<Vector2> out;
        for (const Vector2& q : uv)
            out.push_back(P(q.x, q.y));
        return out;
    }
    // For radii, widths and line thicknesses. Unlike X and Y it adds no centre offset, which would
    // make a size too large by half the canvas.
    float L(float u) const { return r * u; }
};

// Draws an eye with a white glint up and to the left of its centre. The outline is switched off
// for both shapes and must be switched on again at the end, because the setting stays on the Svg
// for whatever is drawn next.
void Eye(Canvas& c, float u, float v, float scale, const std::string& color) {
    c.svg.Plain();
    c.svg.Ellipse(c.X(u), c.Y(v), c.L(0.11f * scale), c.L(0.16f * scale), color);
    c.svg.Circle(c.X(u - 0.03f * scale), c.Y(v + 0.05f * scale), c.L(0.045f * scale), p::kWhite);
    c.svg.Outlined();
}

// Takes the same u and v as the eye it belongs to. The lower end is 0.17 above the eye's centre,
// just clear of a full-size eye's half height of 0.16.
void Brow(Canvas& c, float u, float v, bool inwardDown, bool near) {
    // Angry brows drop toward the middle of the face: for the near eye that is its left end.
    float lo = v + 0.17f, hi = v + 0.3f;
    // For the Angry face the far eye at v -0.04 gets a brow from 0.26 on the left to 0.13 on the
    // right, and the near eye at -0.07 one from 0.10 to 0.23, so the two slope toward each other.
    float leftY = (near == inwardDown) ? lo : hi;
    float rightY = (near == inwardDown) ? hi : lo;
    c.svg.Line(SvgPath().MoveTo(c.X(u - 0.15f), c.Y(leftY)).LineTo(c.X(u + 0.15f), c.Y(rightY)),
               c.L(0.08f));
}

// The control point lies below both ends, which turns the corners up. The width is measured from
// the fixed left corner at 0.25, so a larger value stretches the mouth toward the front.
void Smile(Canvas& c, float width) {
    c.svg.Line(SvgPath()
                   .MoveTo(c.X(0.25f), c.Y(-0.42f))
                   .QuadTo(c.X(0.4f), c.Y(-0.55f), c.X(0.25f + width), c.Y(-0.4f)),
               c.L(0.06f));
}

// The reverse of Smile: the control point lies above both ends, so the corners hang down.
void Frown(Canvas& c) {
    c.svg.Line(SvgPath()
                   .MoveTo(c.X(0.22f), c.Y(-0.52f))
                   .QuadTo(c.X(0.42f), c.Y(-0.4f), c.X(0.62f), c.Y(-0.5f)),
               c.L(0.07f));
}

}  // namespace

// Works in two stages. Skull and Alien have outlines of their own and return from the first
// switch, so ears, beard and eye colour have no effect on them. The other faces go on to the round
// head, then the ear, the features and last the beard.
Svg HeadPainter::Head(const HeadLook& look) {
    Canvas c(look.radius);
    // The conditional makes a new string in either case; binding it to a const reference keeps
    // that string alive until the function returns.
    const std::string& eye = look.eye.empty() ? std::string(p::kInk) : look.eye;
    switch (look.face) {
        case Face::Skull:
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-0.9f), c.Y(0.1f))
                           .QuadTo(c.X(-0.95f), c.Y(0.95f), c.X(0.05f), c.Y(0.95f))
                           .QuadTo(c.X(1.0f), c.Y(0.95f), c.X(0.95f), c.Y(0.0f))
                           .LineTo(c.X(0.8f), c.Y(-0.45f))
                           .LineTo(c.X(0.7f), c.Y(-0.85f))
                           .LineTo(c.X(0.05f), c.Y(-0.85f))
                           .LineTo(c.X(-0.1f), c.Y(-0.45f))
                           .QuadTo(c.X(-0.85f), c.Y(-0.4f), c.X(-0.9f), c.Y(0.1f))
                           .Close(),
                       look.skin);
            // The socket at the front is a little narrower than the other, 0.18 against 0.2, which
            // suggests the turn of the head.
            c.svg.Ellipse(c.X(0.1f), c.Y(0.0f), c.L(0.2f), c.L(0.24f), p::kInk);
            c.svg.Ellipse(c.X(0.62f), c.Y(0.0f), c.L(0.18f), c.L(0.24f), p::kInk);
            c.svg.Plain();
            c.svg.Circle(c.X(0.12f), c.Y(0.0f), c.L(0.07f), p::kRed);
            c.svg.Circle(c.X(0.62f), c.Y(0.0f), c.L(0.07f), p::kRed);
            c.svg.Outlined();
            c.svg.Polygon(c.Points({{0.4f, -0.3f}, {0.32f, -0.45f}, {0.48f, -0.45f}}), p::kInk);
            c.svg.Rect(c.X(0.12f), c.Y(-0.8f), c.L(0.56f), c.L(0.25f), p::kWhite, c.L(0.04f));
            // The tooth block runs from 0.12 to 0.68. Lines at 0.26, 0.40 and 0.54 split it into
            // four teeth, each 0.14 wide.
            for (int i = 1; i < 4; ++i)
                c.svg.Line(SvgPath()
                               .MoveTo(c.X(0.12f + 0.14f * i), c.Y(-0.8f))
                               .LineTo(c.X(0.12f + 0.14f * i), c.Y(-0.55f)),
                           c.L(0.04f));
            // A member of a local object is not moved automatically on return, so without
            // std::move the whole drawing would be copied. The canvas is not used afterwards.
            return std::move(c.svg);
        case Face::Alien: {
            // A big bulb of a head narrowing to a small chin.
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(0.3f), c.Y(-0.95f))
                           .QuadTo(c.X(-0.2f), c.Y(-0.9f), c.X(-0.95f), c.Y(0.15f))
                           .QuadTo(c.X(-1.0f), c.Y(1.05f), c.X(0.05f), c.Y(1.0f))
                           .QuadTo(c.X(1.05f), c.Y(0.95f), c.X(0.9f), c.Y(0.0f))
                           .QuadTo(c.X(0.8f), c.Y(-0.7f), c.X(0.3f), c.Y(-0.95f))
                           .Close(),
                       look.skin);
            // Each eye is 0.44 wide, so they span -0.17 to 0.27 and 0.38 to 0.82 and leave a gap
            // of 0.11 between them.
            for (float u : {0.05f, 0.6f}) {
                c.svg.Path(SvgPath()
                               .MoveTo(c.X(u - 0.22f), c.Y(0.12f))
                               .QuadTo(c.X(u), c.Y(0.32f), c.X(u + 0.22f), c.Y(0.05f))
                               .QuadTo(c.X(u + 0.05f), c.Y(-0.3f), c.X(u - 0.22f), c.Y(0.12f))
                               .Close(),
                           p::kInk);
                c.svg.Plain();
                c.svg.Circle(c.X(u - 0.04f), c.Y(0.12f), c.L(0.05f), p::kWhite);
                c.svg.Outlined();
            }
            c.svg.Line(SvgPath().MoveTo(c.X(0.25f), c.Y(-0.6f)).LineTo(c.X(0.45f), c.Y(-0.6f)),
                       c.L(0.05f));
            return std::move(c.svg);
        }
        default:
            break;
    }

    c.svg.Ellipse(c.X(0), c.Y(0), c.L(1.0f), c.L(0.95f), look.skin);
    // A rabbit gets no round ear here, because its long ears are drawn separately by RabbitEar.
    if (look.ears && look.face != Face::Rabbit) {
        // Seen from the side the ear sits inside the head's outline, toward the back.
        c.svg.Ellipse(c.X(-0.3f), c.Y(-0.08f), c.L(0.14f), c.L(0.19f), look.skin);
        c.svg.Line(SvgPath()
                       .MoveTo(c.X(-0.27f), c.Y(0.02f))
                       .QuadTo(c.X(-0.38f), c.Y(-0.08f), c.X(-0.27f), c.Y(-0.18f)),
                   c.L(0.045f));
    }

    switch (look.face) {
        case Face::Kind:
        case Face::Cute:
        case Face::Pale:
            // The eyes sit right of centre because the head is turned. The far one, at 0.1, is
            // drawn at 0.9 of the size of the near one, and the other faces keep this ratio.
            Eye(c, 0.1f, -0.02f, 0.9f, eye);
            Eye(c, 0.55f, -0.05f, 1.0f, eye);
            if (look.face != Face::Pale) {
                c.svg.Plain();
                c.svg.SetOpacity(0.6f);
                c.svg.Ellipse(c.X(0.68f), c.Y(-0.32f), c.L(0.12f), c.L(0.07f), p::kPink);
                // Opacity stays set on the Svg, so without this reset the mouth would come out
                // see-through as well.
                c.svg.SetOpacity(1);
                c.svg.Outlined();
            }
            if (look.face == Face::Pale) {
                Brow(c, 0.1f, -0.02f, true, false);
                Brow(c, 0.55f, -0.05f, true, true);
                c.svg.Line(
                    SvgPath().MoveTo(c.X(0.25f), c.Y(-0.48f)).LineTo(c.X(0.62f), c.Y(-0.44f)),
                    c.L(0.06f));
                // A single fang whose top edge lies on the mouth line and whose tip points down to
                // -0.6.
                c.svg.Polygon(c.Points({{0.32f, -0.47f}, {0.4f, -0.47f}, {0.36f, -0.6f}}),
                              p::kWhite);
            } else {
                Smile(c, look.face == Face::Cute ? 0.28f : 0.33f);
            }
            break;
        case Face::Angry:
        case Face::Orc:
        case Face::Demon:
            // A demon's eyes are yellow whatever eye colour the look asks for; the other two faces
            // use the chosen colour.
            Eye(c, 0.1f, -0.04f, 0.9f, look.face == Face::Demon ? p::kYellow : eye);
            Eye(c, 0.55f, -0.07f, 1.0f, look.face == Face::Demon ? p::kYellow : eye);
            if (look.face == Face::Demon) {
                c.svg.Plain();
                // Slit pupils, placed by their lower left corner: 0.08 plus half the width of 0.05
                // puts the first at 0.105, close to the eye's centre at 0.1. They come after Eye
                // so that they lie on top of the yellow.
                c.svg.Rect(c.X(0.08f), c.Y(-0.15f), c.L(0.05f), c.L(0.2f), p::kInk);
                c.svg.Rect(c.X(0.53f), c.Y(-0.18f), c.L(0.05f), c.L(0.2f), p::kInk);
                c.svg.Outlined();
            }
            Brow(c, 0.1f, -0.04f, true, false);
            Brow(c, 0.55f, -0.07f, true, true);
            Frown(c);
            // Orc tusks stand up from the lower jaw, base at -0.55 and tip at -0.32, whereas the
            // demon's fangs below hang down from -0.46 to -0.62.
            if (look.face == Face::Orc)
                for (float u : {0.28f, 0.56f})
                    c.svg.Polygon(c.Points({{u - 0.06f, -0.55f}, {u + 0.06f, -0.55f}, {u, -0.32f}}),
                                  p::kWhite);
            if (look.face == Face::Demon)
                for (float u : {0.32f, 0.52f})
                    c.svg.Polygon(c.Points({{u - 0.05f, -0.46f}, {u + 0.05f, -0.46f}, {u, -0.62f}}),
                                  p::kWhite);
            break;
        case Face::Rabbit:
            // These eyes are higher than on the other faces to leave room for the muzzle: the near
            // one ends at -0.14 and the muzzle begins at -0.22.
            Eye(c, 0.15f, 0.05f, 0.9f, eye);
            Eye(c, 0.58f, 0.02f, 1.0f, eye);
            Brow(c, 0.15f, 0.05f, true, false);
            Brow(c, 0.58f, 0.02f, true, true);
            // Muzzle, nose, teeth and whiskers at the front of the face.
            c.svg.Ellipse(c.X(0.7f), c.Y(-0.42f), c.L(0.28f), c.L(0.2f), p::kWhite);
            c.svg.Polygon(c.Points({{0.78f, -0.25f}, {0.98f, -0.25f}, {0.88f, -0.38f}}), p::kPink);
            // The teeth reach from -0.75 up to -0.58 and so overlap the muzzle, whose lowest point
            // is -0.62; no gap shows between them.
            c.svg.Rect(c.X(0.62f), c.Y(-0.75f), c.L(0.18f), c.L(0.17f), p::kWhite, c.L(0.03f));
            // The offset is doubled at the tip, so the two whiskers fan out: they start 0.13 apart
            // and end 0.26 apart.
            for (float dv : {-0.05f, 0.08f})
                c.svg.Line(SvgPath()
                               .MoveTo(c.X(0.95f), c.Y(-0.38f + dv))
                               .LineTo(c.X(1.3f), c.Y(-0.3f + dv * 2)),
                           c.L(0.035f));
            break;
        default:
            break;
    }

    // Drawn after the face because it has to hang over the chin. It also covers the mouth, so a
    // new one is drawn on top; that one curves upward, even on a face that frowns.
    if (!look.beard.empty()) {
        c.svg.Path(SvgPath()
                       .MoveTo(c.X(-0.2f), c.Y(-0.1f))
                       .QuadTo(c.X(-0.15f), c.Y(-1.15f), c.X(0.45f), c.Y(-1.25f))
                       .QuadTo(c.X(1.05f), c.Y(-0.95f), c.X(0.95f), c.Y(-0.25f))
                       .QuadTo(c.X(0.55f), c.Y(-0.45f), c.X(0.4f), c.Y(-0.3f))
                       .QuadTo(c.X(0.1f), c.Y(-0.4f), c.X(-0.2f), c.Y(-0.1f))
                       .Close(),
                   look.beard);
        c.svg.Line(SvgPath()
                       .MoveTo(c.X(0.25f), c.Y(-0.5f))
                       .QuadTo(c.X(0.45f), c.Y(-0.58f), c.X(0.62f), c.Y(-0.48f)),
                   c.L(0.06f));
    }
    return std::move(c.svg);
}

// Draws the hair that lies over the head. With Hair::None the result is an empty picture of the
// usual size, so a caller can place it like the others.
Svg HeadPainter::HairFront(const HeadLook& look) {
    Canvas c(look.radius);
    const std::string& hair = look.hair;
    switch (look.hairStyle) {
        case Hair::None:
            break;
        case Hair::Spiky:
            // The points run from the back of the head over the spikes to the front, then return
            // along the jagged fringe across the forehead. They must stay in this order, or the
            // outline would cross itself.
            c.svg.Polygon(
                c.Points({{-1.0f, -0.1f},  {-1.08f, 0.3f}, {-1.3f, 0.5f},   {-0.85f, 0.72f},
                          {-0.82f, 1.12f}, {-0.4f, 0.95f}, {-0.12f, 1.28f}, {0.18f, 0.98f},
                          {0.55f, 1.15f},  {0.6f, 0.85f},  {1.02f, 0.72f},  {0.86f, 0.5f},
                          {0.98f, 0.28f},  {0.7f, 0.36f},  {0.52f, 0.2f},   {0.32f, 0.4f},
                          {0.05f, 0.3f},   {-0.2f, 0.45f}, {-0.48f, 0.32f}, {-0.66f, 0.12f}}),
                hair);
            break;
        case Hair::Mohawk:
            // The lowest point is at 0.62, so the strip stays on the crown and the sides of the
            // head remain bare.
            c.svg.Polygon(c.Points({{-0.7f, 0.62f},
                                    {-0.85f, 1.05f},
                                    {-0.45f, 0.98f},
                                    {-0.38f, 1.45f},
                                    {-0.05f, 1.12f},
                                    {0.15f, 1.55f},
                                    {0.32f, 1.05f},
                                    {0.7f, 1.25f},
                                    {0.62f, 0.78f},
                                    {0.0f, 0.9f}}),
                          hair);
            break;
        case Hair::Long:
        case Hair::Bob:
        case Hair::Ponytail:
        case Hair::Short:
            // One cap of hair serves four styles. Short is just this cap, Bob adds a side piece
            // below, and Long and Ponytail get their length from HairBack, so those two need both
            // pictures.
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-1.02f), c.Y(-0.2f))
                           .QuadTo(c.X(-1.12f), c.Y(1.05f), c.X(0.05f), c.Y(1.02f))
                           .QuadTo(c.X(0.95f), c.Y(1.0f), c.X(1.0f), c.Y(0.3f))
                           .QuadTo(c.X(0.6f), c.Y(0.55f), c.X(0.15f), c.Y(0.42f))
                           .QuadTo(c.X(-0.3f), c.Y(0.35f), c.X(-0.55f), c.Y(0.05f))
                           .QuadTo(c.X(-0.75f), c.Y(-0.1f), c.X(-1.02f), c.Y(-0.2f))
                           .Close(),
                       hair);
            if (look.hairStyle == Hair::Bob)
                c.svg.Path(SvgPath()
                               .MoveTo(c.X(-1.02f), c.Y(0.1f))
                               .QuadTo(c.X(-1.15f), c.Y(-0.6f), c.X(-0.7f), c.Y(-0.7f))
                               .LineTo(c.X(-0.4f), c.Y(-0.1f))
                               .Close(),
                           hair);
            break;
        case Hair::Topknot:
            c.svg.Circle(c.X(-0.1f), c.Y(1.08f), c.L(0.26f), hair);
            // The band spans 0.78 to 0.92 and is drawn after the knot, whose lowest point is 0.82,
            // so it covers the place where the knot meets the head.
            c.svg.Rect(c.X(-0.3f), c.Y(0.78f), c.L(0.4f), c.L(0.14f), p::kGold, c.L(0.05f));
            break;
    }
    return std::move(c.svg);
}

// Draws hair meant to lie behind the head, for Long and Ponytail; the other styles give an empty
// picture. The shapes run well inside the head's outline, so the head hides their inner edges when
// it is placed on top.
Svg HeadPainter::HairBack(const HeadLook& look) {
    Canvas c(look.radius);
    if (look.hairStyle == Hair::Long) {
        c.svg.Path(SvgPath()
                       .MoveTo(c.X(-0.6f), c.Y(0.9f))
                       .QuadTo(c.X(-1.35f), c.Y(0.4f), c.X(-1.2f), c.Y(-1.5f))
                       .QuadTo(c.X(-0.5f), c.Y(-1.35f), c.X(0.1f), c.Y(-1.5f))
                       .QuadTo(c.X(0.3f), c.Y(-0.6f), c.X(0.0f), c.Y(0.0f))
                       .Close(),
                   look.hair);
    } else if (look.hairStyle == Hair::Ponytail) {
        c.svg.Path(SvgPath()
                       .MoveTo(c.X(-0.75f), c.Y(0.65f))
                       .QuadTo(c.X(-1.55f), c.Y(0.55f), c.X(-1.4f), c.Y(-0.9f))
                       .QuadTo(c.X(-1.15f), c.Y(-0.3f), c.X(-0.8f), c.Y(0.2f))
                       .Close(),
                   look.hair);
        // The hair tie takes the hat's colour even when no hat is worn, and is pink if that colour
        // is not set.
        c.svg.Circle(c.X(-0.85f), c.Y(0.55f), c.L(0.14f),
                     look.hatColor.empty() ? p::kPink : look.hatColor);
    }
    return std::move(c.svg);
}

// Draws the hat as the layer above the hair. An unset trim becomes gold, but the main colour has
// no such fallback, so a look with a hat has to supply it.
Svg HeadPainter::HatPicture(const HeadLook& look) {
    Canvas c(look.radius);
    const std::string& color = look.hatColor;
    const std::string& trim = look.hatTrim.empty() ? std::string(p::kGold) : look.hatTrim;
    switch (look.hat) {
        case Hat::None:
            break;
        case Hat::HornHelmet:
            // Multiplying u by -1 and 1 draws a mirrored pair from one set of points. The horns
            // come before the dome so that it covers their roots.
            for (float side : {-1.f, 1.f}) {
                c.svg.Path(SvgPath()
                               .MoveTo(c.X(side * 0.78f), c.Y(0.35f))
                               .QuadTo(c.X(side * 1.35f), c.Y(0.55f), c.X(side * 1.4f), c.Y(1.45f))
                               .QuadTo(c.X(side * 1.05f), c.Y(0.9f), c.X(side * 0.72f), c.Y(0.72f))
                               .Close(),
                           p::kBone);
            }
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-1.05f), c.Y(0.25f))
                           .QuadTo(c.X(-1.05f), c.Y(1.12f), c.X(0.0f), c.Y(1.12f))
                           .QuadTo(c.X(1.05f), c.Y(1.12f), c.X(1.05f), c.Y(0.25f))
                           .Close(),
                       color);
            c.svg.Rect(c.X(-1.08f), c.Y(0.18f), c.L(2.16f), c.L(0.2f), trim, c.L(0.06f));
            // The nose guard is off centre, at 0.45 to 0.59, because the face is turned. Its top
            // at 0.25 overlaps the brim, which begins at 0.18.
            c.svg.Rect(c.X(0.45f), c.Y(-0.35f), c.L(0.14f), c.L(0.6f), trim, c.L(0.05f));
            break;
        case Hat::BatHat: {
            // A round cap with a bat's ears and two spread wings.
            for (float side : {-1.f, 1.f}) {
                c.svg.Path(SvgPath()
                               .MoveTo(c.X(side * 0.6f), c.Y(0.75f))
                               .LineTo(c.X(side * 1.55f), c.Y(1.25f))
                               .QuadTo(c.X(side * 1.45f), c.Y(0.75f), c.X(side * 1.6f), c.Y(0.4f))
                               .QuadTo(c.X(side * 1.3f), c.Y(0.55f), c.X(side * 1.2f), c.Y(0.3f))
                               .QuadTo(c.X(side * 1.0f), c.Y(0.55f), c.X(side * 0.8f), c.Y(0.35f))
                               .Close(),
                           color);
                c.svg.Polygon(
                    c.Points({{side * 0.2f, 1.1f}, {side * 0.55f, 1.1f}, {side * 0.45f, 1.5f}}),
                    color);
            }
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-1.02f), c.Y(0.3f))
                           .QuadTo(c.X(-1.0f), c.Y(1.25f), c.X(0.0f), c.Y(1.22f))
                           .QuadTo(c.X(1.0f), c.Y(1.25f), c.X(1.02f), c.Y(0.3f))
                           .Close(),
                       color);
            c.svg.Plain();
            c.svg.Circle(c.X(-0.2f), c.Y(0.75f), c.L(0.1f), p::kYellow);
            c.svg.Circle(c.X(0.25f), c.Y(0.75f), c.L(0.1f), p::kYellow);
            c.svg.Outlined();
            break;
        }
        case Hat::Crown:
            // The crown is centred on 0.05 rather than 0, with a base from -0.5 to 0.6. The red
            // jewel and the ball on the middle point use the same 0.05 and must move with it.
            c.svg.Polygon(c.Points({{-0.5f, 0.72f},
                                    {0.6f, 0.72f},
                                    {0.72f, 1.3f},
                                    {0.38f, 1.02f},
                                    {0.05f, 1.4f},
                                    {-0.28f, 1.02f},
                                    {-0.62f, 1.3f}}),
                          color);
            c.svg.Circle(c.X(0.05f), c.Y(0.9f), c.L(0.09f), p::kRed);
            c.svg.Circle(c.X(0.05f), c.Y(1.42f), c.L(0.07f), trim);
            break;
        case Hat::Cap:
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-1.02f), c.Y(0.3f))
                           .QuadTo(c.X(-1.0f), c.Y(1.15f), c.X(0.0f), c.Y(1.12f))
                           .QuadTo(c.X(0.95f), c.Y(1.1f), c.X(0.98f), c.Y(0.45f))
                           .Close(),
                       color);
            // The peak extends to the right only, the way the face looks, and is drawn over the
            // dome so that its edge shows in front.
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(0.5f), c.Y(0.5f))
                           .LineTo(c.X(1.45f), c.Y(0.42f))
                           .QuadTo(c.X(1.5f), c.Y(0.6f), c.X(0.9f), c.Y(0.7f))
                           .Close(),
                       color);
            c.svg.Circle(c.X(-0.1f), c.Y(1.14f), c.L(0.1f), trim);
            break;
        case Hat::Headband:
            // The loose tails come first, so the band drawn next covers the spot at the back where
            // they begin.
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-0.95f), c.Y(0.45f))
                           .LineTo(c.X(-1.55f), c.Y(0.15f))
                           .LineTo(c.X(-1.45f), c.Y(0.55f))
                           .LineTo(c.X(-1.6f), c.Y(0.75f))
                           .LineTo(c.X(-0.95f), c.Y(0.65f))
                           .Close(),
                       color);
            c.svg.Path(SvgPath()
                           .MoveTo(c.X(-1.0f), c.Y(0.38f))
                           .QuadTo(c.X(0.0f), c.Y(0.5f), c.X(0.98f), c.Y(0.38f))
                           .LineTo(c.X(0.92f), c.Y(0.62f))
                           .QuadTo(c.X(0.0f), c.Y(0.74f), c.X(-0.95f), c.Y(0.65f))
                           .Close(),
                       color);
            break;
        case Hat::Antennae:
            // Scaling u along the stalk makes it lean outward: the one at 0.35 goes from 0.21 at
            // the head to 0.56 at the tip, and the one at -0.25 from -0.15 to -0.4. The ball is
            // drawn last, over the stalk's end.
            for (float u : {-0.25f, 0.35f}) {
                c.svg.Line(SvgPath()
                               .MoveTo(c.X(u * 0.6f), c.Y(0.9f))
                               .QuadTo(c.X(u * 1.3f), c.Y(1.2f), c.X(u * 1.6f), c.Y(1.42f)),
                           c.L(0.07f));
                c.svg.Circle(c.X(u * 1.6f), c.Y(1.45f), c.L(0.12f), color);
            }
            break;
        case Hat::DemonHorns:
            for (float side : {-1.f, 1.f})
                c.svg.Path(SvgPath()
                               .MoveTo(c.X(side * 0.25f), c.Y(0.85f))
                               .QuadTo(c.X(side * 0.45f), c.Y(1.2f), c.X(side * 0.95f), c.Y(1.45f))
                               .QuadTo(c.X(side * 0.75f), c.Y(1.0f), c.X(side * 0.7f), c.Y(0.68f))
                               .Close(),
                           color);
            break;
        case Hat::Flower:
            for (int i = 0; i < 5; ++i) {
                // 1.2566 radians is 72 degrees, a fifth of a turn. Neighbouring petals are about
                // 0.165 apart with a radius of 0.1, so they overlap into one flower, and the disc
                // drawn afterwards fills the hole in the middle.
                float a = i * 1.2566f;
                c.svg.Circle(c.X(-0.55f + 0.14f * std::cos(a)), c.Y(0.78f + 0.14f * std::sin(a)),
                             c.L(0.1f), color);
            }
            c.svg.Circle(c.X(-0.55f), c.Y(0.78f), c.L(0.08f), trim);
            break;
    }
    return std::move(c.svg);
}

// Works in plain picture units instead of head radii: the length sets everything else. A length of
// 1 gives a picture 0.34 wide.
Svg HeadPainter::RabbitEar(float length, const std::string& fur, const std::string& inner) {
    float w = length * 0.34f;
    Svg svg(w, length);
    // The outline is drawn around the ellipse's edge, so the ellipse is made smaller to keep the
    // stroke inside the picture. The length must be large enough that half the width exceeds this
    // margin, or the radius would drop to zero or below.
    float pad = Svg::kOutline;
    svg.Ellipse(w / 2, length / 2, w / 2 - pad, length / 2 - pad, fur);
    svg.Plain();
    // The inner colour sits slightly toward the tip: for a length of 1 it runs from 0.22 to 0.88,
    // leaving more fur at the base.
    svg.Ellipse(w / 2, length * 0.55f, w * 0.22f, length * 0.33f, inner);
    svg.Outlined();
    return svg;
}

}  // namespace figuregen
