/*
 * Paints the parts of the towers and the castle as separate pictures, which SaveBoard registers
 * with their sizes and captions. Small painters for brickwork, battlements and flags are shared by
 * the larger ones. Within a picture the order of calls is the depth: flags go behind battlements,
 * battlements behind the wall below them, and an outline is often stroked again after shading has
 * run over it. Many numbers are tied to the slicing borders in the captions or to another picture
 * of the same size, so a shape can seldom be moved alone.
 */
#include "BoardArt.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// Mortar lines of a brick wall inside a box: rows `rowHeight` high, bricks `brickWidth`
// wide, every other row shifted by half a brick.
void Bricks(Svg& svg, double x, double y, double w, double h, double rowHeight, double brickWidth,
            double opacity) {
    Paint mortar = Stroke("ink", 4, opacity);
    int row = 0;
    // Stopping 1 short of the bottom avoids an extra sliver of a row when rounding leaves `top`
    // just under it. A last row that doesn't fit is cut to the box.
    for (double top = y; top < y + h - 1; top += rowHeight, ++row) {
        double bottom = std::min(top + rowHeight, y + h);
        // The box's own top edge gets no line; a caller that needs one there draws it, as
        // TowerMiddle does.
        if (top > y) svg.Line(x, top, x + w, top, mortar);
        // Even rows have their first joint after a whole brick, odd rows after half. For x 56, w
        // 720 and bricks of 120, that is 176, 296 and so on, against 116, 236 and so on. A joint
        // within 8 of the right edge is left out, so it doesn't double the edge.
        for (double bx = x + (row % 2 ? brickWidth / 2 : brickWidth); bx < x + w - 8;
             bx += brickWidth)
            svg.Line(bx, top, bx, bottom, mortar);
    }
}

// Battlements along the top of a wall: merlons from `top` down to `base`.
void Merlons(Svg& svg, double left, double right, double top, double base, double width, double gap,
             std::string_view colour) {
    // The last merlon needs no gap after it, so one gap is added to the width before dividing. For
    // 0 to 832 with width 84 and gap 40, 872 / 124 gives 7 merlons; they take up 828, and the 4
    // left over are split, so the first starts at 2.
    int count = static_cast<int>((right - left + gap) / (width + gap));
    double used = count * width + (count - 1) * gap;
    double x = left + (right - left - used) / 2;
    for (int i = 0; i < count; ++i, x += width + gap) {
        // Each merlon goes 8 below `base`, so a wall drawn afterwards hides its foot. Callers must
        // therefore draw the wall second, with its top above `base`.
        svg.Rect(x, top, width, base - top + 8, 6, Fill(colour));
        svg.Rect(x + 8, top + 8, 14, base - top - 12, 7, Flat("white", 0.3));
    }
}

// `x` is the middle of the pole and `top` the centre of its knob. The pole hangs 150 below that,
// and callers cover its lower end with something drawn later.
void Flag(Svg& svg, double x, double top, std::string_view colour, bool star) {
    svg.Rect(x - 7, top, 14, 150, 7, Fill("wood_dark"));
    svg.Circle(x, top, 12, Fill("gold"));
    // The numbered placeholders let the lower edge reuse the x values of the upper one ({0} and
    // {2}). The free end is pulled in towards x + 106, which gives the cloth its notch.
    svg.Path(fmt::format("M {0} {1} Q {2} {3} {4} {5} Q {6} {7} {8} {9} Q {2} {10} {0} {11} Z",
                         Num(x + 7), Num(top + 10), Num(x + 70), Num(top - 4), Num(x + 140),
                         Num(top + 18), Num(x + 106), Num(top + 46), Num(x + 136), Num(top + 78),
                         Num(top + 66), Num(top + 86)),
             Fill(colour));
    if (star) {
        svg.BeginPlaced(x + 30, top + 14, 0.24);
        DrawStar(svg, "white", "cream");
        svg.End();
    }
}

void TowerTop(Svg& svg, std::string_view flagColour, bool star) {
    // Drawn first, so that the middle merlon, from 374 to 458 with its top at 150, hides the
    // pole's end at 166.
    Flag(svg, 416, 16, flagColour, star);
    Merlons(svg, 0, 832, 150, 200, 84, 40, "stone");
    svg.Rect(0, 192, 832, 96, 12, Fill("stone"));
    svg.Rect(0, 192, 56, 96, 0, Flat("stone_light"));
    svg.Rect(776, 192, 56, 96, 0, Flat("stone_dark"));
    // The light and dark strips at the sides run over the wall's edge, so the outline is drawn
    // again on top.
    svg.Rect(0, 192, 832, 96, 12, Stroke("ink"));
    // The ledge sticks out 8 past each side of the picture, the same as its corner radius, so the
    // rounded ends are cut off and it meets the edges square.
    svg.Rect(-8, 262, 848, 26, 8, Fill("stone_light"));
}

void TowerBody(Svg& svg) {
    // Sliced: the middle stretches vertically, so it holds only vertical grooves.
    svg.Rect(8, 0, 816, 512, 10, Fill("stone"));
    svg.Rect(12, 4, 44, 504, 0, Flat("stone_light"));
    svg.Rect(776, 4, 44, 504, 0, Flat("stone_dark"));
    // The grooves run from 30 to 400, inside the stretching part between the 24 border at the top
    // and the 104 foundation that starts at 408. Stretching only makes them longer.
    for (double x : {220.0, 416.0, 612.0})
        svg.Line(x, 30, x, 400, Stroke("ink", 4, 0.15));
    svg.Rect(0, 408, 832, 104, 10, Fill("stone_dark"));
    // Bricks belong only in the foundation, which lies in the fixed border; in the middle they
    // would be stretched with it.
    Bricks(svg, 0, 408, 832, 104, 52, 138, 0.35);
    svg.Rect(0, 408, 832, 104, 10, Stroke("ink"));
    svg.Rect(0, 0, 832, 20, 6, Fill("stone_light"));
}

void TowerMiddle(Svg& svg) {
    // Tiles vertically: nothing is outlined across the top or bottom edge.
    svg.Rect(8, -10, 816, 148, 0, Fill("stone"));
    svg.Rect(12, 0, 44, 128, 0, Flat("stone_light"));
    svg.Rect(776, 0, 44, 128, 0, Flat("stone_dark"));
    // Two rows of 64 fill the 128 exactly. An even number of rows is needed, or the half-brick
    // shift would break where one copy meets the next.
    Bricks(svg, 56, 0, 720, 128, 64, 120, 0.22);
    // The joint between two copies, which Bricks leaves out at the top of its box.
    svg.Line(56, 0, 776, 0, Stroke("ink", 4, 0.22));
}

void TowerBottom(Svg& svg) {
    // At 896 wide against the wall's 832, the foundation picture has 32 more on each side when
    // centred under it.
    svg.Rect(4, 8, 888, 116, 14, Fill("stone_dark"));
    Bricks(svg, 4, 8, 888, 116, 58, 148, 0.35);
    svg.Rect(4, 8, 888, 116, 14, Stroke("ink"));
    svg.Rect(20, 14, 856, 12, 6, Flat("white", 0.2));
}

// The box a floor's pieces stand in: a room of the tower.
void FloorBlock(Svg& svg, std::string_view wall, std::string_view frame, double frameWidth) {
    svg.Rect(4, 4, 760, 248, 16, Fill(frame));
    // `frameWidth` is the thickness of the side walls; the room between them is what remains of
    // 768, so 36 leaves 696. The later layers overlap the room on purpose: planks from 204 cover
    // its foot and the lintel, down to 36, its top edge.
    svg.Rect(frameWidth, 32, 768 - 2 * frameWidth, 176, 8, Fill(wall));
    Bricks(svg, frameWidth, 32, 768 - 2 * frameWidth, 176, 44, 112, 0.12);
    svg.Rect(frameWidth, 32, 768 - 2 * frameWidth, 24, 0, Flat("ink", 0.18));
    // Plank floor the pieces stand on.
    svg.Rect(frameWidth - 8, 204, 768 - 2 * frameWidth + 16, 40, 8, Fill("wood"));
    svg.Rect(frameWidth, 210, 768 - 2 * frameWidth, 8, 4, Flat("wood_light"));
    for (double x = frameWidth + 90; x < 768 - frameWidth; x += 150)
        svg.Line(x, 208, x, 240, Stroke("ink", 4, 0.4));
    // Lintel.
    svg.Rect(12, 8, 744, 28, 10, Fill("stone_light"));
    for (double x = 120; x < 700; x += 176)
        svg.Line(x, 10, x, 34, Stroke("ink", 4, 0.35));
}

// `corners`: white brackets in the corners, so the chosen floor differs from the tinted
// others by shape, not by colour alone.
void FloorGlow(Svg& svg, std::string_view colour, double fill, bool corners) {
    svg.Rect(6, 6, 756, 244, 22, Flat(colour, fill));
    // Two strokes on one rectangle: ink 22 wide, then the colour 14 wide, so 4 of ink stay visible
    // on each side of the coloured line.
    svg.Rect(12, 12, 744, 232, 18, Stroke("ink", 22));
    svg.Rect(12, 12, 744, 232, 18, Stroke(colour, 14));
    svg.Rect(24, 24, 720, 208, 12, Stroke("white", 4, 0.7));
    if (!corners) return;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            // The signs mirror one bracket into four corners. For the upper left, x is 34 and y
            // 38, and the arms run inwards to x 104 and to y 88.
            double x = 384 + sx * 350, y = 128 + sy * 90;
            svg.Tube(fmt::format("M {} {} L {} {} L {} {}", Num(x - sx * 70), Num(y), Num(x),
                                 Num(y), Num(x), Num(y - sy * 50)),
                     "white", 14);
        }
}

void LockedFloor(Svg& svg) {
    svg.Rect(4, 4, 760, 248, 16, Flat("ink", 0.45));
    // Two chains crossing the floor, a padlock where they meet.
    for (double sign : {-1.0, 1.0}) {
        for (int i = 0; i < 11; ++i) {
            // Eleven links spread t evenly from 0 to 1. At the sixth, t = 0.5, both chains are at
            // (384, 128), the centre of the floor, so they cross there.
            double t = i / 10.0;
            double x = 60 + t * 648, y = 128 + sign * (t - 0.5) * 190;
            // Links alternate between a broad shape and a thin one, as in a chain where every
            // other link is seen edge on.
            bool across = i % 2 == 0;
            // The chain drops or rises 190 over 648, a slope of about 16 degrees, so this turn
            // lines each link up with it. Changing the spread in y calls for a new angle.
            svg.Begin(fmt::format("rotate({} {} {})", Num(sign * 16), Num(x), Num(y)));
            double h = across ? 32 : 14;
            // The links are hollow: a wide ink stroke goes under a narrower steel one, which
            // leaves a dark rim on both sides.
            svg.Rect(x - 34, y - h / 2, 68, h, h / 2, Paint{"none", "ink", across ? 22.0 : 18.0});
            svg.Rect(x - 34, y - h / 2, 68, h, h / 2, Paint{"none", "steel_dark", 9});
            svg.End();
        }
    }
    // The padlock comes last, so it lies over the chains.
    svg.BeginPlaced(314, 8, 0.55);
    DrawPadlock(svg);
    svg.End();
}

void CastleTop(Svg& svg) {
    // Two turrets and a flag over a castle room.
    for (double x : {96.0, 672.0}) {
        svg.Rect(x - 64, 78, 128, 140, 8, Fill("stone"));
        svg.Rect(x - 56, 86, 22, 124, 8, Flat("stone_light"));
        // Traces the turret's crown in one line: low at 36, with two teeth raised to 14, then down
        // to 86 and back.
        svg.Path(fmt::format("M {} 36 H {} V 14 H {} V 36 H {} V 14 H {} V 36 H {} V 86 H {} Z",
                             Num(x - 72), Num(x - 40), Num(x - 12), Num(x + 12), Num(x + 40),
                             Num(x + 72), Num(x - 72)),
                 Fill("stone_light"));
        svg.Path(fmt::format("M {} 150 Q {} 110 {} 150 V 186 H {} Z", Num(x - 16), Num(x),
                             Num(x + 16), Num(x - 16)),
                 Fill("ink"));
    }
    Flag(svg, 384, 18, "red", false);
    Merlons(svg, 170, 598, 120, 176, 60, 30, "stone");
    svg.Rect(150, 168, 468, 44, 8, Fill("stone"));
    // Moves the 256 high room to the bottom of the 448 high picture, since 448 - 256 = 192. It is
    // drawn last and covers the feet of the turrets and the wall.
    svg.Begin("translate(0 192)");
    FloorBlock(svg, "stone_dark", "stone_light", 44);
    svg.End();
}

void FinaleTower(Svg& svg) {
    svg.Rect(44, 300, 232, 652, 12, Fill("stone"));
    svg.Rect(52, 308, 40, 636, 0, Flat("stone_light"));
    svg.Rect(232, 308, 40, 636, 0, Flat("stone_dark"));
    // The bricks fill only the 140 between the light and the dark side strips, so the shading
    // stays plain.
    Bricks(svg, 92, 300, 140, 652, 60, 70, 0.2);
    svg.Rect(44, 300, 232, 652, 12, Stroke("ink"));
    for (double y : {420.0, 620.0}) {
        svg.Path(fmt::format("M 140 {} V {} Q 160 {} 180 {} V {} Z", Num(y + 90), Num(y + 24),
                             Num(y - 4), Num(y + 24), Num(y + 90)),
                 Fill("ink"));
        svg.Path(fmt::format("M 150 {} Q 160 {} 170 {}", Num(y + 30), Num(y + 14), Num(y + 30)),
                 Stroke("gold", 4, 0.8));
    }
    svg.Path("M 120 952 V 880 Q 160 840 200 880 V 952 Z", Fill("wood_dark"));
    Merlons(svg, 24, 296, 250, 300, 44, 22, "stone_light");
    svg.Rect(20, 290, 280, 30, 8, Fill("stone_light"));
    svg.Polygon({{32, 262}, {160, 40}, {288, 262}}, Fill("red_dark"));
    // Only the left half of the roof gets the brighter red, which makes the flat triangle look
    // like a lit cone.
    svg.Polygon({{160, 56}, {160, 252}, {56, 252}}, Flat("red", 0.9));
    svg.Rect(24, 250, 272, 20, 8, Fill("red_dark"));
    svg.Rect(154, 4, 12, 50, 6, Fill("wood_dark"));
    svg.Path("M 166 8 Q 200 0 230 12 Q 210 26 228 40 Q 196 32 166 42 Z", Fill("gold"));
}

}  // namespace

void SaveBoard(SpriteSet& set) {
    set.Section("board",
                "The level's furniture. The tower is one sliced picture (`tower_body`, its "
                "height stretched to the floors) or a top, a middle that tiles vertically and a "
                "bottom; floors, glows and the locked look share one size so they lie on each "
                "other exactly.");
    // The top, body and middle share the width of 832, so their edges line up when stacked. The
    // floor, its glows and the locked overlay must likewise stay at 768 × 256.
    set.Draw("board/tower_body.svg", 832, 512, TowerBody,
             "tower body, sliced 56 104 56 24: stone column with its foundation; stretch the "
             "height to the floors");
    set.Draw(
        "board/tower_top.svg", 832, 288, [](Svg& s) { TowerTop(s, "red", false); },
        "enemy tower top: battlements and a red pennant; sits on the body's top edge");
    set.Draw(
        "board/hero_tower_top.svg", 832, 288, [](Svg& s) { TowerTop(s, "blue", true); },
        "the hero's tower top: battlements and his blue star flag");
    set.Draw("board/tower_middle.svg", 832, 128, TowerMiddle,
             "tower wall that tiles vertically (Tiled draw mode): two brick rows");
    set.Draw("board/tower_bottom.svg", 896, 128, TowerBottom,
             "tower foundation, wider than the wall");
    set.Draw(
        "board/floor.svg", 768, 256, [](Svg& s) { FloorBlock(s, "stone", "stone_dark", 36); },
        "floor block, sliced 48 52 48 40: a room of the tower with a plank floor the pieces "
        "stand on (its bottom 52 px)");
    set.Draw(
        "board/floor_glow.svg", 768, 256, [](Svg& s) { FloorGlow(s, "gold", 0.25, true); },
        "the floor under the dragged hero (`glow`): gold frame, corner brackets, light fill, "
        "sliced 100 80 100 80");
    set.Draw(
        "board/floor_glow_purple.svg", 768, 256,
        [](Svg& s) { FloorGlow(s, "purple_light", 0.3, false); },
        "every other enemy floor while a drag is held (`glowPupple`), sliced 40 40 40 40");
    set.Draw("board/floor_locked.svg", 768, 256, LockedFloor,
             "locked floor overlay: dimmed, chains crossed, a padlock; draw at the floor's size");
    set.Draw(
        "board/castle_wall.svg", 768, 256,
        [](Svg& s) { FloorBlock(s, "stone_dark", "stone_light", 44); },
        "castle floor: a room with thick light walls, sliced 56 52 56 40");
    // The room uses the same colours and frame width as `castle_wall`, so the top floor matches
    // the floors under it; change both calls together.
    set.Draw("board/castle_top.svg", 768, 448, CastleTop,
             "the castle's top floor: a room (bottom 256 px, as `castle_wall`) crowned with two "
             "turrets, battlements and a flag");
    set.Draw("board/finale_tower.svg", 320, 960, FinaleTower,
             "decorative tower beyond the boss: tall, red cone roof, gold flag");
    set.Draw("board/coin.svg", 256, 256, DrawCoin, "coin counter icon");
    set.Draw("board/key.svg", 256, 256, DrawKey, "key counter icon");
}

}  // namespace svggen
