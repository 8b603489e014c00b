/*
 * Paints the screens' buttons, panels, bars and frames, and SaveButtons registers them. Buttons
 * are made from a table of tones, so a shape is drawn once and saved in each colour, while the
 * other pieces have a painter each. The look of depth comes from layering: a dark shape, a lighter
 * face that leaves some of it showing, a light band, and an outline stroked last because the face
 * covers the first one. Pairs that lie on each other, such as the progress track and its fill,
 * share the same outer rectangle.
 */
#include "ButtonArt.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// `name` goes into file names and captions; the other three are colour names for the highlight,
// the face and the rim.
struct Tone {
    const char *name, *light, *base, *dark;
};

const Tone kTones[] = {
    {"green", "green_light", "green", "green_dark"},
    {"blue", "sky", "blue", "blue_dark"},
    {"red", "red_light", "red", "red_dark"},
    {"yellow", "gold_light", "gold", "gold_dark"},
    {"purple", "purple_light", "purple", "purple_dark"},
    {"grey", "stone_light", "stone", "stone_dark"},
};

// A raised button: dark rim at the bottom, the face, a light band across the top.
void RaisedBox(Svg& svg, double w, double h, double radius, const Tone& tone) {
    // The dark box ends at h - 6 and the face at h - 20, so a rim of 14 shows below: at a height
    // of 160, 154 against 140. The light band takes 0.32 of the face, about 43.
    svg.Rect(6, 10, w - 12, h - 16, radius, Fill(tone.dark));
    svg.Rect(6, 6, w - 12, h - 26, radius, Flat(tone.base));
    svg.Rect(20, 16, w - 40, (h - 26) * 0.32, radius * 0.6, Flat(tone.light, 0.8));
    svg.Rect(6, 6, w - 12, h - 16, radius, Stroke("ink"));
}

void RoundButton(Svg& svg, const Tone& tone) {
    svg.Circle(96, 100, 86, Fill(tone.dark));
    // The face is smaller than the dark disc and sits 10 higher, so its lower edge is at 170
    // against 186 and the rim shows mostly at the bottom.
    svg.Circle(96, 90, 80, Flat(tone.base));
    svg.Path("M 40 70 A 62 62 0 0 1 120 26", Stroke(tone.light, 16));
    svg.Circle(96, 100, 86, Stroke("ink"));
}

void Panel(Svg& svg) {
    // The rounded corners of the frame and of the cream inside end within 80 of the picture's
    // edges, which is the slicing border, so stretching doesn't distort them.
    svg.Rect(6, 6, 708, 948, 56, Fill("blue"));
    svg.Rect(16, 14, 688, 40, 20, Flat("sky", 0.6));
    svg.Rect(34, 44, 652, 876, 36, Fill("cream"));
    svg.Rect(34, 44, 652, 22, 11, Flat("sand_light"));
    svg.Rect(6, 6, 708, 948, 56, Stroke("ink"));
}

void InsetBox(Svg& svg, double w, double h, std::string_view fill, std::string_view rim) {
    // The rim shows 10 wide at the sides and bottom but 14 at the top. Together with the dark
    // strip under the upper edge, this makes the box look sunken.
    svg.Rect(6, 6, w - 12, h - 12, 28, Fill(rim));
    svg.Rect(16, 20, w - 32, h - 36, 20, Flat(fill));
    svg.Rect(16, 20, w - 32, 12, 6, Flat("ink", 0.12));
}

void Ribbon(Svg& svg) {
    // Folded ends behind, the band in front.
    for (double side : {-1.0, 1.0}) {
        // `side` mirrors one end into two. The left one spans 6 to 140 and the band starts at 90,
        // so its inner 50 lie hidden behind the band, which must be drawn later.
        double x = 400 + side * 330;
        svg.Polygon({{x - side * 70, 70},
                     {x + side * 60, 70},
                     {x + side * 30, 126},
                     {x + side * 64, 182},
                     {x - side * 70, 182}},
                    Fill("red_dark"));
    }
    svg.Path("M 90 40 Q 400 10 710 40 V 150 Q 400 120 90 150 Z", Fill("red"));
    svg.Path("M 110 58 Q 400 30 690 58", Stroke("red_light", 12));
}

// Both states use the same outline and differ only in colour, so switching between them moves
// nothing. The lower edge lies on the picture's edge, where the tab meets what is under it.
void Tab(Svg& svg, bool active) {
    svg.Path("M 6 128 V 44 Q 6 8 42 8 H 278 Q 314 8 314 44 V 128 Z",
             Fill(active ? "gold" : "stone"));
    svg.Path("M 30 36 Q 40 24 60 24 H 260 Q 280 24 290 36",
             Stroke(active ? "gold_light" : "stone_light", 10));
}

void Counter(Svg& svg) {
    // A radius of 38 is half the height of 76, which makes the ends full half circles.
    svg.Rect(6, 10, 308, 76, 38, Fill("ink", 0.6));
    svg.Rect(20, 18, 280, 14, 7, Flat("white", 0.15));
}

void ProgressFrame(Svg& svg) {
    // The same rectangle and radius as in ProgressFill, so the filled bar covers the track
    // exactly; change both together.
    svg.Rect(4, 4, 504, 56, 28, Fill("ink", 0.75));
    svg.Rect(16, 14, 480, 10, 5, Flat("white", 0.12));
}

void ProgressFill(Svg& svg) {
    svg.Rect(4, 4, 504, 56, 28, Fill("green"));
    svg.Rect(4, 40, 504, 20, 10, Flat("green_dark", 0.8));
    svg.Rect(20, 12, 472, 12, 6, Flat("green_light"));
    // Repeated because the dark and light bands were painted over the first outline.
    svg.Rect(4, 4, 504, 56, 28, Stroke("ink"));
}

void NumberBadge(Svg& svg) {
    svg.Circle(48, 48, 42, Fill("red"));
    svg.Circle(48, 48, 32, Stroke("white", 5, 0.9));
}

void WarningBorder(Svg& svg) {
    // Red rising inwards from the edges; the middle stays clear.
    const double opacity[] = {0.85, 0.6, 0.42, 0.28, 0.16, 0.08};
    for (int i = 0; i < 6; ++i) {
        // Rings are 20 apart but 22 wide, so neighbours overlap by 2 and no gap shows. The last
        // has an inset of 110 and ends 121 from the edge.
        double inset = 10 + i * 20;
        svg.Rect(inset, inset, 540 - 2 * inset, 960 - 2 * inset, 60, Stroke("red", 22, opacity[i]));
    }
}

void RoomFrame(Svg& svg) {
    svg.Rect(6, 6, 500, 372, 20, Fill("wood"));
    // Leaves a border of 40 on each side: 512 - 80 = 432 and 384 - 80 = 304. RoomLocked dims this
    // same rectangle, so the two must change together.
    svg.Rect(40, 40, 432, 304, 8, Stroke("ink"));
    svg.Rect(14, 12, 484, 16, 8, Flat("wood_light"));
    for (Point p : std::vector<Point>{{24, 24}, {488, 24}, {24, 360}, {488, 360}})
        svg.Circle(p.x, p.y, 9, Fill("steel"));
}

void RoomLocked(Svg& svg) {
    svg.Rect(40, 40, 432, 304, 8, Flat("ink", 0.55));
    svg.BeginPlaced(188, 112, 0.54);
    DrawPadlock(svg);
    svg.End();
}

}  // namespace

void SaveButtons(SpriteSet& set) {
    set.Section("ui",
                "Screen pieces. Sliced pictures keep their borders when stretched; symbols are "
                "white with the ink outline, to sit on any button. Screens draw every number "
                "and word on top as text.");
    // Each tone is saved under its own name, so a new row in kTones adds a round and a wide
    // button, and renaming one changes both file names.
    for (const Tone& tone : kTones) {
        Svg round(192, 192);
        RoundButton(round, tone);
        set.Save(fmt::format("ui/button_round_{}.svg", tone.name), round,
                 fmt::format("round button, {}; a symbol goes on top", tone.name));
    }
    for (const Tone& tone : kTones) {
        Svg wide(480, 160);
        RaisedBox(wide, 480, 160, 44, tone);
        // The string_view makes the comparison look at the text; two plain char pointers would be
        // compared by address.
        set.Save(fmt::format("ui/button_wide_{}.svg", tone.name), wide,
                 fmt::format("wide button, {}, sliced 64 56 64 48{}", tone.name,
                             std::string_view(tone.name) == "grey" ? " (not available)" : ""));
    }
    set.Draw("ui/panel.svg", 720, 960, Panel,
             "popup panel: blue frame, cream inside, sliced 80 80 80 80");
    set.Draw(
        "ui/box.svg", 320, 320, [](Svg& s) { InsetBox(s, 320, 320, "sand_light", "wood_light"); },
        "inset box inside a panel (a reward, a detail), sliced 48 48 48 48");
    set.Draw(
        "ui/row.svg", 960, 200, [](Svg& s) { InsetBox(s, 960, 200, "white", "sky"); },
        "list row (quests, library rows), sliced 56 56 56 56");
    set.Draw("ui/ribbon.svg", 800, 200, Ribbon,
             "title ribbon with folded ends, sliced 170 0 170 0; the title text goes on the band");
    set.Draw(
        "ui/tab.svg", 320, 128, [](Svg& s) { Tab(s, false); },
        "tab, not selected, sliced 48 0 48 48");
    set.Draw(
        "ui/tab_active.svg", 320, 128, [](Svg& s) { Tab(s, true); },
        "tab, selected (`imgActive`), sliced 48 0 48 48");
    set.Draw(
        "ui/counter.svg", 320, 96, Counter,
        "coin or key counter pill (icon on the left, amount, plus button), sliced 48 48 48 48");
    set.Draw("ui/progress_frame.svg", 512, 64, ProgressFrame,
             "progress bar track, sliced 32 32 32 32");
    set.Draw("ui/progress_fill.svg", 512, 64, ProgressFill,
             "progress bar fill (a filled image over the track), sliced 32 32 32 32");
    set.Draw("ui/number_badge.svg", 96, 96, NumberBadge,
             "red badge for a count or a waiting reward (the number is a label on top)");
    set.Draw("ui/warning_border.svg", 540, 960, WarningBorder,
             "damage warning: red rising from the screen edges, sliced 140 140 140 140");
    set.Draw("ui/castle_room_frame.svg", 512, 384, RoomFrame,
             "castle room frame: wooden frame around a room, inside 432 × 304 from (40, 40)");
    set.Draw("ui/castle_room_locked.svg", 512, 384, RoomLocked,
             "castle room locked overlay (`disableObj`): dimmed inside with a padlock");
}

}  // namespace svggen
