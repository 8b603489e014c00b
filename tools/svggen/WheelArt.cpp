/*
 * Draws the reward-screen and tutorial pictures as fixed-coordinate vector art.
 * SaveWheelAndRewards is the way in: it passes each drawing function to the SpriteSet with an
 * output path, a picture size and a line of description. The drawing functions share no state and
 * paint from back to front, so the order of calls inside them decides what covers what. Their
 * coordinates are written for the size given at registration, so the two have to change together.
 */
#include "WheelArt.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// Eight cells; cell i is centred i × 45° clockwise from the top, where the pointer stands.
void SpinWheel(Svg& svg) {
    const Point c{512, 512};
    const char* colours[] = {"red", "gold", "blue", "green", "red", "gold", "blue", "green"};
    svg.Circle(c.x, c.y, 500, Fill("gold_dark"));
    svg.Circle(c.x, c.y, 462, Fill("red_dark"));
    for (int i = 0; i < 8; ++i) {
        // Angles start at the right and grow clockwise because y points down, so -90 is the top;
        // taking off half a cell centres the cell there. Cell 0 spans -112.5 to -67.5, and cell 2
        // spans -22.5 to 22.5, centred on the right.
        double from = -90 + i * 45 - 22.5;
        svg.Path(SectorPath(c, 440, from, from + 45), Flat(colours[i]));
        svg.Path(ArcBandPath(c, 300, 440, from, from + 45), Flat("white", 0.14));
    }
    // The dividers need their own loop: drawn together with the cells, half of each line's width
    // would be covered by the next sector.
    for (int i = 0; i < 8; ++i) {
        Point edge = OnCircle(c, 440, -90 + i * 45 - 22.5);
        svg.Line(c.x, c.y, edge.x, edge.y, Stroke("ink", 8));
    }
    svg.Circle(c.x, c.y, 440, Stroke("ink", 8));
    // Radius 481 is the middle of the gold ring between 462 and 500. Even bulbs sit over cell
    // centres and odd ones over dividers: bulb 1 is at -67.5, the edge between cells 0 and 1.
    for (int i = 0; i < 16; ++i) {
        Point bulb = OnCircle(c, 481, -90 + i * 22.5);
        svg.Circle(bulb.x, bulb.y, 12, Fill(i % 2 == 0 ? "white" : "gold_light"));
    }
    svg.Circle(c.x, c.y, 84, Fill("gold"));
    // At scale 0.5 the offset puts the star's local point (128, 132) on the wheel's centre. The
    // hub comes after the dividers to cover where they meet.
    svg.BeginPlaced(c.x - 64, c.y - 66, 0.5);
    DrawStar(svg, "gold_light", "white");
    svg.End();
}

void SpinPointer(Svg& svg) {
    // The two arc flags choose the long way round over the top, which gives a round head above the
    // straight sides that run to the tip.
    svg.Path("M 80 214 L 28 104 A 60 60 0 1 1 132 104 Z", Fill("red"));
    svg.Path("M 42 66 A 44 44 0 0 1 80 30", Stroke("red_light", 12));
    svg.Circle(80, 78, 24, Fill("gold"));
}

void CardBack(Svg& svg) {
    // The 6 px margin on every side leaves room for the outer half of the outline. CardFront uses
    // the same outer rectangle, so both faces have one silhouette.
    svg.Rect(6, 6, 244, 340, 28, Fill("blue"));
    svg.Rect(26, 26, 204, 300, 16, Stroke("gold", 8));
    // The grid is centred on the card: row 2, column 1 lands on (128, 176), under the medallion
    // drawn next.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            svg.Circle(68 + col * 60, 66 + row * 55, 7, Flat("blue_dark"));
    svg.Circle(128, 176, 64, Fill("blue_dark"));
    svg.BeginPlaced(80, 126, 0.375);
    DrawStar(svg);
    svg.End();
}

void CardFront(Svg& svg) {
    svg.Rect(6, 6, 244, 340, 28, Fill("gold"));
    svg.Rect(22, 22, 212, 308, 18, Fill("cream"));
    svg.Rect(34, 34, 188, 40, 14, Flat("white", 0.8));
}

// Five fields of 184 px from x = 20; their amounts are labels the screen places.
void MultiplierBar(Svg& svg) {
    const char* colours[] = {"green", "blue", "purple", "blue", "green"};
    svg.Rect(6, 18, 948, 124, 40, Fill("gunmetal"));
    for (int i = 0; i < 5; ++i) {
        // Fields start at 20, 204, 388, 572 and 756. The coloured plate is inset 4 px at each
        // side, leaving 8 px between neighbours.
        double x = 20 + i * 184;
        svg.Rect(x + 4, 30, 176, 100, 30, Fill(colours[i]));
        svg.Rect(x + 18, 40, 148, 22, 11, Flat("white", 0.3));
    }
}

// The gold rim laid over the field the arrow points at: one field of the bar (184 x 160).
void MultiplierRim(Svg& svg) {
    // This is the bar's plate rectangle without the field's own x, so a rim placed at x = 388 fits
    // the third field exactly. Change both together.
    svg.Rect(4, 30, 176, 100, 30, Stroke("gold", 8));
}

void MultiplierArrow(Svg& svg) {
    svg.Polygon({{24, 8}, {72, 8}, {72, 86}, {90, 86}, {48, 154}, {6, 86}, {24, 86}},
                Fill("white"));
    svg.Polygon({{34, 18}, {46, 18}, {46, 96}, {28, 96}}, Flat("sky_light"));
}

void Rays(Svg& svg) {
    // Stepping by 2 draws every other 22.5° sector, giving eight rays with gaps of equal width.
    for (int i = 0; i < 16; i += 2)
        svg.Path(SectorPath({512, 512}, 512, i * 22.5, i * 22.5 + 22.5), Flat("gold_light", 0.45));
    svg.Circle(512, 512, 220, Flat("white", 0.25));
}

// Selects the castle's colours and its extra: a padlock for Ahead, a glow for Current, a tick for
// Passed.
enum class CastleState { Ahead, Current, Passed };

void HomeCastle(Svg& svg, CastleState state) {
    bool lit = state != CastleState::Ahead;
    if (state == CastleState::Current) svg.Circle(96, 104, 92, Flat("gold_light", 0.8));
    std::string wall = lit ? "stone_light" : "stone_dark", roof = lit ? "red" : "stone";
    for (double x : {46.0, 146.0}) {
        svg.Rect(x - 24, 80, 48, 96, 4, Fill(wall));
        svg.Polygon({{x - 32, 84}, {x, 24}, {x + 32, 84}}, Fill(roof));
    }
    // The middle wall spans x 62 to 130 and overlaps each tower by 8 px, so it has to follow them
    // to stand in front.
    svg.Rect(62, 100, 68, 76, 4, Fill(wall));
    svg.Path("M 62 104 V 84 H 76 V 94 H 89 V 84 H 103 V 94 H 116 V 84 H 130 V 104 Z", Fill(wall));
    svg.Path("M 80 176 V 146 Q 96 126 112 146 V 176 Z", Fill(lit ? "wood_dark" : "ink"));
    if (state == CastleState::Passed) {
        svg.BeginPlaced(110, 110, 0.32);
        DrawCheck(svg);
        svg.End();
    }
    if (state == CastleState::Ahead) {
        svg.BeginPlaced(66, 104, 0.24);
        DrawPadlock(svg);
        svg.End();
    }
}

void TutorialArrow(Svg& svg) {
    svg.Polygon({{60, 10}, {132, 10}, {132, 130}, {180, 130}, {96, 246}, {12, 130}, {60, 130}},
                Fill("gold"));
    svg.Rect(72, 22, 20, 116, 10, Flat("gold_light"));
}

// The tutorial's drag arrow, pointing right: a long shaft and a head at the right end. It is
// stretched to the length of the drag and filled in from the left as the hand moves.
void TutorialArrowLong(Svg& svg) {
    svg.Polygon({{10, 30}, {420, 30}, {420, 8}, {502, 48}, {420, 88}, {420, 66}, {10, 66}},
                Fill("gold"));
    svg.Rect(22, 38, 380, 10, 5, Flat("gold_light"));
}

// Index finger up; the fingertip (the point that presses) is at (100, 14).
void TutorialHand(Svg& svg) {
    // Parts that should merge into one hand take their paint from the Painter. The creases, shine
    // and cuff come afterwards, because the fill pass would cover details drawn earlier.
    Silhouette([&](const Painter& paint) {
        svg.Rect(78, 14, 44, 150, 22, paint("skin"));
        for (int i = 0; i < 3; ++i)
            svg.Rect(118 + i * 34, 104 + i * 6, 36, 70, 18, paint("skin"));
        svg.Path("M 82 140 L 40 112 Q 20 104 18 126 Q 24 150 76 196 Z", paint("skin"));
        svg.Rect(70, 134, 156, 100, 36, paint("skin"));
    });
    // The creases stand at x = 152 and 186, where neighbouring folded fingers overlap by 2 px, and
    // step down 6 px as the fingers do. They bring back the separation that the merged silhouette
    // removes.
    for (int i = 0; i < 2; ++i)
        svg.Line(152 + i * 34, 140 + i * 6, 152 + i * 34, 168 + i * 6, Stroke("ink", 5, 0.6));
    svg.Rect(88, 24, 12, 40, 6, Flat("white", 0.5));
    svg.Rect(86, 214, 124, 38, 12, Fill("blue"));
}

}  // namespace

void SaveWheelAndRewards(SpriteSet& set) {
    set.Draw(
        "ui/spin_wheel.svg", 1024, 1024, SpinWheel,
        "spin wheel: 8 cells, cell i centred i × 45° clockwise from the top; prizes go on top");
    set.Draw("ui/spin_pointer.svg", 160, 224, SpinPointer,
             "spin wheel pointer: stands over the top of the wheel, its tip at the bottom centre");
    set.Draw("ui/card_back.svg", 256, 352, CardBack, "lucky prize card, covered (`lockObj`)");
    set.Draw("ui/card_front.svg", 256, 352, CardFront,
             "lucky prize card, open: the prize icon and amount go on top");
    set.Draw("ui/multiplier_bar.svg", 960, 160, MultiplierBar,
             "win screen multiplier bar: five fields 184 px wide from x = 20 (green, blue, purple, "
             "blue, green); their amounts are labels");
    set.Draw("ui/multiplier_rim.svg", 184, 160, MultiplierRim,
             "the gold rim over the multiplier field the arrow points at");
    set.Draw("ui/multiplier_arrow.svg", 96, 160, MultiplierArrow,
             "the arrow that swings over the multiplier bar, pointing down");
    set.Draw("ui/rays.svg", 1024, 1024, Rays, "light rays behind a reward (turn it slowly)");
    // The castle function also needs a state, so each lambda fixes one and leaves a callable that
    // takes only the Svg, like the other drawings.
    set.Draw(
        "ui/home_castle_ahead.svg", 192, 192, [](Svg& s) { HomeCastle(s, CastleState::Ahead); },
        "home castle row, still ahead: grey, locked");
    set.Draw(
        "ui/home_castle_current.svg", 192, 192, [](Svg& s) { HomeCastle(s, CastleState::Current); },
        "home castle row, current: lit");
    set.Draw(
        "ui/home_castle_passed.svg", 192, 192, [](Svg& s) { HomeCastle(s, CastleState::Passed); },
        "home castle row, passed: ticked");
    set.Draw("ui/tutorial_arrow.svg", 192, 256, TutorialArrow,
             "tutorial arrow pointing down, its tip at the bottom centre");
    set.Draw("ui/tutorial_arrow_long.svg", 512, 96, TutorialArrowLong,
             "tutorial drag arrow pointing right, its tip at the middle of the right end");
    set.Draw("ui/tutorial_hand.svg", 256, 256, TutorialHand,
             "tutorial pointing hand, fingertip at (100, 14) from the top left");
}

}  // namespace svggen
