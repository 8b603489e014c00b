/*
 * Paints the props shared by several icons, each from fixed coordinates in a 256 by 256 frame.
 * Shapes are laid down from back to front, so the order of calls decides what hides what. Where
 * flat highlights or shades reach the edge of a shape, the ink outline is stroked again
 * afterwards. Bigger props reuse smaller ones: the chest and the shirt place a scaled DrawStar on
 * their front, and callers place whole props in the same way.
 */
#include "Props.h"

#include <cmath>

#include <fmt/format.h>

namespace svggen {

namespace {

// A circle as a path, so it can be combined with other subpaths (rings, holes).
std::string CirclePath(double cx, double cy, double r) {
    // Starts at the leftmost point and goes round in two half arcs, because SVG draws nothing for
    // one arc that ends where it began. For centre (128, 66) and radius 50 it starts at 78, goes
    // 100 right and then 100 back.
    return fmt::format("M {} {} a {} {} 0 1 0 {} 0 a {} {} 0 1 0 {} 0 Z", Num(cx - r), Num(cy),
                       Num(r), Num(r), Num(2 * r), Num(r), Num(r), Num(-2 * r));
}

}  // namespace

void DrawCoin(Svg& svg) {
    // Radius 104 under radius 84 leaves a dark rim 20 wide.
    svg.Circle(128, 128, 104, Fill("gold_dark"));
    svg.Circle(128, 128, 84, Fill("gold", 1));
    svg.Path("M 70 100 A 62 62 0 0 1 150 62", Stroke("gold_light", 10));
    svg.Rect(110, 74, 36, 108, 18, Paint{"gold_light", "ink", 6});
    svg.Rect(120, 88, 8, 52, 4, Flat("white", 0.8));
}

void DrawKey(Svg& svg) {
    // The key is drawn upright, then turned 45 degrees clockwise about the frame's centre, so its
    // ring ends up at the top right. Edit the coordinates below as if it stood upright.
    svg.Begin("rotate(45 128 128)");
    Silhouette([&](const Painter& paint) {
        // Both circles run the same way round, so SVG's default fill rule would fill the inner one
        // too; hence the Holed paint.
        svg.Path(CirclePath(128, 66, 50) + CirclePath(128, 66, 20), Holed(paint("gold")));
        svg.Rect(112, 104, 32, 134, 8, paint("gold"));
        svg.Rect(136, 176, 40, 24, 6, paint("gold"));
        svg.Rect(136, 210, 30, 24, 6, paint("gold"));
    });
    svg.Rect(118, 110, 8, 116, 4, Flat("gold_light"));
    svg.Path("M 90 50 A 42 42 0 0 1 132 24", Stroke("gold_light", 8));
    svg.End();
}

void DrawStar(Svg& svg, std::string_view colour, std::string_view light) {
    Point centre{128, 136};
    std::vector<Point> star = Star(centre, 116, 52, 5);
    svg.Polygon(star, Fill(colour));
    // Lit facets: the left half of every tip.
    for (int i = 0; i < 10; i += 2) {
        // Even entries are tips and odd ones the notches between them. Adding 9 modulo 10 steps
        // back by one, and for tip 0 it wraps to notch 9.
        Point before = star[(i + 9) % 10];
        svg.Polygon({centre, before, star[i]}, Flat(light));
    }
    // The facets touch the star's edge, so an outline drawn before them would lose its inner half.
    svg.Polygon(star, Stroke("ink"));
}

void DrawEmerald(Svg& svg) {
    std::vector<Point> gem{{80, 44}, {176, 44}, {220, 104}, {128, 228}, {36, 104}};
    svg.Polygon(gem, Fill("emerald"));
    // The facets share the corners (102, 104) and (154, 104) with the ink lines below. Move such a
    // corner in both places. White on the left and ink on the right put the light on the left.
    svg.Polygon({{80, 44}, {176, 44}, {154, 104}, {102, 104}}, Flat("white", 0.45));
    svg.Polygon({{36, 104}, {102, 104}, {128, 228}}, Flat("white", 0.2));
    svg.Polygon({{154, 104}, {220, 104}, {128, 228}}, Flat("ink", 0.18));
    Paint facet = Stroke("ink", 4);
    svg.Polyline({{36, 104}, {220, 104}}, facet);
    svg.Polyline({{80, 44}, {102, 104}, {128, 228}, {154, 104}, {176, 44}}, facet);
    svg.Polygon(gem, Stroke("ink"));
    svg.Polygon({{92, 60}, {112, 60}, {104, 84}}, Flat("white", 0.9));
}

void DrawPadlock(Svg& svg) {
    // The shackle's legs reach y = 124 and the body starts at 116, so the body hides their ends.
    svg.Tube("M 82 124 V 88 A 46 46 0 0 1 174 88 V 124", "steel", 26);
    svg.Path("M 90 92 A 38 38 0 0 1 118 52", Stroke("steel_light", 8));
    svg.Rect(48, 116, 160, 120, 24, Fill("gold"));
    svg.Rect(60, 128, 136, 18, 9, Flat("gold_light"));
    svg.Rect(48, 206, 160, 30, 15, Flat("gold_dark"));
    // The dark strip ends at y = 236, level with the body, so the outline has to be stroked after
    // it.
    svg.Rect(48, 116, 160, 120, 24, Stroke("ink"));
    svg.Circle(128, 164, 16, Flat("ink"));
    svg.Polygon({{118, 168}, {138, 168}, {134, 206}, {122, 206}}, Flat("ink"));
}

void DrawChest(Svg& svg, std::string_view wood, std::string_view trim, bool open, bool star) {
    if (open) {
        // Lid thrown back, coins heaped inside and glinting.
        svg.Path("M 40 108 L 56 40 H 200 L 216 108 Z", Fill(wood));
        svg.Path("M 60 52 H 196", Stroke("ink", 4, 0.35));
        svg.Rect(72, 40, 22, 68, 0, Fill(trim));
        svg.Rect(162, 40, 22, 68, 0, Fill(trim));
        // The dark mouth and the coins come before the chest's front, which then covers their
        // lower parts, so the coins seem to lie inside.
        svg.Ellipse(128, 124, 92, 22, Fill("ink"));
        for (auto [x, y] : std::vector<Point>{{76, 120},
                                              {108, 110},
                                              {142, 106},
                                              {176, 118},
                                              {124, 122},
                                              {96, 128},
                                              {158, 128}}) {
            svg.Circle(x, y, 22, Fill("gold"));
            svg.Circle(x - 6, y - 6, 6, Flat("gold_light"));
        }
        for (auto [x, y] : std::vector<Point>{{92, 70}, {168, 78}})
            svg.Polygon(Star({x, y}, 18, 5, 4, -90), Flat("white"));
    } else {
        svg.Path("M 30 132 V 100 Q 30 52 128 52 Q 226 52 226 100 V 132 Z", Fill(wood));
        svg.Path("M 44 88 Q 60 66 128 64", Stroke("white", 8, 0.35));
        // The bands' tops slant from y = 58 to 54 to follow the curve of the lid at x = 72 and 94.
        // A change to the lid's curve needs new values here.
        svg.Path("M 72 58 V 132 H 94 V 54 Z", Fill(trim));
        svg.Path("M 162 54 V 132 H 184 V 58 Z", Fill(trim));
    }
    // The front starts at y = 124 and overlaps the closed lid, which ends at 132, so no gap opens
    // between them. It serves the open chest as well.
    svg.Rect(30, 124, 196, 104, 10, Fill(wood));
    svg.Path("M 30 162 H 226 M 30 196 H 226", Stroke("ink", 4, 0.35));
    svg.Rect(72, 124, 22, 104, 0, Fill(trim));
    svg.Rect(162, 124, 22, 104, 0, Fill(trim));
    svg.Rect(24, 118, 208, 22, 8, Fill(trim));
    if (star) {
        // The star's centre lands near (128, 181), below the rim. It replaces the lock plate.
        svg.BeginPlaced(90, 140, 0.3);
        DrawStar(svg);
        svg.End();
    } else {
        svg.Rect(108, 126, 40, 48, 8, Fill("gold_light"));
        svg.Circle(128, 146, 7, Flat("ink"));
        svg.Rect(125, 148, 6, 14, 2, Flat("ink"));
    }
}

void DrawPotion(Svg& svg) {
    const double cx = 128, cy = 158, r = 74;
    // Half the width of the liquid's surface, which lies 16 above the flask's centre: the root of
    // 74² - 16² is about 72.2, so the surface meets the glass exactly.
    double half = std::sqrt(r * r - 16.0 * 16.0);
    svg.Rect(102, 52, 52, 64, 8, Fill("sky_light"));
    svg.Circle(cx, cy, r, Fill("sky_light"));
    // The neck is painted again, without an outline, to wipe away the arc of the round body that
    // crosses it.
    svg.Rect(102, 52, 52, 64, 8, Flat("sky_light"));
    // The flags "1 0" choose the long arc that runs through the bottom, so the liquid fills the
    // flask below its surface.
    std::string liquid = fmt::format("M {} {} A {} {} 0 1 0 {} {} Z", Num(cx - half), Num(cy - 16),
                                     Num(r), Num(r), Num(cx + half), Num(cy - 16));
    svg.Path(liquid, Flat("pink"));
    svg.Path(fmt::format("M {} {} H {}", Num(cx - half), Num(cy - 16), Num(cx + half)),
             Stroke("ink", 5));
    svg.Path(fmt::format("M {} {} A {} {} 0 0 0 {} {}", Num(cx - 52), Num(cy + 30), Num(r - 18),
                         Num(r - 18), Num(cx), Num(cy + r - 16)),
             Stroke("ink", 10, 0.15));
    svg.Circle(150, 176, 10, Fill("white", 0.9));
    svg.Circle(110, 196, 7, Fill("white", 0.9));
    svg.Circle(136, 206, 5, Flat("white", 0.9));
    svg.Path("M 86 132 A 52 52 0 0 1 112 104", Stroke("white", 10, 0.85));
    // The liquid reaches the glass edge, so the outline is stroked once more.
    svg.Circle(cx, cy, r, Stroke("ink"));
    svg.Rect(94, 22, 68, 38, 10, Fill("wood_light"));
    svg.Path("M 104 34 H 150", Stroke("wood", 6));
}

void DrawBomb(Svg& svg) {
    svg.Tube("M 168 56 Q 184 20 214 28", "wood_light", 10);
    // The turn is about (160, 66), the cap's own centre. The cap is painted before the ball, which
    // hides its lower part.
    svg.Begin("rotate(40 160 66)");
    svg.Rect(138, 50, 44, 32, 6, Fill("steel_dark"));
    svg.End();
    svg.Circle(118, 150, 90, Fill("gunmetal"));
    svg.Path("M 64 118 A 62 62 0 0 1 110 80", Stroke("white", 14, 0.45));
    svg.Circle(80, 150, 8, Flat("white", 0.3));
    svg.Polygon(Star({216, 28}, 34, 13, 8, -90), Fill("orange"));
    // The tips of an eight-pointed star are 45 degrees apart, so starting 22.5 degrees later makes
    // the small star point into the notches of the large one.
    svg.Polygon(Star({216, 28}, 17, 7, 8, -67.5), Flat("gold_light"));
}

void DrawEye(Svg& svg, double x, double y, double rx, double ry, bool angry, bool leftEye) {
    svg.Ellipse(x, y, rx, ry, Fill("white"));
    // The pupil moves a quarter of `rx` towards the nose, to the right in the left eye. The glint
    // below sits 0.2 `rx` left of the pupil's centre in both eyes (0.25 - 0.2 = 0.05, -0.25 - 0.2
    // = -0.45), so the light comes from one side.
    svg.Ellipse(x + (leftEye ? 0.25 : -0.25) * rx, y + 0.15 * ry, rx * 0.5, ry * 0.55, Flat("ink"));
    svg.Circle(x + (leftEye ? 0.05 : -0.45) * rx, y - 0.1 * ry, rx * 0.18, Flat("white"));
    if (angry) {
        // An angry lid cuts the top of the eye towards the nose.
        double inner = leftEye ? x + rx : x - rx, outer = leftEye ? x - rx : x + rx;
        // The lid reaches 6 above the eye and 4 past its sides, and its lower edge drops towards
        // the nose. A left eye at (100, 100) with radii 20 and 30 gets the corners (76, 64), (124,
        // 64), (124, 97) and (80, 83.5).
        svg.Polygon({{outer - (leftEye ? 4 : -4), y - ry - 6},
                     {inner + (leftEye ? 4 : -4), y - ry - 6},
                     {inner + (leftEye ? 4 : -4), y - 0.1 * ry},
                     {outer, y - ry * 0.55}},
                    Flat("ink"));
    }
}

void DrawBrow(Svg& svg, double x, double y, double length, double tilt) {
    // (x, y) is the middle of the brow. `tilt` is a height and not an angle: 10 puts the right end
    // 10 lower than the left.
    svg.Line(x - length / 2, y - tilt / 2, x + length / 2, y + tilt / 2, Stroke("ink", 12));
}

void DrawHeroBust(Svg& svg, std::string_view colour) {
    // Shoulders and shirt.
    svg.Path("M 34 256 Q 34 190 128 186 Q 222 190 222 256 Z", Fill(colour));
    svg.Path("M 104 188 L 128 220 L 152 188", Stroke("ink", 5));
    // Head and ears go through one Silhouette call and take their paint from it. The ears' centres
    // lie just inside the head's edge, so half of each sticks out.
    Silhouette([&](const Painter& paint) {
        svg.Circle(58, 124, 16, paint("skin"));
        svg.Circle(198, 124, 16, paint("skin"));
        svg.Circle(128, 118, 72, paint("skin"));
    });
    // Spiky hair over the top of the head.
    svg.Polygon({{52, 112},
                 {50, 74},
                 {70, 44},
                 {96, 34},
                 {108, 14},
                 {128, 32},
                 {150, 12},
                 {164, 36},
                 {192, 42},
                 {206, 72},
                 {204, 112},
                 {186, 92},
                 {160, 82},
                 {140, 96},
                 {118, 80},
                 {96, 94},
                 {74, 86}},
                Fill("wood_dark"));
    svg.Polygon({{84, 52}, {104, 42}, {120, 50}}, Flat("wood", 0.9));
    // Headband in the skin colour, its knot and tails on the right.
    svg.Path("M 56 96 Q 128 70 200 96 L 198 116 Q 128 92 58 116 Z", Fill(colour));
    svg.Path("M 196 100 L 236 84 L 230 108 Z", Fill(colour));
    svg.Path("M 196 108 L 234 126 L 214 138 Z", Fill(colour));
    // The knot comes after the band and both tails to cover the place where they meet.
    svg.Circle(200, 106, 12, Fill(colour));
    // Face.
    svg.Ellipse(104, 134, 10, 15, Flat("ink"));
    svg.Ellipse(152, 134, 10, 15, Flat("ink"));
    svg.Circle(101, 128, 4, Flat("white"));
    svg.Circle(149, 128, 4, Flat("white"));
    svg.Circle(86, 160, 11, Flat("pink", 0.6));
    svg.Circle(170, 160, 11, Flat("pink", 0.6));
    svg.Path("M 108 164 Q 128 184 148 164", Stroke("ink", 6));
}

void DrawPrincessBust(Svg& svg) {
    // Long hair behind the shoulders.
    svg.Path("M 46 130 Q 40 40 128 38 Q 216 40 210 130 L 222 236 Q 128 256 34 236 Z", Fill("gold"));
    // The dress covers the hair behind it, and the head is painted next. The fringe and crown then
    // go over the head, so this order has to stay.
    svg.Path("M 34 256 Q 36 196 128 192 Q 220 196 222 256 Z", Fill("pink"));
    svg.Path("M 84 196 Q 128 232 172 196", Stroke("white", 8));
    svg.Circle(128, 124, 66, Fill("skin"));
    // Fringe.
    svg.Path(
        "M 62 120 Q 70 64 128 60 Q 186 64 194 120 Q 168 96 150 80 Q 128 104 96 92 Q 80 104 62 120 "
        "Z",
        Fill("gold"));
    svg.Path("M 92 76 Q 110 68 126 70", Stroke("gold_light", 6));
    // Crown.
    svg.Polygon({{86, 62}, {80, 18}, {106, 40}, {128, 8}, {150, 40}, {176, 18}, {170, 62}},
                Fill("gold"));
    svg.Circle(128, 44, 9, Fill("red"));
    svg.Circle(98, 50, 6, Fill("blue"));
    svg.Circle(158, 50, 6, Fill("blue"));
    // Face.
    svg.Ellipse(106, 132, 9, 13, Flat("ink"));
    svg.Ellipse(150, 132, 9, 13, Flat("ink"));
    svg.Circle(103, 127, 3.5, Flat("white"));
    svg.Circle(147, 127, 3.5, Flat("white"));
    svg.Path("M 92 118 L 86 112 M 164 118 L 170 112", Stroke("ink", 5));
    svg.Circle(88, 156, 11, Flat("pink", 0.7));
    svg.Circle(168, 156, 11, Flat("pink", 0.7));
    svg.Path("M 114 160 Q 128 172 142 160", Stroke("ink", 5));
}

void DrawVideoBadge(Svg& svg) {
    svg.Rect(20, 44, 216, 168, 40, Fill("red"));
    svg.Rect(34, 56, 188, 40, 20, Flat("red_light", 0.7));
    // The triangle's centre of mass, (102 + 102 + 178) / 3, is about 127, so it looks centred
    // although its box lies right of the middle.
    svg.Polygon({{102, 84}, {102, 172}, {178, 128}}, Fill("white"));
}

void DrawCheck(Svg& svg) {
    svg.Tube("M 40 132 L 100 192 L 216 64", "green", 44);
    svg.Path("M 52 128 L 100 176", Stroke("green_light", 10));
}

void DrawCrossedSwords(Svg& svg) {
    // The second sword, turned to the right, lies over the first. The farthest point is 124 from
    // the pivot, so the turned swords stay in the frame.
    for (double degrees : {-45.0, 45.0}) {
        svg.Begin(fmt::format("rotate({} 128 128)", Num(degrees)));
        svg.Polygon({{128, 12}, {146, 40}, {146, 178}, {110, 178}, {110, 40}}, Fill("steel"));
        svg.Polygon({{128, 20}, {128, 174}, {114, 174}, {114, 42}}, Flat("steel_light"));
        svg.Rect(84, 174, 88, 22, 11, Fill("gold"));
        svg.Rect(116, 194, 24, 40, 8, Fill("wood_dark"));
        svg.Circle(128, 240, 12, Fill("gold"));
        svg.End();
    }
}

void DrawShirt(Svg& svg) {
    svg.Tube("M 104 40 Q 104 14 128 14 Q 152 14 152 34 L 128 54", "steel_dark", 8);
    svg.Polygon({{92, 54},
                 {30, 84},
                 {50, 142},
                 {78, 130},
                 {78, 236},
                 {178, 236},
                 {178, 130},
                 {206, 142},
                 {226, 84},
                 {164, 54},
                 {128, 74}},
                Fill("blue"));
    svg.Polygon({{92, 54}, {40, 80}, {52, 120}, {80, 110}}, Flat("white", 0.25));
    // The collar line dips to y = 75 at the middle, close to the notch at (128, 74) in the shirt's
    // outline.
    svg.Path("M 92 54 Q 128 96 164 54", Stroke("ink"));
    svg.BeginPlaced(92, 104, 0.28);
    DrawStar(svg);
    svg.End();
}

}  // namespace svggen
