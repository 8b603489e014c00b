/*
 * Draws the button symbols and home-screen icons, one 256 x 256 picture each. SaveGlyphs goes
 * through a table that pairs a file name with a drawing function and a catalogue line, gives each
 * function a blank Svg and saves the result. Drawing functions work in absolute coordinates around
 * the centre (128, 128) and paint back to front, so the order of their calls matters. Some rows
 * use the shared drawings from Props directly, and some icons place those drawings inside their
 * own at a smaller scale.
 */
#include "GlyphArt.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// Glyphs are white shapes with the ink outline, to sit on any coloured button.
void Home(Svg& svg) {
    // Shapes styled through `paint` form one silhouette, so no ink line separates house and
    // chimney. The chimney runs down to y = 102, below the roof line (about y = 85 at its right
    // side), so the two overlap fully.
    Silhouette([&](const Painter& paint) {
        svg.Polygon(
            {{128, 28}, {236, 124}, {204, 124}, {204, 224}, {52, 224}, {52, 124}, {20, 124}},
            paint("white"));
        svg.Rect(164, 42, 28, 60, 4, paint("white"));
    });
    svg.Path("M 104 224 V 164 Q 104 144 128 144 Q 152 144 152 164 V 224 Z", Fill("blue"));
}

// The arc's flags choose the long way round, clockwise, about 297 degrees from the right side to
// the upper right. It ends at (160, 64), the midpoint of the head's back edge from (138, 107) to
// (182, 21); moving either one means moving the other.
void Replay(Svg& svg) {
    // The arc and its arrowhead merged: outlines first, then the white fills over them.
    const char* arc = "M 200 128 A 72 72 0 1 1 160 64";
    std::vector<Point> head{{138, 107}, {182, 21}, {204, 86}};
    // Twice the outline width is added because a stroke spreads to both sides of its path: the
    // white stroke of 34 then leaves one outline width of ink on each side.
    svg.Path(arc, Stroke("ink", 34 + 2 * svg.Outline()));
    svg.Polygon(head, Fill("white"));
    // Covers the head's ink line where the two meet, which is why the head is painted again
    // without an outline afterwards.
    svg.Path(arc, Stroke("white", 34));
    svg.Polygon(head, Flat("white"));
}

// The second shape starts at x = 110, before the first one's tip near 130, so the two arrows join
// into a single silhouette.
void Skip(Svg& svg) {
    Silhouette([&](const Painter& paint) {
        svg.Path("M 24 56 Q 24 40 40 48 L 124 116 Q 136 128 124 140 L 40 208 Q 24 216 24 200 Z",
                 paint("white"));
        svg.Path(
            "M 110 56 Q 110 40 126 48 L 196 110 V 56 Q 196 44 208 44 H 220 Q 232 44 232 56 "
            "V 200 Q 232 212 220 212 H 208 Q 196 212 196 200 V 146 L 126 208 "
            "Q 110 216 110 200 Z",
            paint("white"));
    });
}

void Gear(Svg& svg, std::string_view colour) {
    std::vector<Point> teeth;
    for (int i = 0; i < 8; ++i) {
        double a = i * 45.0;
        // Offsets run in rising order so the outline goes steadily clockwise without crossing
        // itself. A tooth rises from radius 86 at -13 degrees to 112 at -8, and falls again from 8
        // to 13; the next begins at 45 - 13 = 32 degrees.
        for (double offset : {-13.0, -8.0, 8.0, 13.0}) {
            double r = (offset == -13 || offset == 13) ? 86 : 112;
            teeth.push_back(OnCircle({128, 128}, r, a + offset));
        }
    }
    // The hole is a second subpath, a circle of radius 36 made of two half arcs, because a single
    // SVG arc that ends where it starts draws nothing. Holed makes the inner circle an opening.
    std::string d = PathOf(teeth) + " M 164 128 A 36 36 0 1 0 92 128 A 36 36 0 1 0 164 128 Z";
    svg.Path(d, Holed(Fill(colour)));
}

// Stays left of x = 132, leaving the right side for the waves of SoundOn or the cross of SoundOff.
void Speaker(Svg& svg) {
    svg.Path("M 28 96 H 72 L 132 40 V 216 L 72 160 H 28 Z", Fill("white"));
}

void SoundOn(Svg& svg) {
    Speaker(svg);
    svg.Tube("M 160 92 Q 184 128 160 164", "white", 16);
    svg.Tube("M 190 62 Q 236 128 190 194", "white", 16);
}

// The red bar that marks a setting as off.
void OffBar(Svg& svg) {
    svg.Tube("M 40 216 L 216 40", "red", 26);
}

void SoundOff(Svg& svg) {
    Speaker(svg);
    svg.Tube("M 164 96 L 228 160 M 228 96 L 164 160", "red", 18);
}

// Each stem's right side lines up with the right edge of its note head: 92 + 22 = 78 + 36 = 114,
// and 198 + 22 = 184 + 36 = 220.
void Note(Svg& svg) {
    Silhouette([&](const Painter& paint) {
        svg.Polygon({{96, 62}, {216, 30}, {216, 70}, {96, 102}}, paint("white"));
        svg.Rect(92, 62, 22, 130, 6, paint("white"));
        svg.Rect(198, 30, 22, 136, 6, paint("white"));
        svg.Ellipse(78, 194, 36, 28, paint("white"));
        svg.Ellipse(184, 166, 36, 28, paint("white"));
    });
}

void MusicOff(Svg& svg) {
    Note(svg);
    OffBar(svg);
}

void Phone(Svg& svg) {
    svg.Rect(84, 28, 88, 200, 18, Fill("white"));
    svg.Rect(98, 48, 60, 140, 6, Fill("sky"));
    svg.Circle(128, 206, 8, Flat("ink"));
}

void VibrationOn(Svg& svg) {
    Phone(svg);
    // `side` mirrors the zigzag about the phone's centre line: it starts at x = 56 or 200 and
    // swings 14 outwards, staying 28 clear of the phone's body.
    for (double side : {-1.0, 1.0}) {
        double x = 128 + side * 72;
        svg.Tube(fmt::format("M {} 70 L {} 96 L {} 122 L {} 148 L {} 174", Num(x),
                             Num(x + side * 14), Num(x), Num(x + side * 14), Num(x)),
                 "white", 10);
    }
}

void VibrationOff(Svg& svg) {
    Phone(svg);
    OffBar(svg);
}

void Play(Svg& svg) {
    svg.Path("M 64 44 Q 64 20 86 32 L 212 112 Q 232 128 212 144 L 86 224 Q 64 236 64 212 Z",
             Fill("white"));
}

void Bulb(Svg& svg) {
    // A light bulb: the glass and its neck as one white silhouette, the grey screw base under.
    Silhouette([&](const Painter& paint) {
        svg.Circle(128, 100, 78, paint("white"));
        svg.Polygon({{82, 138}, {174, 138}, {162, 178}, {94, 178}}, paint("white"));
    });
    // Starts at y = 176, just above the neck's end at 178, and is drawn later so that it covers
    // the joint.
    svg.Rect(90, 176, 76, 50, 14, Fill("stone"));
    svg.Rect(90, 194, 76, 12, 0, Flat("ink"));
    svg.Path("M 104 66 Q 110 44 134 40", Stroke("gold", 14));
}

void Back(Svg& svg) {
    svg.Polygon({{24, 128}, {118, 40}, {118, 92}, {228, 92}, {228, 164}, {118, 164}, {118, 216}},
                Fill("white"));
}

// One silhouette, so the crossing bars show no ink lines in the middle.
void Plus(Svg& svg) {
    Silhouette([&](const Painter& paint) {
        svg.Rect(36, 100, 184, 56, 16, paint("white"));
        svg.Rect(100, 36, 56, 184, 16, paint("white"));
    });
}

void Close(Svg& svg) {
    svg.Circle(128, 128, 112, Fill("red"));
    svg.Path("M 52 110 A 80 80 0 0 1 110 52", Stroke("red_light", 14));
    svg.Tube("M 84 84 L 172 172 M 172 84 L 84 172", "white", 30);
}

void Gift(Svg& svg) {
    // Both loops of the bow start and end at (128, 84). They come first so that the lid, whose top
    // is at y = 80, hides the knot.
    for (double side : {-1.0, 1.0})
        svg.Path(fmt::format("M 128 84 Q {} 10 {} 40 Q {} 70 128 84 Z", Num(128 + side * 80),
                             Num(128 + side * 100), Num(128 + side * 80)),
                 Fill("gold"));
    svg.Rect(40, 120, 176, 112, 10, Fill("red"));
    svg.Rect(28, 80, 200, 50, 10, Fill("red"));
    svg.Rect(40, 130, 176, 12, 0, Flat("red_dark"));
    svg.Rect(110, 80, 36, 152, 0, Fill("gold"));
    svg.Rect(36, 88, 180, 12, 6, Flat("red_light", 0.8));
}

void Scroll(Svg& svg) {
    svg.Rect(54, 36, 148, 184, 8, Fill("cream"));
    // Each y is the middle of a roller, hence the y - 18 for a height of 36. The rollers follow
    // the sheet so they cover its top and bottom ends.
    for (double y : {34.0, 222.0})
        svg.Rect(34, y - 18, 188, 36, 18, Fill("sand"));
    for (double y : {84.0, 116.0, 148.0})
        svg.Rect(76, y, 104, 10, 5, Flat("stone"));
    svg.Circle(172, 190, 26, Fill("red"));
    svg.Polygon(Star({172, 190}, 14, 6, 5), Flat("red_light"));
}

void Book(Svg& svg) {
    svg.Path("M 40 52 Q 84 28 128 52 Q 172 28 216 52 V 216 Q 172 192 128 216 Q 84 192 40 216 Z",
             Fill("white"));
    svg.Path("M 128 52 V 216", Stroke("ink", 6));
    for (double y : {88.0, 118.0, 148.0})
        for (double side : {-1.0, 1.0})
            svg.Path(fmt::format("M {} {} Q {} {} {} {}", Num(128 + side * 16), Num(y),
                                 Num(128 + side * 44), Num(y - 10), Num(128 + side * 72), Num(y)),
                     Stroke("stone", 7));
    // The cover is an open path stroked twice, ink 24 and then blue 10, which leaves 7 of ink on
    // either side.
    svg.Path("M 28 64 V 232 Q 84 208 128 232 Q 172 208 228 232 V 64", Stroke("ink", 24));
    svg.Path("M 28 64 V 232 Q 84 208 128 232 Q 172 208 228 232 V 64", Stroke("blue", 10));
}

void MiniWheel(Svg& svg) {
    const char* colours[] = {"red", "gold", "blue", "green", "purple", "orange", "sky", "pink"};
    svg.Circle(128, 134, 108, Fill("gold_dark"));
    // Eight sectors of 45 degrees fill the circle, so the loop count, the angle and the colour
    // list depend on each other. The first is centred on -90, straight up, directly below the
    // pointer.
    for (int i = 0; i < 8; ++i)
        svg.Path(SectorPath({128, 134}, 88, -112.5 + i * 45, -67.5 + i * 45), Flat(colours[i]));
    svg.Circle(128, 134, 88, Stroke("ink", 5));
    svg.Circle(128, 134, 22, Fill("gold"));
    svg.Polygon({{104, 4}, {152, 4}, {128, 52}}, Fill("red"));
}

void Cards(Svg& svg) {
    // The cards turn about (128, 230), below their lower edge, which spreads them into a fan. They
    // are drawn left to right, each over the one before. Every Begin needs its End, or the
    // rotation would carry on into the next card.
    for (double degrees : {-18.0, 0.0, 18.0}) {
        svg.Begin(fmt::format("rotate({} 128 230)", Num(degrees)));
        svg.Rect(76, 36, 104, 150, 14, Fill(degrees == 0 ? "cream" : "blue"));
        if (degrees == 0) {
            // A 256 frame at 0.28 is about 72 wide, so starting at x = 92 centres the star on the
            // card.
            svg.BeginPlaced(92, 70, 0.28);
            DrawStar(svg);
            svg.End();
        } else {
            svg.Rect(90, 50, 76, 122, 8, Stroke("gold", 6));
        }
        svg.End();
    }
}

void Castle(Svg& svg) {
    // The towers come first; the wall then overlaps each by 12 (78 to 90 on the left, 166 to 178
    // on the right), so there is no gap.
    for (double x : {56.0, 200.0}) {
        svg.Rect(x - 34, 96, 68, 136, 6, Fill("stone"));
        svg.Polygon({{x - 44, 100}, {x, 24}, {x + 44, 100}}, Fill("red"));
    }
    svg.Rect(78, 120, 100, 112, 4, Fill("stone_light"));
    svg.Path("M 78 124 V 96 H 98 V 112 H 118 V 96 H 138 V 112 H 158 V 96 H 178 V 124 Z",
             Fill("stone_light"));
    svg.Path("M 104 232 V 188 Q 128 160 152 188 V 232 Z", Fill("wood_dark"));
}

void ShopBag(Svg& svg) {
    // Drawn before the bag so that the ends of the handle, at y = 96, disappear behind the bag's
    // top at 84.
    svg.Tube("M 92 96 V 72 Q 92 32 128 32 Q 164 32 164 72 V 96", "steel_dark", 12);
    svg.Path("M 44 84 H 212 L 228 232 H 28 Z", Fill("green"));
    svg.Path("M 56 96 H 116 L 108 132 H 50 Z", Flat("green_light", 0.7));
    // At 0.38 the coin's frame is about 97 wide, so x = 80 places it near the middle of the bag.
    svg.BeginPlaced(80, 112, 0.38);
    DrawCoin(svg);
    svg.End();
}

void WeaponBag(Svg& svg) {
    svg.Tube("M 84 80 Q 84 24 128 24 Q 172 24 172 80", "wood_dark", 16);
    svg.Path(
        "M 40 116 Q 40 72 128 72 Q 216 72 216 116 V 204 Q 216 236 184 236 H 72 Q 40 236 40 204 Z",
        Fill("wood"));
    svg.Rect(40, 112, 176, 40, 12, Fill("wood_dark"));
    // The buckle is drawn after the flap and hangs 12 below its lower edge at 152.
    svg.Rect(112, 120, 32, 44, 6, Fill("gold"));
    svg.Rect(72, 172, 112, 44, 10, Fill("wood_light"));
}

}  // namespace

// Opens no section itself, so the pictures are listed in whichever one is current; the caller has
// to start the right one first.
void SaveGlyphs(SpriteSet& set) {
    struct Glyph {
        const char* name;
        // A plain function pointer, so only functions taking just an Svg fit. Gear, DrawStar and
        // DrawChest have further parameters and are wrapped in lambdas without captures, which
        // convert to this type; default arguments do not carry over to a pointer.
        void (*draw)(Svg&);
        const char* purpose;
    };
    const Glyph glyphs[] = {
        {"icon_home", Home, "home button symbol"},
        {"icon_replay", Replay, "replay: a circling arrow"},
        {"icon_skip", Skip, "skip level: fast-forward"},
        {"icon_settings", [](Svg& s) { Gear(s, "white"); }, "settings: a gear"},
        {"icon_sound_on", SoundOn, "sound on: speaker with waves"},
        {"icon_sound_off", SoundOff, "sound off: speaker with a red cross"},
        {"icon_music_on", Note, "music on: notes"},
        {"icon_music_off", MusicOff, "music off: notes struck through"},
        {"icon_vibration_on", VibrationOn, "vibration on: shaking phone"},
        {"icon_vibration_off", VibrationOff, "vibration off: phone struck through"},
        {"icon_play", Play, "play: triangle"},
        {"icon_back", Back, "back: arrow to the left"},
        {"icon_hint", Bulb, "hint: a light bulb (the next good move)"},
        {"icon_plus", Plus, "plus (buy more, on counters)"},
        {"icon_lock", DrawPadlock, "lock (locked cell, locked room)"},
        {"icon_check", DrawCheck, "check mark (done, claimed, worn)"},
        {"icon_star", [](Svg& s) { DrawStar(s); }, "star (ratings, home twinkles)"},
        {"icon_gift", Gift, "daily reward: a gift"},
        {"icon_skin", DrawShirt, "skins and armor: a shirt"},
        {"icon_quest", Scroll, "quests: a sealed scroll"},
        {"icon_library", Book, "library: an open book"},
        {"icon_spin", MiniWheel, "free spin: a small wheel"},
        {"icon_lucky", Cards, "lucky prize: fanned cards"},
        {"icon_bonus", [](Svg& s) { DrawChest(s, "purple", "gold", false, true); },
         "bonus level: the bonus chest"},
        {"icon_castle", Castle, "castle: two towers and a gate"},
        {"icon_shop", ShopBag, "shop: a bag with a coin"},
        {"icon_bag", WeaponBag, "weapon bag"},
        {"close", Close, "close: red round button with a white X"},
        {"badge_ad", DrawVideoBadge, "video badge: the choice is paid by watching a video"},
    };
    for (const Glyph& g : glyphs) {
        // The same 256 square that the Props drawings fill, which lets DrawPadlock, DrawCheck and
        // others serve as table rows unscaled.
        Svg svg(256, 256, 8);
        g.draw(svg);
        set.Save(fmt::format("ui/{}.svg", g.name), svg, g.purpose);
    }
}

}  // namespace svggen
