/*
 * Paints the level backgrounds as layered vector pictures and hands them to a SpriteSet.
 * SaveBackgrounds walks a table of skins; each row supplies a function for the sky, an optional
 * one for the sun or moon, and the palette names the shared ground painters use. Each painter adds
 * to the Svg it is given, and later shapes cover earlier ones, so the order of calls is the depth
 * order, far to near. The land is built from WavePath and WaveEdge, whose whole-number wave counts
 * make the two ends of a band meet.
 */
#include "BackgroundArt.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace svggen {

namespace {

// The tile width in picture units. SaveBackgrounds repeats 1080 as a literal and the scenes place
// things by absolute x, so a new width means changing those too.
constexpr double kWidth = 1080;
constexpr double kPi = 3.14159265358979323846;

// A closed band whose top edge is a sum of waves that repeat exactly across the width (so
// the picture tiles), filled down to `bottom`.
std::string WavePath(double base, double amplitude, int periods, double phase, double bottom,
                     double ripple = 0) {
    // Runs from the lower left up to the wave, along it, and down to the lower right before
    // closing. SVG's y grows downwards, so the waves are subtracted from `base` to turn a positive
    // sine into a crest.
    std::string d = fmt::format("M 0 {}", Num(bottom));
    // 1080 / 12 gives 90 steps and 91 points, the last at x = 1080. The 0.1 is slack for rounding,
    // should the step ever stop being a whole number; losing the end point would cut the wave
    // short.
    for (double x = 0; x <= kWidth + 0.1; x += 12) {
        double t = 2 * kPi * x / kWidth;
        // Both sines make a whole number of turns over the width, `periods` and five times that,
        // so the ends have equal heights. A fractional count would leave a step at the join.
        // Meadow's first band (base 1500, amplitude 70, phase 0.6) begins and ends at 1500 - 70 *
        // sin(0.6), about 1460.
        double y = base - amplitude * std::sin(periods * t + phase) -
                   ripple * std::sin(periods * 5 * t + phase * 3);
        d += fmt::format(" L {} {}", Num(x), Num(y));
    }
    return d + fmt::format(" L {} {} Z", Num(kWidth), Num(bottom));
}

// The top edge of WavePath alone, for outlining it without outlining the band's sides (which
// would show as seams where the picture tiles).
std::string WaveEdge(double base, double amplitude, int periods, double phase, double ripple = 0) {
    std::string d;
    for (double x = 0; x <= kWidth + 0.1; x += 12) {
        double t = 2 * kPi * x / kWidth;
        // Must stay the same formula and step as in WavePath: Hill lays this line over that band,
        // and changing one alone would pull the outline off the fill.
        double y = base - amplitude * std::sin(periods * t + phase) -
                   ripple * std::sin(periods * 5 * t + phase * 3);
        // An empty string marks the first point, which needs a move instead of a line. The path is
        // left open, since closing it would draw a straight line back across the picture.
        d += fmt::format("{} {} {}", d.empty() ? "M" : " L", Num(x), Num(y));
    }
    return d;
}

// A band with only its wavy top edge outlined.
void Hill(Svg& svg, double base, double amplitude, int periods, double phase, double bottom,
          double ripple, std::string_view colour) {
    svg.Path(WavePath(base, amplitude, periods, phase, bottom, ripple), Flat(colour));
    svg.Path(WaveEdge(base, amplitude, periods, phase, ripple), Stroke("ink"));
}

// Stones scattered over a box with a fixed seed, so each run draws the same ones. They keep
// clear of the left and right edges, so the picture tiles.
void Stones(Svg& svg, double top, double bottom, int count, double size, std::string_view colour,
            uint32_t seed) {
    // A linear congruential generator: unsigned overflow wraps by definition, so the sequence is
    // repeatable. The low 8 bits, the least random in such a generator, are dropped; the other 24
    // divided by 2^24 give a value from 0 up to, but not including, 1.
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < count; ++i) {
        // Four draws per stone, in the order x, y, rx, ry. Another draw here would move the stones
        // after it, while a higher `count` keeps the existing ones. Centres stay 60 from the sides
        // and rx stays below 1.2 * size, so a size up to 50 cannot cross an edge.
        double x = 60 + next() * (kWidth - 120), y = top + next() * (bottom - top);
        double rx = size * (0.6 + 0.6 * next()), ry = rx * (0.45 + 0.2 * next());
        svg.Ellipse(x, y, rx, ry, Flat(colour, 0.75));
        svg.Ellipse(x - rx * 0.2, y - ry * 0.35, rx * 0.45, ry * 0.3, Flat("white", 0.15));
    }
}

// The base ellipse is the widest part, reaching 1.6 * size either side of x. At x = 230 and size
// 90 the cloud spans 86 to 374, clear of the tile's edges.
void Cloud(Svg& svg, double x, double y, double size) {
    svg.Ellipse(x, y + size * 0.25, size * 1.6, size * 0.45, Flat("white", 0.9));
    svg.Circle(x - size * 0.6, y, size * 0.55, Flat("white", 0.9));
    svg.Circle(x + size * 0.1, y - size * 0.25, size * 0.75, Flat("white", 0.9));
    svg.Circle(x + size * 0.85, y + size * 0.05, size * 0.5, Flat("white", 0.9));
}

// `ground` is the foot of the trunk. The trunk rises 0.9 * size while the crown begins 0.53 * size
// up, so the crown, drawn second, hides the trunk's top.
void RoundTree(Svg& svg, double x, double ground, double size) {
    svg.Rect(x - size * 0.12, ground - size * 0.9, size * 0.24, size * 0.9, size * 0.08,
             Fill("wood_dark"));
    svg.Circle(x, ground - size * 1.15, size * 0.62, Fill("grass_dark"));
    svg.Circle(x - size * 0.2, ground - size * 1.3, size * 0.22, Flat("grass", 0.8));
}

void Pine(Svg& svg, double x, double ground, double size, bool snowy) {
    svg.Rect(x - size * 0.1, ground - size * 0.3, size * 0.2, size * 0.3, 4, Fill("wood_dark"));
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers are 0.55 * size tall but only 0.32 * size apart, so each overlaps the one below.
        // The last tip is 1.44 * size above the ground.
        double base = ground - size * (0.25 + tier * 0.32), half = size * (0.5 - tier * 0.1);
        svg.Polygon({{x - half, base}, {x, base - size * 0.55}, {x + half, base}},
                    Fill("green_dark"));
        // At 0.3 of a tier's 0.55 height, the half-width left is 1 - 0.3 / 0.55, about 0.4545 of
        // `half`. The cap uses 0.45 to stay just within the slopes.
        if (snowy)
            svg.Polygon({{x - half * 0.45, base - size * 0.3},
                         {x, base - size * 0.55},
                         {x + half * 0.45, base - size * 0.3}},
                        Flat("snow"));
    }
}

void Sky(Svg& svg, std::string_view top, std::string_view bottom) {
    // The gradient's returned string goes where a palette name would. It runs straight down, so
    // the left and right edges match. The rectangle covers the whole canvas, so a scene has to
    // call Sky first.
    std::string sky =
        svg.LinearGradient(0, 0, 0, 1920, {{0, std::string(top)}, {1, std::string(bottom)}});
    svg.Rect(0, 0, kWidth, 1920, 0, Flat(sky));
}

void Meadow(Svg& svg) {
    Sky(svg, "sky", "sky_light");
    Cloud(svg, 230, 420, 90);
    Cloud(svg, 700, 720, 70);
    Cloud(svg, 360, 1040, 60);
    svg.Path(WavePath(1500, 70, 2, 0.6, 1920), Flat("grass_dark", 0.55));
    svg.Path(WavePath(1640, 50, 3, 2.0, 1920, 6), Flat("grass_dark"));
    RoundTree(svg, 170, 1660, 110);
    RoundTree(svg, 250, 1670, 80);
    RoundTree(svg, 640, 1650, 130);
    RoundTree(svg, 900, 1665, 95);
    Hill(svg, 1780, 36, 2, 4.0, 1940, 4, "grass");
}

void Desert(Svg& svg) {
    Sky(svg, "sky", "sand_light");
    Cloud(svg, 780, 560, 60);
    // Far pyramids, then dunes and cacti.
    svg.Polygon({{560, 1560}, {760, 1300}, {960, 1560}}, Flat("sand_dark", 0.6));
    // Shares the big pyramid's tip and right corner, darkening that side as a shaded face.
    svg.Polygon({{760, 1300}, {960, 1560}, {820, 1560}}, Flat("ink", 0.08));
    svg.Polygon({{380, 1560}, {500, 1410}, {620, 1560}}, Flat("sand_dark", 0.5));
    svg.Path(WavePath(1560, 60, 2, 1.4, 1920), Flat("sand"));
    for (double x : {200.0, 640.0}) {
        svg.Rect(x - 22, 1470, 44, 190, 22, Fill("green"));
        // Each arm is the same path stroked twice, ink at 36 and then green at 22, which leaves
        // (36 - 22) / 2 = 7 of ink showing on both sides.
        svg.Path(fmt::format("M {} 1580 H {} V 1520", Num(x - 22), Num(x - 64)), Stroke("ink", 36));
        svg.Path(fmt::format("M {} 1580 H {} V 1520", Num(x - 22), Num(x - 64)),
                 Stroke("green", 22));
        svg.Path(fmt::format("M {} 1560 H {} V 1510", Num(x + 22), Num(x + 60)), Stroke("ink", 36));
        svg.Path(fmt::format("M {} 1560 H {} V 1510", Num(x + 22), Num(x + 60)),
                 Stroke("green", 22));
    }
    Hill(svg, 1760, 44, 3, 3.1, 1940, 3, "sand");
}

void Snow(Svg& svg) {
    Sky(svg, "ice", "snow");
    Cloud(svg, 260, 380, 80);
    Cloud(svg, 820, 640, 70);
    // Mountains with snow caps.
    struct Peak {
        double x, top, half;
    };
    for (Peak p : {Peak{270, 1060, 330}, Peak{760, 1160, 300}}) {
        svg.Polygon({{p.x - p.half, 1620}, {p.x, p.top}, {p.x + p.half, 1620}}, Flat("stone", 0.7));
        // Similar triangles: 160 below the tip, the slope is 160 / (1620 - top) of its full
        // half-width. For the first peak that is 330 * 160 / 560, about 94. A top must be above y
        // = 1460, or the cap would reach below the mountain's foot.
        double capY = p.top + 160, capHalf = p.half * 160 / (1620 - p.top);
        svg.Polygon({{p.x - capHalf, capY},
                     {p.x, p.top},
                     {p.x + capHalf, capY},
                     {p.x + capHalf * 0.4, capY - 30},
                     {p.x, capY + 10},
                     {p.x - capHalf * 0.5, capY - 26}},
                    Flat("snow"));
    }
    svg.Path(WavePath(1640, 40, 2, 0.3, 1920), Flat("ice"));
    for (double x : {140.0, 430.0, 620.0, 930.0})
        Pine(svg, x, 1690, 170, true);
    Hill(svg, 1790, 30, 3, 1.7, 1940, 4, "snow");
    // Drawn last so the flakes fall in front of the land; the one at (420, 1400) lies over the
    // first peak.
    for (Point flake : std::vector<Point>{{120, 260},
                                          {460, 180},
                                          {620, 420},
                                          {980, 320},
                                          {300, 760},
                                          {560, 900},
                                          {900, 980},
                                          {150, 1180},
                                          {700, 1260},
                                          {420, 1400}})
        svg.Circle(flake.x, flake.y, 9, Flat("white", 0.9));
}

void Night(Svg& svg) {
    Sky(svg, "night_dark", "night");
    for (Point star : std::vector<Point>{{90, 140},
                                         {330, 90},
                                         {520, 260},
                                         {760, 120},
                                         {980, 230},
                                         {200, 460},
                                         {640, 520},
                                         {900, 640},
                                         {120, 820},
                                         {420, 720},
                                         {980, 960},
                                         {300, 1100}})
        svg.Polygon(Star(star, 14, 4, 4), Flat("white", 0.85));
    // Far castle on a hill, then dark hills.
    svg.Path(WavePath(1540, 60, 2, 2.4, 1920), Flat("purple_dark", 0.55));
    svg.Path(
        "M 300 1500 V 1360 H 330 V 1330 H 360 V 1360 H 400 V 1300 L 430 1250 L 460 1300 "
        "V 1360 H 500 V 1330 H 530 V 1360 H 560 V 1500 Z",
        Flat("night_dark", 0.8));
    // Each point is the middle of a window's top edge. The castle is symmetric about x = 430, with
    // the side windows 80 to either side.
    for (Point w : std::vector<Point>{{430, 1320}, {350, 1400}, {510, 1400}})
        svg.Rect(w.x - 8, w.y, 16, 24, 6, Flat("gold", 0.8));
    svg.Path(WavePath(1660, 46, 3, 0.9, 1920, 5), Flat("night_dark"));
    Hill(svg, 1790, 32, 2, 3.6, 1940, 4, "grass_dark");
}

// The suns and the moon are pictures of their own, drawn once over the tiled sky near the
// view's top-right corner: a sun inside the tile would repeat across a wide screen.
void MeadowSun(Svg& svg) {
    svg.Circle(140, 140, 130, Flat("white", 0.35));
    svg.Circle(140, 140, 96, Flat("gold_light"));
}

void DesertSun(Svg& svg) {
    svg.Circle(180, 180, 170, Flat("white", 0.3));
    svg.Circle(180, 180, 128, Flat("gold_light"));
}

// A crescent: a light disc with the sky-coloured disc over it.
void NightMoon(Svg& svg) {
    svg.Circle(160, 180, 150, Flat("white", 0.08));
    svg.Circle(160, 180, 110, Flat("cream"));
    // Overlaps the light disc from the upper right, leaving a crescent 78 wide at its thickest.
    // The colour equals the top colour of Night's sky, so the two have to change together.
    svg.Circle(210, 140, 96, Flat("night_dark"));
}

// The strip the towers stand on: its top edge is the ground line.
void TopGround(Svg& svg, std::string_view surface, std::string_view earth,
               std::string_view detail) {
    svg.Rect(0, 60, kWidth, 200, 0, Flat(earth));
    Stones(svg, 130, 220, 12, 30, detail, 7);
    // The surface edge stays between y = 42 and 58, above the earth's top at 60, and the band
    // reaches down to 100, so no gap opens between them. The stones start lower, at 130, to stay
    // out from under it.
    Hill(svg, 50, 8, 9, 0, 100, 4, surface);
    // A faint line waving around y = 100 softens the straight lower edge of the surface band.
    svg.Path(WaveEdge(100, 6, 12, 1.0), Stroke("ink", 6, 0.3));
}

void BottomGround(Svg& svg, std::string_view top, std::string_view bottom,
                  std::string_view detail) {
    std::string fill =
        svg.LinearGradient(0, 0, 0, 720, {{0, std::string(top)}, {1, std::string(bottom)}});
    svg.Rect(0, 0, kWidth, 720, 0, Flat(fill));
    Stones(svg, 60, 680, 22, 34, detail, 11);
}

// One row of the skin table. Rows are filled by position and the last six fields share a type, so
// swapped colours still compile.
struct Skin {
    const char* name;
    void (*sky)(Svg&);
    void (*sun)(Svg&);  // none for a sky without one
    // Must fit the coordinates in the sun function: MeadowSun is centred on 140, hence 280.
    double sunSize;     // the sun picture's width and height
    const char *surface, *earth, *detail, *deepTop, *deepBottom, *look;
};

}  // namespace

// Opens the section before saving, because Save lists each picture in the current section. Every
// picture gets a fresh Svg, so nothing carries over from one to the next.
void SaveBackgrounds(SpriteSet& set) {
    set.Section("backgrounds",
                "Level backgrounds, one folder per skin: `background` (the sky, 1080 × 1920), "
                "`top_ground` (the strip whose top edge is the ground line the towers stand on) "
                "and `bottom_ground` (the earth below it), which tile horizontally, and `sun` "
                "(the sun or moon, drawn once near the view's top-right corner).");
    const Skin skins[] = {
        {"meadow", Meadow, MeadowSun, 280, "grass", "soil", "soil_dark", "soil", "soil_dark",
         "blue sky, sun, green hills and trees"},
        {"desert", Desert, DesertSun, 360, "sand", "sand_dark", "wood", "sand_dark", "soil",
         "pale sky, big sun, pyramids, dunes and cacti"},
        {"snow", Snow, nullptr, 0, "snow", "ice", "stone", "stone", "stone_dark",
         "icy sky, snowy peaks and pines, flakes"},
        {"night", Night, NightMoon, 340, "grass_dark", "soil_dark", "soil", "soil_dark",
         "night_dark", "starry sky, crescent moon, a far castle"},
    };
    for (const Skin& s : skins) {
        Svg sky(1080, 1920, 8);
        s.sky(sky);
        set.Save(fmt::format("backgrounds/{}/background.svg", s.name), sky,
                 fmt::format("{}: {}", s.name, s.look));
        // A skin without a sun gets no sun.svg, and its sunSize is not read.
        if (s.sun) {
            Svg sun(s.sunSize, s.sunSize, 8);
            s.sun(sun);
            // The catalogue wording depends on comparing function pointers, so another moon
            // function would need adding to this test.
            set.Save(fmt::format("backgrounds/{}/sun.svg", s.name), sun,
                     fmt::format("{}: the {} over the sky", s.name,
                                 s.sun == NightMoon ? "moon" : "sun"));
        }
        Svg top(1080, 240, 8);
        TopGround(top, s.surface, s.earth, s.detail);
        set.Save(fmt::format("backgrounds/{}/top_ground.svg", s.name), top,
                 fmt::format("{}: ground strip, {} on top", s.name, s.surface));
        Svg bottom(1080, 720, 8);
        BottomGround(bottom, s.deepTop, s.deepBottom, s.detail);
        set.Save(fmt::format("backgrounds/{}/bottom_ground.svg", s.name), bottom,
                 fmt::format("{}: earth below the ground", s.name));
    }
}

}  // namespace svggen
