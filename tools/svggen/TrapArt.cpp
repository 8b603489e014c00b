/*
 * Draws each trap on a 256 by 256 canvas and saves it twice, once as a board picture and once as
 * an icon, with the same drawing functions serving both. The drawings are fixed coordinates
 * layered from back to front: later shapes hide the ends of earlier ones, so the order of calls is
 * part of the picture. The three sign traps share one function that picks the plate and the symbol
 * from an enum.
 */
#include "TrapArt.h"

#include "Props.h"

namespace svggen {

namespace {

enum class Sign { Add, Subtract, Multiply };

// A plate on a short post. Each sign has its own plate shape as well as its own symbol, so
// the three read apart in greyscale: a square for adding, an octagon for subtracting, a
// hexagon lying on its side for multiplying.
void DrawSignPlate(Svg& svg, Sign sign) {
    svg.Rect(112, 150, 32, 100, 6, Fill("wood"));
    svg.Rect(118, 156, 8, 88, 4, Flat("wood_light"));
    svg.Ellipse(128, 246, 46, 8, Flat("ink", 0.25));
    Point centre{128, 96};
    std::vector<Point> plate;
    std::string face, light;
    switch (sign) {
        case Sign::Add:
            face = "green", light = "green_light";
            svg.Rect(30, 10, 196, 172, 34, Fill(face));
            svg.Rect(44, 22, 168, 36, 18, Flat(light, 0.8));
            break;
        case Sign::Subtract:
            face = "red", light = "red_light";
            // Corners are 45 degrees apart, so starting at -112.5 puts the first two at -112.5 and
            // -67.5, either side of straight up. That gives the octagon a flat top edge instead of
            // a point.
            plate = RegularPolygon(centre, 100, 8, -112.5);
            svg.Polygon(plate, Fill(face));
            svg.Polygon({plate[7], plate[0], plate[1], plate[2], {190, 52}, {66, 52}},
                        Flat(light, 0.7));
            // The highlight uses the plate's own corners and so paints over the inner half of the
            // outline there; stroking the plate again restores it. The square plate needs no such
            // step, as its highlight is inset.
            svg.Polygon(plate, Stroke("ink"));
            break;
        case Sign::Multiply:
            face = "purple", light = "purple_light";
            // Starting at 0 degrees puts corners at the far right and far left, with flat edges at
            // top and bottom. Corners 3, 4 and 5 are then the left one and the two upper ones,
            // which the highlight follows.
            plate = RegularPolygon(centre, 104, 6, 0);
            svg.Polygon(plate, Fill(face));
            svg.Polygon({plate[3], plate[4], plate[5], {206, 56}, {50, 56}}, Flat(light, 0.7));
            svg.Polygon(plate, Stroke("ink"));
            break;
    }
    // The symbol: white bars with the ink outline, merged into one shape.
    svg.BeginPlaced(centre.x, centre.y, 1, sign == Sign::Multiply ? 45 : 0);
    // The bars are centred on the group's origin, so the 45 degree turn makes a times sign of the
    // plus. Silhouette keeps ink lines from showing where the two bars cross.
    Silhouette([&](const Painter& paint) {
        svg.Rect(-62, -19, 124, 38, 12, paint("white"));
        if (sign != Sign::Subtract) svg.Rect(-19, -62, 38, 124, 12, paint("white"));
    });
    svg.End();
}

void DrawElectric(Svg& svg) {
    // A coil on a base, lightning leaping from its ball.
    svg.Path("M 58 248 L 74 206 H 182 L 198 248 Z", Fill("gunmetal"));
    svg.Rect(90, 196, 76, 18, 6, Fill("steel_dark"));
    svg.Rect(106, 104, 44, 96, 8, Fill("steel"));
    for (double y : {118.0, 138.0, 158.0, 178.0})
        svg.Rect(98, y, 60, 12, 6, Fill("gold_dark"));
    // Jagged bolts, drawn as outlined strokes so they stay thin and sharp.
    svg.Tube("M 92 70 L 62 58 L 72 42 L 40 34 L 50 18 L 18 10", "gold", 11);
    // The right-hand bolts mirror the left-hand ones about x = 128, so x 62 becomes 194; a change
    // to one side needs the same change on the other.
    svg.Tube("M 164 70 L 194 58 L 184 42 L 216 34 L 206 18 L 238 10", "gold", 11);
    svg.Tube("M 90 100 L 58 104 L 66 120 L 30 126", "gold", 9);
    svg.Tube("M 166 100 L 198 104 L 190 120 L 226 126", "gold", 9);
    // Drawn after the bolts so that the ball hides where the upper pair starts: (92, 70) is about
    // 36.5 px from the centre, inside the radius of 40.
    svg.Circle(128, 76, 40, Fill("steel_light"));
    svg.Circle(116, 64, 10, Flat("white"));
}

void DrawPoles(Svg& svg) {
    // Three sharpened stakes driven into a mound, tied with a rope.
    svg.Path("M 14 248 Q 128 196 242 248 Z", Fill("soil"));
    struct Stake {
        double x, top, width;
    };
    for (Stake s : {Stake{70, 60, 40}, Stake{128, 20, 44}, Stake{186, 74, 40}}) {
        double half = s.width / 2;
        svg.Polygon({{s.x - half, 236},
                     {s.x - half, s.top + 40},
                     {s.x, s.top},
                     {s.x + half, s.top + 40},
                     {s.x + half, 236}},
                    Fill("wood"));
        svg.Polygon(
            {{s.x - half + 4, s.top + 44}, {s.x, s.top + 8}, {s.x - 4, 232}, {s.x - half + 4, 232}},
            Flat("wood_light", 0.8));
        svg.Path("M " + Num(s.x - half) + " " + Num(s.top + 40) + " L " + Num(s.x) + " " +
                     Num(s.top + 54) + " L " + Num(s.x + half) + " " + Num(s.top + 40),
                 Stroke("ink", 4, 0.5));
    }
    svg.Tube("M 44 160 Q 128 176 212 160", "sand", 12);
    // Inks the mound's crest again across the stakes. Their feet at y 236 lie below the crest,
    // which is at y 222 in the middle, so this line makes them look driven in. The path is left
    // open to add no line along the bottom.
    svg.Path("M 14 248 Q 128 196 242 248", Stroke("ink"));
}

void DrawSpikes(Svg& svg) {
    // A floor plate bristling with steel spikes.
    for (int i = 0; i < 5; ++i) {
        // Centres fall at 40, 84, 128, 172 and 216, with tips at 40 and 80 in turn. The half width
        // of 22 is half the step of 44, so neighbouring spikes meet at the base.
        double x = 40 + i * 44, top = i % 2 == 0 ? 40 : 80;
        svg.Polygon({{x - 22, 212}, {x, top}, {x + 22, 212}}, Fill("steel"));
        svg.Polygon({{x - 16, 208}, {x, top + 16}, {x, 208}}, Flat("steel_light"));
    }
    svg.Rect(12, 200, 232, 44, 12, Fill("gunmetal"));
    for (double x : {40.0, 128.0, 216.0})
        svg.Circle(x, 222, 7, Fill("steel"));
}

void DrawTurtle(Svg& svg) {
    // A spiky-shelled turtle: dome, spikes on top, head and feet.
    for (double x : {62.0, 194.0})
        svg.Rect(x - 22, 188, 44, 48, 16, Fill("green"));
    svg.Circle(212, 176, 32, Fill("green"));
    DrawEye(svg, 218, 166, 10, 13, true, false);
    svg.Path("M 206 196 L 236 190", Stroke("ink", 5));
    for (int i = 0; i < 5; ++i) {
        double x = 52 + i * 38;
        // Gives tips at 58, 44, 30, 44 and 58, rising to the middle to follow the dome, which is
        // drawn afterwards and overlaps the spikes' lower ends.
        double top = i == 2 ? 30 : (i % 2 == 0 ? 58 : 44);
        svg.Polygon({{x - 16, 104}, {x, top}, {x + 16, 104}}, Fill("cream"));
    }
    svg.Path("M 20 200 Q 20 72 128 72 Q 236 72 236 200 Z", Fill("green_dark"));
    for (Point p : std::vector<Point>{{80, 150}, {128, 120}, {176, 150}, {128, 174}})
        svg.Polygon(RegularPolygon(p, 24, 6, 0), Fill("green"));
    svg.Rect(12, 192, 232, 22, 11, Fill("gold_dark"));
}

}  // namespace

void SaveTraps(SpriteSet& set) {
    set.Section("traps", "Traps as they stand on a floor, drawn to stand on the bottom edge.");
    struct Plate {
        const char* path;
        Sign sign;
        const char* purpose;
    };
    for (Plate p :
         {Plate{"traps/add.svg", Sign::Add, "adding trap: green square plate, +"},
          Plate{"traps/subtract.svg", Sign::Subtract, "subtracting trap: red octagon plate, −"},
          Plate{"traps/multiply.svg", Sign::Multiply,
                "multiplying trap: purple hexagon plate, ×"}}) {
        // The loop variable is captured by reference, which works because Draw runs the function
        // before it returns.
        set.Draw(
            p.path, 256, 256, [&](Svg& s) { DrawSignPlate(s, p.sign); }, p.purpose);
    }
    set.Draw("traps/bomb.svg", 256, 256, DrawBomb, "bomb: black ball with a lit fuse");
    set.Draw("traps/electric.svg", 256, 256, DrawElectric,
             "electric trap: coil on a base throwing bolts");
    set.Draw("traps/poles.svg", 256, 256, DrawPoles,
             "wooden poles: three sharpened stakes in a mound");
    set.Draw("traps/spikes.svg", 256, 256, DrawSpikes,
             "spike plate: a second subtracting trap look");
    set.Draw("traps/turtle.svg", 256, 256, DrawTurtle,
             "spiky turtle (still picture; the figure animates it)");
}

// Opens no section of its own, so the icons are listed under whichever section is current; the
// caller has to open the right one first.
void SaveTrapIcons(SpriteSet& set) {
    auto save = [&](const char* path, auto draw, const char* purpose) {
        set.Draw(path, 256, 256, draw, purpose);
    };
    save(
        "icons/AddPower.svg", [](Svg& s) { DrawSignPlate(s, Sign::Add); },
        "`AddPower`: adding trap");
    save(
        "icons/MinusPower.svg", [](Svg& s) { DrawSignPlate(s, Sign::Subtract); },
        "`MinusPower`: subtracting trap");
    save(
        "icons/MinusPower1.svg", [](Svg& s) { DrawSignPlate(s, Sign::Multiply); },
        "`MinusPower1`: multiplying trap");
    save("icons/MinusPower2.svg", DrawTurtle, "`MinusPower2`: the turtle trap");
    save("icons/MinusPower3.svg", DrawSpikes, "`MinusPower3`: spike plate");
    save("icons/BOMB.svg", DrawBomb, "`BOMB`: bomb");
    save("icons/ELECTRIC.svg", DrawElectric, "`ELECTRIC`: electric trap");
    save("icons/WOONDEN_POLES.svg", DrawPoles, "`WOONDEN_POLES`: wooden poles");
}

}  // namespace svggen
