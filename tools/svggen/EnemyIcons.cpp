/*
 * Draws a 256 by 256 icon for each row of a table and hands it to a SpriteSet under icons/.
 * SaveEnemyIcons owns the table, which pairs a kind with a plain drawing function and a
 * description. The drawing functions keep no state between calls: they add shapes to the Svg they
 * are given, and later shapes cover earlier ones, so the order of calls is the depth order, from
 * things behind the head to the face and front details. Faces are laid out around x = 128, half
 * the canvas width, a number repeated throughout the coordinates.
 */
#include "EnemyIcons.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// Reflects points across x = 128 by taking x from 256, so (54, 106) becomes (202, 106) and y
// stays. The points keep their order, which reverses the direction round the outline but not the
// area it fills. The 256 must match the canvas width passed in SaveEnemyIcons.
std::vector<Point> Mirror(const std::vector<Point>& points) {
    std::vector<Point> out;
    for (Point p : points)
        out.push_back({256 - p.x, p.y});
    return out;
}

// Spread is the distance from the centre line to each eye, not between the eyes: 34 puts them at x
// 94 and 162. The last argument to DrawEye tells the left eye from the right one.
void Eyes(Svg& svg, double y, double spread, double rx, double ry, bool angry = true) {
    DrawEye(svg, 128 - spread, y, rx, ry, angry, true);
    DrawEye(svg, 128 + spread, y, rx, ry, angry, false);
}

// Two silhouettes keep the depth right: the bones form one group, then the skull goes over the
// point where they cross, (128, 136).
void Skull(Svg& svg) {
    Silhouette([&](const Painter& paint) {
        for (auto [a, b] : {std::pair<Point, Point>{{44, 212}, {212, 60}},
                            std::pair<Point, Point>{{44, 60}, {212, 212}}}) {
            svg.Line(a.x, a.y, b.x, b.y, ThickLine(paint, "cream", 26, svg.Outline()));
            for (Point end : {a, b}) {
                // The signs point away from the canvas centre, so one formula places the knobs at
                // both ends of both bones. For the end (44, 212) they are -1 and 1, giving knobs
                // at (30, 208) and (48, 226), one on either side of the bone.
                double sx = end.x < 128 ? -1 : 1, sy = end.y < 128 ? -1 : 1;
                svg.Circle(end.x + sx * 14, end.y - sy * 4, 15, paint("cream"));
                svg.Circle(end.x - sx * 4, end.y + sy * 14, 15, paint("cream"));
            }
        }
    });
    // Cranium and jaw share one silhouette so they read as a single shape. The jaw starts at y
    // 140, well inside the circle, which reaches down to 188.
    Silhouette([&](const Painter& paint) {
        svg.Circle(128, 108, 80, paint("cream"));
        svg.Rect(84, 140, 88, 70, 18, paint("cream"));
    });
    svg.Ellipse(96, 114, 24, 26, Flat("ink"));
    svg.Ellipse(160, 114, 24, 26, Flat("ink"));
    svg.Circle(102, 108, 7, Flat("red"));
    svg.Circle(154, 108, 7, Flat("red"));
    svg.Polygon({{128, 138}, {116, 162}, {140, 162}}, Flat("ink"));
    svg.Path("M 96 184 H 160", Stroke("ink", 5));
    // The tooth lines run from 176 to 206, across the mouth line at 184, and stop short of the
    // jaw's lower edge at 210.
    for (double x : {106.0, 128.0, 150.0})
        svg.Line(x, 176, x, 206, Stroke("ink", 5));
    svg.Path("M 72 70 A 66 66 0 0 1 124 34", Stroke("white", 10, 0.7));
}

void Orc(Svg& svg) {
    // Hammer over the shoulder, behind the head.
    svg.Tube("M 214 232 L 80 72", "wood", 18);
    // The hammer head is written as an upright rectangle and turned about (76, 68), its own
    // middle, so it tilts in place and stays over the handle's end at (80, 72).
    svg.Polygon(Turned({{38, 38}, {114, 38}, {114, 98}, {38, 98}}, {76, 68}, 48),
                Fill("steel_dark"));
    // The ears come before the head because their inner corners, (54, 106) and (48, 150), lie just
    // inside its outline; the head then hides the joins.
    svg.Polygon({{54, 106}, {4, 78}, {48, 150}}, Fill("green"));
    svg.Polygon(Mirror({{54, 106}, {4, 78}, {48, 150}}), Fill("green"));
    svg.Path(
        "M 48 124 Q 48 48 128 48 Q 208 48 208 124 L 214 180 Q 208 234 128 234 Q 48 234 42 180 Z",
        Fill("green"));
    svg.Path("M 60 104 Q 128 80 196 104 L 192 122 Q 128 104 64 122 Z", Flat("green_dark"));
    Eyes(svg, 130, 34, 16, 13);
    svg.Ellipse(116, 160, 6, 8, Flat("green_dark"));
    svg.Ellipse(140, 160, 6, 8, Flat("green_dark"));
    svg.Path("M 76 194 Q 128 216 180 194", Stroke("ink", 8));
    // The tusks follow the mouth stroke so their bases cover it. The two are exact mirror images
    // written out by hand, so a change to one needs the same change to the other.
    svg.Polygon({{82, 198}, {92, 160}, {104, 202}}, Fill("cream"));
    svg.Polygon({{152, 202}, {164, 160}, {174, 198}}, Fill("cream"));
}

void Dwarf(Svg& svg) {
    // Axe behind on the right.
    svg.Tube("M 60 244 L 200 40", "wood", 16);
    svg.Path("M 178 34 Q 236 4 252 56 Q 242 100 206 102 Z", Fill("steel"));
    // From here the face is stacked: beard over the head, moustache over the beard, nose over the
    // moustache, then the helmet over the forehead.
    svg.Circle(128, 118, 64, Fill("skin"));
    // Beard and moustache.
    svg.Path("M 60 124 Q 56 214 128 248 Q 200 214 196 124 Q 162 154 128 150 Q 94 154 60 124 Z",
             Fill("orange"));
    svg.Path("M 92 196 Q 102 222 114 232 M 164 196 Q 154 222 142 232", Stroke("ink", 5, 0.4));
    svg.Path("M 84 166 Q 106 142 128 158 Q 150 142 172 166 Q 150 170 128 166 Q 106 170 84 166 Z",
             Fill("gold_dark"));
    svg.Ellipse(128, 148, 14, 11, Fill("skin_shade"));
    // Helmet with a nose guard.
    svg.Path("M 56 102 Q 56 26 128 26 Q 200 26 200 102 Z", Fill("steel"));
    svg.Path("M 78 74 Q 88 44 120 38", Stroke("steel_light", 8));
    svg.Rect(46, 94, 164, 22, 11, Fill("steel_dark"));
    svg.Rect(120, 100, 16, 34, 6, Fill("steel_dark"));
    // Drawn last so the helmet can't cover the eyes. Their centre is 12 below the rim's lower
    // edge, 94 + 22 = 116, the same as the height radius passed in.
    Eyes(svg, 128, 36, 13, 12);
}

void Knight(Svg& svg) {
    // Sword standing behind on the left.
    svg.Polygon({{44, 6}, {58, 30}, {58, 200}, {30, 200}, {30, 30}}, Fill("steel"));
    svg.Rect(14, 196, 60, 16, 8, Fill("gold"));
    // The shoulders run to y 256, the bottom of the canvas, so the figure is cut off by the edge
    // instead of ending in a visible outline.
    svg.Path("M 36 256 Q 40 200 128 200 Q 216 200 220 256 Z", Fill("steel_dark"));
    // Plume, then the bucket helm with its visor cross.
    svg.Path("M 128 60 Q 104 8 170 4 Q 156 28 182 40 Q 150 46 150 62 Z", Fill("red"));
    // The plume's base reaches y 62, below the helm's top at 52, so the helm must follow it to
    // hide the base.
    svg.Rect(60, 52, 136, 164, 30, Fill("steel"));
    svg.Rect(72, 62, 18, 140, 9, Flat("steel_light"));
    svg.Rect(76, 112, 104, 18, 6, Fill("ink"));
    svg.Rect(119, 112, 18, 64, 6, Fill("ink"));
    // Plain dots replace the Eyes helper here. They sit at y 121, the middle of the slit, which
    // runs from 112 to 130, so they have to move with it.
    svg.Circle(100, 121, 6, Flat("gold"));
    svg.Circle(156, 121, 6, Flat("gold"));
    for (double y : {150.0, 170.0}) {
        svg.Circle(96, y, 4, Flat("ink"));
        svg.Circle(160, y, 4, Flat("ink"));
    }
}

void Ninja(Svg& svg) {
    svg.Path("M 30 256 Q 34 196 128 192 Q 222 196 226 256 Z", Fill("purple_dark"));
    svg.Circle(128, 118, 86, Fill("purple_dark"));
    svg.Path("M 70 80 Q 90 48 124 42", Stroke("purple", 10));
    // The hood has no real opening: this strip of skin is painted over it, so it must come after
    // the hood and before the eyes.
    svg.Rect(52, 100, 152, 48, 24, Fill("skin"));
    Eyes(svg, 126, 36, 16, 13);
    // Headband knot and tails.
    svg.Path("M 48 78 Q 128 56 208 78 L 206 96 Q 128 76 50 96 Z", Fill("red"));
    // Both tails start at x 204, inside the headband's right end at 208, so they stay attached to
    // it.
    svg.Path("M 204 84 L 248 66 L 240 94 Z M 204 92 L 244 116 L 220 124 Z", Fill("red"));
    // A throwing star in front.
    svg.Polygon(Star({200, 208}, 40, 12, 4, -45), Fill("steel"));
    // The hub shares the star's centre, (200, 208); move both together.
    svg.Circle(200, 208, 7, Fill("steel_dark"));
}

void ManyArms(Svg& svg) {
    // The arms start from one point, (128, 150), inside the body circle. The body is drawn last in
    // the group and covers the place where they meet.
    Silhouette([&](const Painter& paint) {
        for (Point hand : std::vector<Point>{{42, 42}, {214, 42}, {30, 150}, {226, 150}}) {
            svg.Line(128, 150, hand.x, hand.y, ThickLine(paint, "blue", 26, svg.Outline()));
            svg.Circle(hand.x, hand.y, 22, paint("blue"));
        }
        svg.Circle(128, 156, 74, paint("blue"));
    });
    svg.Path("M 80 116 A 56 56 0 0 1 118 92", Stroke("sky", 10));
    Eyes(svg, 140, 30, 18, 16);
    svg.Path("M 90 180 Q 128 210 166 180 Z", Fill("ink"));
    // The upper teeth hang from the mouth's straight top edge, starting slightly below y 180, and
    // need the dark mouth beneath them to show up.
    svg.Polygon({{104, 184}, {112, 196}, {120, 186}}, Flat("white"));
    svg.Polygon({{136, 186}, {144, 196}, {152, 184}}, Flat("white"));
}

void Rabbit(Svg& svg) {
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 36;
        // Each ear turns about a pivot just below its base, which ends at y 126. The angle follows
        // the side, -10 on the left and 10 on the right, so the tips lean outwards.
        svg.Begin(fmt::format("rotate({} {} 130)", Num(side * 10), Num(x)));
        svg.Ellipse(x, 64, 24, 62, Fill("cream"));
        svg.Ellipse(x, 68, 11, 44, Flat("pink"));
        // Closes the rotation before the next ear and the head; left open, it would tilt whatever
        // follows.
        svg.End();
    }
    svg.Circle(128, 168, 74, Fill("cream"));
    Eyes(svg, 158, 30, 15, 16);
    // The brows get opposite tilts, 12 and -12, to mirror each other. Giving both the same sign
    // would slant them the same way.
    DrawBrow(svg, 96, 132, 34, 12);
    DrawBrow(svg, 160, 132, 34, -12);
    svg.Polygon({{118, 184}, {138, 184}, {128, 196}}, Fill("pink"));
    svg.Path("M 100 200 Q 128 210 156 200", Stroke("ink", 5));
    svg.Rect(116, 204, 12, 20, 3, Fill("white"));
    svg.Rect(128, 204, 12, 20, 3, Fill("white"));
    for (double side : {-1.0, 1.0}) {
        svg.Line(128 + side * 40, 190, 128 + side * 76, 182, Stroke("ink", 4));
        svg.Line(128 + side * 40, 198, 128 + side * 76, 202, Stroke("ink", 4));
    }
}

void Boxer(Svg& svg) {
    svg.Path("M 40 256 Q 44 196 128 192 Q 212 196 216 256 Z", Fill("red_dark"));
    svg.Circle(128, 104, 66, Fill("skin"));
    svg.Path("M 62 96 Q 60 36 128 36 Q 196 36 194 96 Q 170 70 128 70 Q 86 70 62 96 Z", Fill("ink"));
    Eyes(svg, 106, 28, 12, 12);
    svg.Path("M 110 144 Q 128 136 146 144", Stroke("ink", 6));
    // The lower-case path commands are relative: the first mark runs from (150, 120) to (160,
    // 116), then the pen moves to (154, 126) for the second.
    svg.Path("M 150 120 l 10 -4 m -6 10 l 10 -2", Stroke("skin_shade", 5));
    // Two big gloves raised in front of the chin.
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 62;
        // The cuff goes in before the glove, whose lower edge at 170 + 48 = 218 hides its top,
        // leaving the part down to 236 in view.
        svg.Rect(x - 28, 196, 56, 40, 10, Fill("white"));
        Silhouette([&](const Painter& paint) {
            svg.Ellipse(x, 170, 52, 48, paint("red"));
            // Subtracting side * 40 puts the thumb on the inner side: the gloves at x 66 and 190
            // get thumbs at 106 and 150, which leave a gap of 4 between them.
            svg.Ellipse(x - side * 40, 160, 20, 26, paint("red"));
        });
        // These offsets ignore side on purpose of the lighting: both gloves shine at their upper
        // left, not as mirror images.
        svg.Path(fmt::format("M {} 146 A 34 34 0 0 1 {} 132", Num(x - 30), Num(x + 4)),
                 Stroke("red_light", 9));
    }
}

void TopHat(Svg& svg) {
    svg.Path("M 44 256 Q 48 204 128 200 Q 208 204 212 256 Z", Fill("gunmetal"));
    svg.Polygon({{110, 202}, {128, 236}, {146, 202}}, Fill("white"));
    svg.Circle(128, 142, 64, Fill("skin"));
    Eyes(svg, 136, 26, 12, 12);
    // The monocle is centred on the right eye, 128 + 26 = 154 at y 136, so it must follow any
    // change to the Eyes call above.
    svg.Circle(154, 136, 20, Stroke("gold", 6));
    // Curled moustache.
    svg.Path(
        "M 128 168 Q 104 150 84 166 Q 74 178 62 166 Q 76 194 104 182 Q 120 176 128 176 "
        "Q 136 176 152 182 Q 180 194 194 166 Q 182 178 172 166 Q 152 150 128 168 Z",
        Fill("ink"));
    // Tall hat with a red band.
    svg.Rect(76, 6, 104, 92, 10, Fill("gunmetal"));
    svg.Rect(86, 14, 16, 76, 8, Flat("steel_dark"));
    // The band covers the lower end of the shine, which runs to y 90, and the brim then overlaps
    // the band's last 2 units.
    svg.Rect(76, 70, 104, 22, 0, Fill("red"));
    svg.Rect(36, 90, 184, 22, 11, Fill("gunmetal"));
}

void ChibiRabbit(Svg& svg) {
    for (double side : {-1.0, 1.0}) {
        svg.Ellipse(128 + side * 52, 66, 28, 40, Fill("pink"));
        svg.Ellipse(128 + side * 52, 70, 13, 24, Flat("cream"));
    }
    svg.Path("M 36 172 Q 36 72 128 72 Q 220 72 220 172 Q 220 240 128 240 Q 36 240 36 172 Z",
             Fill("pink"));
    svg.Ellipse(128, 200, 52, 34, Flat("cream"));
    // Huge eyes, two glints each.
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 42;
        svg.Ellipse(x, 150, 30, 34, Fill("ink"));
        // The glints use fixed offsets on both sides, so the two eyes catch the light from the
        // same direction.
        svg.Circle(x - 8, 138, 10, Flat("white"));
        svg.Circle(x + 10, 162, 5, Flat("white"));
    }
    svg.Path("M 112 190 Q 120 200 128 190 Q 136 200 144 190", Stroke("ink", 5));
    svg.Polygon({{132, 194}, {138, 194}, {135, 204}}, Flat("white"));
}

void Mohawk(Svg& svg) {
    svg.Circle(48, 150, 20, Fill("skin"));
    svg.Circle(208, 150, 20, Fill("skin"));
    // The crest is drawn before the head. Its base at y 80 lies inside the head circle, which tops
    // out at 66, so only the spikes show.
    svg.Polygon({{96, 80},
                 {84, 26},
                 {108, 52},
                 {116, 8},
                 {128, 44},
                 {140, 8},
                 {148, 52},
                 {172, 26},
                 {160, 80}},
                Fill("red"));
    svg.Circle(128, 148, 82, Fill("skin"));
    svg.Path("M 72 110 A 66 66 0 0 1 110 74", Stroke("white", 9, 0.5));
    Eyes(svg, 140, 32, 15, 14);
    DrawBrow(svg, 96, 116, 36, 12);
    DrawBrow(svg, 160, 116, 36, -12);
    svg.Path("M 100 198 Q 128 184 156 198", Stroke("ink", 7));
    // Stitched scar across the cheek.
    svg.Path("M 160 164 L 196 196", Stroke("red_dark", 5));
    for (double t : {0.25, 0.5, 0.75}) {
        // Steps along the scar from (160, 164) by a share of its length (36, 32). At t = 0.5 the
        // stitch is centred on (178, 180) and runs from (171, 187) to (185, 173), across the scar.
        double x = 160 + 36 * t, y = 164 + 32 * t;
        svg.Line(x - 7, y + 7, x + 7, y - 7, Stroke("red_dark", 4));
    }
}

void Butterfly(Svg& svg) {
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 60;
        // The upper wing turns about its own centre, so it tilts without moving; its eye spot is
        // inside the group and turns with it. The lower wing comes after End and stays upright.
        svg.Begin(fmt::format("rotate({} {} 96)", Num(side * 18), Num(x)));
        svg.Ellipse(x, 96, 58, 64, Fill("orange"));
        svg.Circle(x + side * 10, 84, 20, Fill("white"));
        svg.Circle(x + side * 10, 84, 9, Flat("ink"));
        svg.End();
        svg.Ellipse(128 + side * 50, 186, 40, 46, Fill("purple"));
        svg.Circle(128 + side * 56, 194, 12, Flat("purple_light"));
    }
    svg.Ellipse(128, 158, 20, 74, Fill("gunmetal"));
    for (double side : {-1.0, 1.0})
        svg.Path(fmt::format("M {} 58 Q {} 10 {} 14", Num(128 + side * 8), Num(128 + side * 20),
                             Num(128 + side * 46)),
                 Stroke("ink", 6));
    // The knobs repeat the antenna end points, 128 + side * 46 at y 14, so both places must change
    // together.
    for (double side : {-1.0, 1.0})
        svg.Circle(128 + side * 46, 14, 9, Fill("purple"));
    // The head covers the antenna roots at y 58 and the top of the body at 84, which is why it
    // follows both.
    svg.Circle(128, 74, 32, Fill("purple_dark"));
    Eyes(svg, 72, 13, 9, 10);
    svg.Path("M 118 92 Q 128 98 138 92", Stroke("ink", 4));
}

void Alien(Svg& svg) {
    svg.Tube("M 100 46 Q 88 18 70 14", "green_light", 8);
    svg.Tube("M 156 46 Q 168 18 186 14", "green_light", 8);
    svg.Circle(68, 14, 12, Fill("emerald"));
    svg.Circle(188, 14, 12, Fill("emerald"));
    svg.Path(
        "M 128 30 C 222 30 232 122 196 170 C 170 206 150 236 128 236 C 106 236 86 206 60 170 "
        "C 24 122 34 30 128 30 Z",
        Fill("green_light"));
    svg.Path("M 70 88 Q 84 52 122 44", Stroke("white", 10, 0.6));
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 40;
        // The sign is opposite to the side, so the right eye turns by -32 and the left by 32,
        // lifting the outer corners and dropping the inner ones.
        svg.Begin(fmt::format("rotate({} {} 140)", Num(side * -32), Num(x)));
        svg.Ellipse(x, 140, 34, 19, Fill("ink"));
        svg.Ellipse(x - 10, 134, 10, 5, Flat("white"));
        svg.End();
    }
    svg.Path("M 116 196 Q 128 202 140 196", Stroke("ink", 5));
}

void Demon(Svg& svg) {
    // Kept in a variable because the same points are drawn once as they are and once through
    // Mirror, which keeps the horns identical.
    std::vector<Point> horn{{76, 78}, {40, 64}, {22, 34}, {26, 2}, {46, 38}, {72, 48}, {102, 54}};
    svg.Polygon(horn, Fill("cream"));
    svg.Polygon(Mirror(horn), Fill("cream"));
    svg.Polygon({{54, 108}, {10, 82}, {50, 150}}, Fill("red_dark"));
    svg.Polygon(Mirror({{54, 108}, {10, 82}, {50, 150}}), Fill("red_dark"));
    svg.Path("M 50 104 Q 50 44 128 44 Q 206 44 206 104 Q 206 184 128 238 Q 50 184 50 104 Z",
             Fill("red"));
    svg.Path("M 66 100 Q 72 64 116 56", Stroke("red_light", 9));
    // Gold eyes with slit pupils under slanted brows.
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 34;
        svg.Ellipse(x, 130, 17, 13, Fill("gold"));
        svg.Ellipse(x, 130, 4, 11, Flat("ink"));
        // The tilt is 16 on the left and -16 on the right, the same sign pattern as the other
        // slanted brows.
        DrawBrow(svg, x, 110, 40, side * -16);
    }
    svg.Path("M 88 172 Q 128 204 168 172 Q 128 186 88 172 Z", Fill("ink"));
    svg.Polygon({{98, 176}, {106, 196}, {114, 180}}, Fill("white"));
    svg.Polygon({{142, 180}, {150, 196}, {158, 176}}, Fill("white"));
}

void BigEye(Svg& svg) {
    svg.Path(
        "M 40 212 Q 16 120 60 72 Q 128 4 196 72 Q 240 120 216 212 Q 202 240 178 216 "
        "Q 156 242 128 218 Q 100 242 78 216 Q 54 240 40 212 Z",
        Fill("purple"));
    svg.Path("M 62 112 Q 76 70 118 54", Stroke("purple_light", 10));
    svg.Circle(128, 124, 62, Fill("white"));
    // Iris and pupil sit 6 below the centre of the white, leaving room above for the lid that is
    // drawn over them.
    svg.Circle(128, 130, 34, Fill("red"));
    svg.Circle(128, 130, 16, Flat("ink"));
    svg.Circle(116, 118, 8, Flat("white"));
    // A heavy lid frowning over the eye.
    svg.Path("M 60 110 Q 128 48 196 110 Q 128 84 60 110 Z", Fill("purple_dark"));
    svg.Path("M 100 200 Q 128 214 156 200", Stroke("ink", 6));
    svg.Polygon({{110, 204}, {116, 216}, {122, 207}}, Flat("white"));
}

void Buffalo(Svg& svg) {
    std::vector<Point> horn{{74, 96}, {30, 92}, {8, 64}, {6, 24}, {28, 56}, {56, 66}, {84, 70}};
    svg.Polygon(horn, Fill("stone_light"));
    svg.Polygon(Mirror(horn), Fill("stone_light"));
    svg.Ellipse(50, 112, 26, 14, Fill("wood"));
    svg.Ellipse(206, 112, 26, 14, Fill("wood"));
    svg.Path("M 62 82 Q 62 42 128 42 Q 194 42 194 82 L 186 172 Q 180 224 128 228 Q 76 224 70 172 Z",
             Fill("wood_dark"));
    svg.Polygon({{102, 50}, {116, 26}, {128, 46}, {142, 24}, {154, 50}}, Fill("wood_dark"));
    Eyes(svg, 118, 34, 14, 12);
    svg.Ellipse(128, 184, 50, 34, Fill("wood_light"));
    svg.Ellipse(110, 184, 8, 10, Flat("ink"));
    svg.Ellipse(146, 184, 8, 10, Flat("ink"));
    // The same circle is stroked twice. Ink 14 wide under gold 7 wide leaves 3.5 of ink on each
    // side of the ring, so the order and the shared radius matter.
    svg.Circle(128, 214, 15, Stroke("ink", 14));
    svg.Circle(128, 214, 15, Stroke("gold", 7));
}

// One row of the table. The kind serves as both the file name and the label in the description,
// and draw is a plain function pointer, so it can't hold a lambda with captures.
struct Enemy {
    const char* kind;
    void (*draw)(Svg&);
    const char* purpose;
};

}  // namespace

// Adding an enemy takes a drawing function and a row here. Kinds should be unique, since the path
// comes from the kind alone: E_Bua is drawn to icons/E_Bua.svg.
void SaveEnemyIcons(SpriteSet& set) {
    const Enemy enemies[] = {
        {"E_NORMAL", Skull, "the default goal, clear all enemies: skull and crossbones"},
        {"E_Bua", Orc, "tusked green brute with a hammer"},
        {"E_Riu", Dwarf, "helmeted dwarf with an orange beard and an axe"},
        {"E_Kiem", Knight, "bucket-helmed knight with a red plume and a sword"},
        {"E_TayK", Ninja, "hooded ninja with a headband and a throwing star"},
        {"E_NhieuTay", ManyArms, "blue four-armed brawler"},
        {"E_Tho", Rabbit, "angry long-eared rabbit"},
        {"E_BaoTay", Boxer, "boxer behind two big red gloves"},
        {"E_DoiMu", TopHat, "top-hatted villain with a curled moustache and a monocle"},
        {"E_ThoChibi", ChibiRabbit, "round pink chibi rabbit with huge eyes"},
        {"E_DauNguoi", Mohawk, "bald head with a red mohawk and a stitched scar"},
        {"E_Buom", Butterfly, "butterfly with eyed wings"},
        {"E_Alien", Alien, "big-headed alien with antennae"},
        {"E_Demon", Demon, "red horned demon with gold eyes and fangs"},
        {"E_MatTo", BigEye, "purple one-eyed blob"},
        {"E_DauTrau", Buffalo, "buffalo head with wide horns and a nose ring"},
    };
    for (const Enemy& e : enemies) {
        set.Draw(fmt::format("icons/{}.svg", e.kind), 256, 256, e.draw,
                 fmt::format("`{}`: {}", e.kind, e.purpose));
    }
}

}  // namespace svggen
