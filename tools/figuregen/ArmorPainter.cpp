/*
 * Draws pieces of armour as vector pictures in five looks. Look turns an index into a style with
 * its colours and flags, and the caller hands that result to Plate, Helmet, Shoulder and Greave,
 * which each build and return a picture of their own. They share no state and can be called in any
 * order. Inside a picture the order does matter, because a shape drawn later covers the earlier
 * ones. Sizes are fractions of the given measurements, and y grows upwards.
 */
#include "ArmorPainter.h"

#include <vector>

#include "HeadPainter.h"
#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {
// An outline is centred on the edge of its shape, so half its width lies outside. A margin of one
// full width keeps it inside the picture.
constexpr float kPad = Svg::kOutline;
}

// The values are filled in by position, so their order must follow the fields of ArmorLook. The
// four flags are switched on step by step: none for index 0, two for 1, three for 2 and all four
// from 3 on.
ArmorLook ArmorPainter::Look(int index) {
    switch (index) {
        case 0:
            return {ArmorStyle::Leather,
                    p::kBrown,
                    p::kWood,
                    p::kBrownDark,
                    false,
                    false,
                    false,
                    false,
                    ""};
        case 1:
            return {ArmorStyle::Iron,
                    p::kSteelDark,
                    p::kSteel,
                    p::kGreyDark,
                    true,
                    true,
                    false,
                    false,
                    ""};
        case 2:
            return {ArmorStyle::Knight,
                    p::kSteel,
                    p::kBlue,
                    p::kSteelDark,
                    true,
                    true,
                    true,
                    false,
                    ""};
        case 3:
            return {ArmorStyle::Dragon, p::kRed, p::kGold, p::kRedDark, true, true, true, true,
                    p::kRedDark};
        // Takes index 4 and everything else out of range, so -1 or 12 also gives the Legend look
        // instead of an error.
        default:
            return {ArmorStyle::Legend,
                    p::kGold,
                    p::kWhite,
                    p::kGoldDark,
                    true,
                    true,
                    true,
                    true,
                    p::kBlue};
    }
}

Svg ArmorPainter::Plate(const ArmorLook& look, float width, float height) {
    Svg svg(width, height);
    // The inner box, with its lower left corner at (x0, y0). Width and height must each be more
    // than two margins, or w and h drop to zero or below.
    float w = width - 2 * kPad, h = height - 2 * kPad, x0 = kPad, y0 = kPad, cx = width / 2;
    switch (look.style) {
        case ArmorStyle::Leather:
            // An open vest: two panels and a belt with a pouch.
            svg.Rect(x0, y0 + h * 0.1f, w * 0.34f, h * 0.85f, look.main, w * 0.08f);
            // The left panel ends at 0.34 of the width and this one begins at 0.62; the gap is the
            // opening of the vest. The belt comes after both so that it runs across them, and the
            // pouch after the belt.
            svg.Rect(x0 + w * 0.62f, y0 + h * 0.1f, w * 0.38f, h * 0.85f, look.main, w * 0.08f);
            svg.Rect(x0, y0 + h * 0.1f, w, h * 0.14f, look.dark);
            svg.Rect(x0 + w * 0.68f, y0 + h * 0.0f, w * 0.22f, h * 0.2f, look.trim, w * 0.04f);
            // Three buttons at 0.45, 0.62 and 0.79 of the height, on the middle line of the left
            // panel: 0.17 is half of 0.34.
            for (int i = 0; i < 3; ++i)
                svg.Circle(x0 + w * 0.17f, y0 + h * (0.45f + 0.17f * i), w * 0.03f, look.trim);
            break;
        // Every style but Leather shares this body and then gets its own decoration. A style
        // without a branch below gets the seam and rivets of the last one.
        default: {
            // A breastplate, wider at the chest, with a skirt of plates below.
            SvgPath plate;
            // The control points at 1.02 and -0.02 lie just outside the box, but a quadratic curve
            // does not reach its control point: the sides bulge to about 0.97 and 0.03 of the
            // width.
            plate.MoveTo(x0 + w * 0.05f, y0 + h)
                .LineTo(x0 + w * 0.95f, y0 + h)
                .QuadTo(x0 + w * 1.02f, y0 + h * 0.55f, x0 + w * 0.85f, y0 + h * 0.22f)
                .LineTo(x0 + w * 0.15f, y0 + h * 0.22f)
                .QuadTo(x0 - w * 0.02f, y0 + h * 0.55f, x0 + w * 0.05f, y0 + h)
                .Close();
            svg.Path(plate, look.main);
            // The plates start at 0.04, 0.35 and 0.66 and are 0.3 wide, which leaves narrow gaps
            // between them. They reach up to 0.24 while the breastplate ends at 0.22, so they must
            // be drawn after it to cover its lower edge.
            for (int i = 0; i < 3; ++i)
                svg.Rect(x0 + w * (0.04f + 0.31f * i), y0, w * 0.3f, h * 0.24f, look.dark,
                         w * 0.05f);
            if (look.style == ArmorStyle::Knight) {
                svg.Rect(cx - w * 0.07f, y0 + h * 0.3f, w * 0.14f, h * 0.6f, look.trim);
                svg.Rect(cx - w * 0.3f, y0 + h * 0.62f, w * 0.6f, h * 0.12f, look.trim);
            } else if (look.style == ArmorStyle::Dragon) {
                // Nine scales in rows at 0.85, 0.67 and 0.49 of the height. The column step of
                // 0.22 equals the width of a scale, so neighbours touch.
                for (int row = 0; row < 3; ++row)
                    for (int col = 0; col < 3; ++col)
                        svg.Path(SvgPath()
                                     .MoveTo(x0 + w * (0.18f + 0.22f * col),
                                             y0 + h * (0.85f - 0.18f * row))
                                     .QuadTo(x0 + w * (0.29f + 0.22f * col),
                                             y0 + h * (0.68f - 0.18f * row),
                                             x0 + w * (0.4f + 0.22f * col),
                                             y0 + h * (0.85f - 0.18f * row))
                                     .Close(),
                                 look.dark);
            } else if (look.style == ArmorStyle::Legend) {
                svg.Circle(cx, y0 + h * 0.6f, w * 0.14f, look.trim);
                // Drawn on top of the larger disc, which stays visible as a ring 0.06 of the width
                // wide.
                svg.Circle(cx, y0 + h * 0.6f, w * 0.08f, p::kRed);
                svg.Line(SvgPath()
                             .MoveTo(x0 + w * 0.15f, y0 + h * 0.88f)
                             .LineTo(x0 + w * 0.85f, y0 + h * 0.88f),
                         Svg::kOutline * 0.8f, look.trim);
            } else {
                svg.Line(SvgPath().MoveTo(cx, y0 + h * 0.3f).LineTo(cx, y0 + h * 0.92f),
                         Svg::kOutline * 0.6f);
                for (float u : {0.25f, 0.75f})
                    svg.Circle(x0 + w * u, y0 + h * 0.8f, w * 0.035f, look.trim);
            }
            break;
        }
    }
    return svg;
}

Svg ArmorPainter::Helmet(const ArmorLook& look, float r) {
    // The helmet takes its canvas factor from HeadPainter, so its size follows that of the head's
    // picture. Wings and horns reach 1.5 radii from the centre, so the factor has to be at least 3
    // to hold them.
    float side = r * HeadPainter::kCanvas;
    Svg svg(side, side);
    float c = side / 2;
    // X and Y take positions in head radii from the centre of the picture: with r = 10, X(-1.07)
    // is 10.7 left of the middle. The shapes below therefore scale with the head.
    auto X = [&](float u) { return c + u * r; };
    auto Y = [&](float v) { return c + v * r; };
    // Wings or horns behind the dome.
    if (look.style == ArmorStyle::Legend) {
        // One outline serves both sides, as dir mirrors its x values. The inner ends lie under the
        // dome, which is drawn later and hides them.
        for (float dir : {-1.f, 1.f})
            svg.Path(SvgPath()
                         .MoveTo(X(dir * 0.7f), Y(0.55f))
                         .QuadTo(X(dir * 1.1f), Y(1.45f), X(dir * 1.5f), Y(1.5f))
                         .QuadTo(X(dir * 1.3f), Y(1.1f), X(dir * 1.45f), Y(0.95f))
                         .QuadTo(X(dir * 1.15f), Y(0.85f), X(dir * 1.3f), Y(0.55f))
                         .QuadTo(X(dir * 1.0f), Y(0.55f), X(dir * 0.7f), Y(0.35f))
                         .Close(),
                     look.trim);
    } else if (look.style == ArmorStyle::Dragon) {
        for (float dir : {-1.f, 1.f})
            svg.Path(SvgPath()
                         .MoveTo(X(dir * 0.45f), Y(0.8f))
                         .QuadTo(X(dir * 0.8f), Y(1.0f), X(dir * 1.2f), Y(1.5f))
                         .QuadTo(X(dir * 0.95f), Y(0.85f), X(dir * 0.8f), Y(0.55f))
                         .Close(),
                     look.trim);
    } else if (look.style == ArmorStyle::Knight) {
        // A plume.
        svg.Path(SvgPath()
                     .MoveTo(X(0.0f), Y(1.0f))
                     .QuadTo(X(-0.5f), Y(1.55f), X(-1.2f), Y(1.2f))
                     .QuadTo(X(-0.8f), Y(1.1f), X(-0.6f), Y(0.75f))
                     .Close(),
                 p::kRed);
    }
    // The dome, covering the top of the head down to the brow; open at the face.
    SvgPath dome;
    // The outline is uneven because the face looks to the right: the back comes down to -0.35,
    // while the front stops at 0.2 and leaves the face open.
    dome.MoveTo(X(-1.07f), Y(-0.35f))
        .QuadTo(X(-1.12f), Y(1.1f), X(0.0f), Y(1.08f))
        .QuadTo(X(1.1f), Y(1.05f), X(1.06f), Y(0.2f))
        .LineTo(X(0.9f), Y(0.28f))
        .QuadTo(X(0.3f), Y(0.35f), X(-0.3f), Y(0.25f))
        .LineTo(X(-0.45f), Y(-0.35f))
        .Close();
    svg.Path(dome, look.main);
    // The band spans 0.18 to 0.36, which covers the edge of the dome along the brow, so it has to
    // come after the dome.
    svg.Rect(X(-1.0f), Y(0.18f), r * 2.05f, r * 0.18f, look.dark, r * 0.06f);
    if (look.style == ArmorStyle::Knight)  // a cheek guard at the back of the face
        svg.Path(SvgPath()
                     .MoveTo(X(-0.45f), Y(0.25f))
                     .LineTo(X(-0.05f), Y(0.25f))
                     .LineTo(X(-0.12f), Y(-0.55f))
                     .QuadTo(X(-0.45f), Y(-0.6f), X(-0.6f), Y(-0.3f))
                     .Close(),
                 look.main);
    if (look.style == ArmorStyle::Iron ||
        look.style == ArmorStyle::Knight)  // nose guard, between the eyes
        svg.Rect(X(0.28f), Y(-0.3f), r * 0.1f, r * 0.6f, look.dark, r * 0.04f);
    if (look.style == ArmorStyle::Legend) svg.Circle(X(0.3f), Y(0.62f), r * 0.14f, p::kRed);
    return svg;
}

// The picture is 0.8 times as high as it is wide, so the caller gives one size and must allow for
// that shape when placing it.
Svg ArmorPainter::Shoulder(const ArmorLook& look, float size) {
    Svg svg(size, size * 0.8f);
    float h = size * 0.8f;
    svg.Path(SvgPath()
                 .MoveTo(kPad, h * 0.25f)
                 .QuadTo(kPad, h - kPad, size / 2, h - kPad)
                 .QuadTo(size - kPad, h - kPad, size - kPad, h * 0.25f)
                 .QuadTo(size / 2, kPad, kPad, h * 0.25f)
                 .Close(),
             look.main);
    svg.Line(SvgPath()
                 .MoveTo(size * 0.15f, h * 0.35f)
                 .QuadTo(size / 2, h * 0.2f, size * 0.85f, h * 0.35f),
             Svg::kOutline * 0.8f, look.trim);
    // The base of the spike lies inside the cap at 0.8 of the height, and the tip goes half a
    // margin above the cap's top, still within the picture.
    if (look.style == ArmorStyle::Dragon)
        svg.Polygon({{size * 0.35f, h * 0.8f},
                     {size * 0.55f, h * 0.8f},
                     {size * 0.42f, h - kPad * 0.5f + h * 0.0f}},
                    look.trim);
    return svg;
}

Svg ArmorPainter::Greave(const ArmorLook& look, float width, float height) {
    Svg svg(width, height);
    float w = width - 2 * kPad, h = height - 2 * kPad;
    // Lies along the shin: the picture's bottom is the knee, its top the ankle.
    svg.Rect(kPad, kPad + h * 0.05f, w, h * 0.9f, look.main, w * 0.3f);
    // The knee disc sits near the bottom. Its radius follows the width but its centre the height,
    // so it stays within the inner box while h is at least 5/3 of w.
    svg.Circle(width / 2, kPad + h * 0.18f, w * 0.3f, look.trim);
    return svg;
}

}  // namespace figuregen
