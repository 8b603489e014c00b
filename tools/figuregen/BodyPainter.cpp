/*
 * Draws torsos, limbs, hands, feet and extras such as wings, tails and capes as small vector
 * pictures. The methods do not depend on one another: a call makes its own canvas from the size
 * passed in, places its shapes as shares of that size and returns the picture by value.
 * Coordinates start at the bottom-left with y growing upwards, so a share near 1 of the height
 * lies at the top. Later shapes cover earlier ones, so the order of the drawing calls is part of
 * each design.
 */
#include "BodyPainter.h"

#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {
// Limb, Torso, Skirt and Cape take this off both sides, so a width or height passed to them must
// exceed 2 * kPad, or the inner size becomes zero or negative.
constexpr float kPad = Svg::kOutline;  // room for the outline inside the picture
}

Svg BodyPainter::Limb(float width, float length, const std::string& fill, const std::string& cuff) {
    Svg svg(width, length);
    float w = width - 2 * kPad, h = length - 2 * kPad;
    // A corner radius of half the width turns the short ends into half circles, provided the limb
    // is longer than it is wide.
    svg.Rect(kPad, kPad, w, h, fill, w / 2);
    // The cuff covers 76% to 96% of the inner length, which leaves a sliver of the limb's own
    // colour at the tip.
    if (!cuff.empty()) svg.Rect(kPad, kPad + h * 0.76f, w, h * 0.2f, cuff, w * 0.2f);
    return svg;
}

Svg BodyPainter::Hand(float size, HandStyle style, const std::string& fill) {
    Svg svg(size, size);
    // r reaches from the middle to the margin, so c - r equals kPad and offsets of up to r stay
    // inside the picture.
    float c = size / 2, r = size / 2 - kPad;
    switch (style) {
        case HandStyle::Fist:
            svg.Circle(c, c, r * 0.86f, fill);
            svg.Line(SvgPath()
                         .MoveTo(c + r * 0.1f, c + r * 0.45f)
                         .QuadTo(c + r * 0.5f, c, c + r * 0.1f, c - r * 0.4f),
                     Svg::kOutline * 0.6f);
            break;
        case HandStyle::Mitten:
            svg.Ellipse(c, c, r * 0.8f, r * 0.95f, fill);
            break;
        case HandStyle::Glove:
            // The white cuff spans c - r to c - 0.3r, and the palm drawn next reaches down to c -
            // 0.6r. Being second, the palm hides the cuff's upper edge and the two join without a
            // gap.
            svg.Rect(c - r * 0.45f, kPad, r * 0.9f, r * 0.7f, p::kWhite, r * 0.15f);
            svg.Circle(c, c + r * 0.2f, r * 0.8f, fill);
            svg.Ellipse(c + r * 0.55f, c + r * 0.1f, r * 0.3f, r * 0.42f, fill);
            // The outline is off for the white highlight alone. It is a setting of the picture,
            // not of one shape, so it has to be switched back on for whatever is drawn later.
            svg.Plain();
            svg.Ellipse(c - r * 0.25f, c + r * 0.5f, r * 0.25f, r * 0.15f, p::kWhite);
            svg.Outlined();
            break;
        case HandStyle::Claw: {
            svg.Circle(c, c + r * 0.15f, r * 0.6f, fill);
            // The claws stand at c - 0.4r, c and c + 0.4r. Their bases at c - 0.25r lie above the
            // palm's lowest point, c - 0.45r, so they overlap the palm, and their tips end at the
            // bottom margin.
            for (int i = -1; i <= 1; ++i) {
                float x = c + i * r * 0.4f;
                svg.Polygon({{x - r * 0.17f, c - r * 0.25f},
                             {x + r * 0.17f, c - r * 0.25f},
                             {x + r * 0.05f, kPad}},
                            p::kBone);
            }
            break;
        }
    }
    return svg;
}

Svg BodyPainter::Foot(float size, const std::string& fill, bool boot) {
    float h = size * 0.55f;
    Svg svg(size, h);
    // A boot's shaft rises to the top margin, a shoe stops at 70% of the height: for a size of 0.2
    // the picture is 0.11 high and the shoe's upper edge lies 0.077 above the bottom margin.
    float bottom = kPad, top = h - kPad;
    SvgPath shoe;
    shoe.MoveTo(kPad, bottom)
        .LineTo(size - kPad * 2, bottom)
        .QuadTo(size - kPad, bottom + h * 0.35f, size * 0.72f, bottom + h * 0.55f)
        .LineTo(size * 0.55f, boot ? top : bottom + h * 0.7f)
        .LineTo(kPad + size * 0.05f, boot ? top : bottom + h * 0.7f)
        .QuadTo(kPad, bottom + h * 0.4f, kPad, bottom)
        .Close();
    svg.Path(shoe, fill);
    // The sole ends at kPad + size - 3 * kPad, that is size - 2 * kPad, where the shoe's flat
    // underside turns up into the toe. The two have to change together.
    svg.Rect(kPad, bottom, size - kPad * 3, h * 0.16f, p::kBrownDark, h * 0.06f);
    return svg;
}

Svg BodyPainter::Torso(const TorsoLook& look) {
    Svg svg(look.width, look.height);
    float w = look.width - 2 * kPad, h = look.height - 2 * kPad;
    float x0 = kPad, y0 = kPad;
    float cx = look.width / 2;
    // A body a little narrower at the shoulders than at the hip, rounded.
    SvgPath body;
    // Taken off both sides, this leaves 0.84w at 85% of the height against the full w near the
    // bottom.
    float inset = w * 0.08f;
    body.MoveTo(x0 + w * 0.12f, y0)
        .LineTo(x0 + w * 0.88f, y0)
        .QuadTo(x0 + w, y0, x0 + w, y0 + h * 0.15f)
        .LineTo(x0 + w - inset, y0 + h * 0.85f)
        .QuadTo(x0 + w - inset, y0 + h, x0 + w * 0.75f, y0 + h)
        .LineTo(x0 + w * 0.25f, y0 + h)
        .QuadTo(x0 + inset, y0 + h, x0 + inset, y0 + h * 0.85f)
        .LineTo(x0, y0 + h * 0.15f)
        .QuadTo(x0, y0, x0 + w * 0.12f, y0)
        .Close();

    // One branch is a temporary and the other an lvalue, so the result is a new string in either
    // case. Binding it to a const reference keeps it alive until the end of the method; the same
    // holds for the accent.
    const std::string& skin = look.skin.empty() ? std::string(p::kSkin) : look.skin;
    const std::string& accent = look.accent.empty() ? std::string(p::kBrown) : look.accent;
    switch (look.style) {
        case TorsoStyle::Shirt:
        case TorsoStyle::Tunic:
            svg.Path(body, look.cloth);
            // Collar and a belt with a buckle.
            svg.Line(SvgPath()
                         .MoveTo(cx - w * 0.18f, y0 + h)
                         .LineTo(cx + w * 0.05f, y0 + h * 0.8f)
                         .LineTo(cx + w * 0.25f, y0 + h),
                     Svg::kOutline * 0.8f);
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.06f, w * 0.96f, h * 0.14f, accent);
            svg.Rect(cx + w * 0.08f, y0 + h * 0.04f, w * 0.2f, h * 0.18f, p::kGold, w * 0.03f);
            // The closure line runs from the collar's point at 0.8h down to 0.22h, exactly the
            // buckle's upper edge (0.04 + 0.18). It is all that sets a tunic apart from a shirt.
            if (look.style == TorsoStyle::Tunic)
                svg.Line(SvgPath()
                             .MoveTo(cx + w * 0.05f, y0 + h * 0.8f)
                             .LineTo(cx + w * 0.05f, y0 + h * 0.22f),
                         Svg::kOutline * 0.6f);
            break;
        case TorsoStyle::Vest:
            svg.Path(body, skin);
            // The panels cover 0.02w to 0.42w and 0.62w to 0.96w, so the skin painted first shows
            // in the gap between them. The belt comes last and crosses both.
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.02f, w * 0.4f, h * 0.9f, look.cloth, w * 0.1f);
            svg.Rect(x0 + w * 0.62f, y0 + h * 0.02f, w * 0.34f, h * 0.9f, look.cloth, w * 0.1f);
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.06f, w * 0.96f, h * 0.13f, accent);
            break;
        case TorsoStyle::Bare:
            svg.Path(body, skin);
            svg.Line(SvgPath()
                         .MoveTo(cx - w * 0.05f, y0 + h * 0.72f)
                         .QuadTo(cx + w * 0.15f, y0 + h * 0.62f, cx + w * 0.35f, y0 + h * 0.72f),
                     Svg::kOutline * 0.6f);
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.02f, w * 0.96f, h * 0.2f, look.cloth, w * 0.04f);
            break;
        case TorsoStyle::Tank:
            svg.Path(body, skin);
            svg.Rect(x0 + w * 0.1f, y0 + h * 0.05f, w * 0.8f, h * 0.8f, look.cloth, w * 0.12f);
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.04f, w * 0.96f, h * 0.13f, accent);
            break;
        case TorsoStyle::Ribs:
            // Here the cloth colour fills the body and the skin colour draws the ribs, at 0.45,
            // 0.59 and 0.73 of the height.
            svg.Path(body, look.cloth);
            for (int i = 0; i < 3; ++i) {
                float y = y0 + h * (0.45f + i * 0.14f);
                svg.Line(
                    SvgPath().MoveTo(x0 + w * 0.2f, y).QuadTo(cx, y + h * 0.05f, x0 + w * 0.8f, y),
                    Svg::kOutline * 0.7f, skin);
            }
            svg.Rect(x0 + w * 0.02f, y0 + h * 0.04f, w * 0.96f, h * 0.16f, accent);
            break;
        case TorsoStyle::Suit:
            svg.Path(body, look.cloth);
            svg.Circle(cx + w * 0.1f, y0 + h * 0.6f, w * 0.13f, accent);
            svg.Line(
                SvgPath().MoveTo(x0 + w * 0.1f, y0 + h * 0.3f).LineTo(x0 + w * 0.9f, y0 + h * 0.3f),
                Svg::kOutline * 0.6f);
            break;
        case TorsoStyle::Gown:
        case TorsoStyle::Robe:
            svg.Path(body, look.cloth);
            svg.Polygon(
                {{cx - w * 0.1f, y0 + h}, {cx + w * 0.3f, y0 + h}, {cx + w * 0.1f, y0 + h * 0.7f}},
                look.style == TorsoStyle::Gown ? p::kWhite : accent);
            svg.Rect(x0 + w * 0.04f, y0 + h * 0.05f, w * 0.92f, h * 0.12f, accent, w * 0.05f);
            break;
    }
    // The belly is painted last, over the style's details. It starts at 0.42h - 0.22h = 0.2h, the
    // upper edge of a shirt's belt, and takes the colour that the style shows at the front: skin
    // for Bare and Vest, cloth for the others.
    if (look.belly)
        svg.Ellipse(
            cx + w * 0.12f, y0 + h * 0.42f, w * 0.3f, h * 0.22f,
            look.style == TorsoStyle::Bare || look.style == TorsoStyle::Vest ? skin : look.cloth);
    return svg;
}

Svg BodyPainter::Skirt(float width, float height, const std::string& fill,
                       const std::string& trim) {
    Svg svg(width, height);
    float w = width - 2 * kPad, h = height - 2 * kPad;
    SvgPath skirt;
    skirt.MoveTo(kPad + w * 0.25f, kPad + h)
        .LineTo(kPad + w * 0.75f, kPad + h)
        .LineTo(kPad + w, kPad + h * 0.08f)
        .QuadTo(kPad + w * 0.5f, kPad - h * 0.02f, kPad, kPad + h * 0.08f)
        .Close();
    svg.Path(skirt, fill);
    svg.Rect(kPad + w * 0.02f, kPad + h * 0.02f, w * 0.96f, h * 0.12f, trim, h * 0.05f);
    for (int i = 1; i <= 2; ++i) {
        // The folds end at 0.5w and 0.75w near the hem. At the top their distance from the middle
        // shrinks to 40%, giving 0.5w and 0.6w, so they fan out with the skirt. They stop at
        // 0.18h, just above the trim, which ends at 0.14h.
        float x = kPad + w * (0.25f + 0.25f * i);
        svg.Line(SvgPath()
                     .MoveTo(kPad + w * 0.5f + (x - kPad - w * 0.5f) * 0.4f, kPad + h * 0.9f)
                     .LineTo(x, kPad + h * 0.18f),
                 Svg::kOutline * 0.5f);
    }
    return svg;
}

Svg BodyPainter::BatWing(float size, const std::string& bone, const std::string& skin) {
    Svg svg(size, size * 0.8f);
    float s = size, h = size * 0.8f;
    // Root at the bottom-right; the fingers spread up and to the left.
    Vector2 root{s - kPad * 2, kPad * 2};
    Vector2 tips[3] = {{kPad * 2, h * 0.55f}, {s * 0.3f, h - kPad}, {s * 0.72f, h - kPad}};
    SvgPath membrane;
    // The outline visits the tips from the last to the first and returns to the root. The control
    // points between tips are pulled in towards the root, which gives the scalloped edge.
    membrane.MoveTo(root.x, root.y).LineTo(tips[2].x, tips[2].y);
    membrane.QuadTo(s * 0.55f, h * 0.7f, tips[1].x, tips[1].y);
    membrane.QuadTo(s * 0.22f, h * 0.45f, tips[0].x, tips[0].y);
    membrane.QuadTo(s * 0.45f, h * 0.3f, root.x, root.y).Close();
    svg.Path(membrane, skin);
    // The bones go on after the membrane, since its fill would otherwise cover them.
    for (const Vector2& tip : tips)
        svg.Line(SvgPath().MoveTo(root.x, root.y).LineTo(tip.x, tip.y), Svg::kOutline * 0.9f, bone);
    return svg;
}

Svg BodyPainter::DevilTail(float size, const std::string& fill) {
    Svg svg(size, size * 0.7f);
    float h = size * 0.7f;
    SvgPath tail;
    tail.MoveTo(size - kPad, h * 0.5f)
        .CubicTo(size * 0.6f, h * 0.1f, size * 0.35f, h * 0.2f, size * 0.22f, h * 0.7f);
    // The same curve is stroked twice, first wide and then narrower in the fill colour. What
    // remains of the first stroke is a border of (0.08 - 0.045) / 2 = 0.0175 of the size on each
    // side. The tip is drawn last and hides the curve's end.
    svg.Line(tail, size * 0.08f);
    svg.Line(tail, size * 0.045f, fill);
    // The spade tip.
    svg.Polygon({{size * 0.22f, h * 0.62f},
                 {size * 0.06f, h * 0.78f},
                 {size * 0.2f, h - kPad},
                 {size * 0.36f, h * 0.8f}},
                fill);
    return svg;
}

Svg BodyPainter::PuffTail(float size, const std::string& fill) {
    Svg svg(size, size);
    svg.Circle(size / 2, size / 2, size / 2 - kPad, fill);
    return svg;
}

Svg BodyPainter::Cape(float width, float height, const std::string& fill, const std::string& trim) {
    Svg svg(width, height);
    float w = width - 2 * kPad, h = height - 2 * kPad;
    SvgPath cape;
    cape.MoveTo(kPad + w * 0.55f, kPad + h)
        .LineTo(kPad + w, kPad + h * 0.92f)
        .QuadTo(kPad + w * 0.8f, kPad + h * 0.4f, kPad + w * 0.9f, kPad)
        .LineTo(kPad, kPad + h * 0.05f)
        .QuadTo(kPad + w * 0.15f, kPad + h * 0.5f, kPad + w * 0.55f, kPad + h)
        .Close();
    svg.Path(cape, fill);
    // The trim follows the lower edge slightly inside it, so it needs adjusting whenever the
    // cape's bottom corners move.
    svg.Line(SvgPath()
                 .MoveTo(kPad + w * 0.05f, kPad + h * 0.07f)
                 .LineTo(kPad + w * 0.88f, kPad + h * 0.02f),
             Svg::kOutline * 1.6f, trim);
    return svg;
}

}  // namespace figuregen
