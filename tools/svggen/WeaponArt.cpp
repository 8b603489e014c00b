/*
 * Draws the weapons and saves each one as an upright picture and as a tilted icon. One table ties
 * a weapon's name to its picture size, drawing function and description, and both save functions
 * walk it, so a new weapon needs a drawing function and a row. The drawing functions use fixed
 * coordinates that suit the size in their row, with the business end at the top. They layer shapes
 * from back to front, so guards, collars and receivers come late to cover the joints. Icons reuse
 * the same drawings inside a scaled and turned group.
 */
#include "WeaponArt.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// A handle wrapped in bands, from y0 down to y1.
void Grip(Svg& svg, double cx, double y0, double y1, double half, std::string_view colour) {
    svg.Rect(cx - half, y0, 2 * half, y1 - y0, half * 0.5, Fill(colour));
    // Bands start 14 below the top, repeat every 16 and stop 6 short of the end, each rising 6 to
    // the right. A grip from 284 to 350 gets them at 298, 314 and 330; 346 is past the limit of
    // 344.
    for (double y = y0 + 14; y < y1 - 6; y += 16)
        svg.Line(cx - half + 3, y, cx + half - 3, y - 6, Stroke("ink", 4, 0.45));
}

// A straight blade from the tip down to `base`, lit on its left half.
void Blade(Svg& svg, double cx, double tip, double base, double half, double shoulder) {
    // The shoulder is the height of the pointed part. For the sword, tip 10, shoulder 34 and half
    // 20 around x 64 give shoulders at (44, 44) and (84, 44), with straight edges from there down
    // to the base.
    svg.Polygon({{cx, tip},
                 {cx + half, tip + shoulder},
                 {cx + half, base},
                 {cx - half, base},
                 {cx - half, tip + shoulder}},
                Fill("steel"));
    // The highlight is inset by 4 at the side and the base because half of the 7 px outline lies
    // inside the blade's edge; a wider highlight would paint over the ink.
    svg.Polygon({{cx, tip + 6},
                 {cx, base - 4},
                 {cx - half + 4, base - 4},
                 {cx - half + 4, tip + shoulder + 2}},
                Flat("steel_light"));
}

// Drawn from the blade down, each part hiding the end of the one before: the guard starts at y 260
// and covers the blade's base at 268, and the pommel reaches up to 343, over the grip's end at
// 350.
void Sword(Svg& svg) {
    Blade(svg, 64, 10, 268, 20, 34);
    svg.Line(64, 64, 64, 250, Stroke("steel_dark", 5));
    svg.Rect(10, 260, 108, 26, 13, Fill("gold"));
    svg.Rect(18, 264, 92, 7, 3.5, Flat("gold_light"));
    Grip(svg, 64, 284, 350, 14, "wood_dark");
    svg.Circle(64, 360, 17, Fill("gold"));
    svg.Circle(59, 355, 5, Flat("white"));
}

void BroadSword(Svg& svg) {
    svg.Polygon({{64, 8}, {98, 56}, {92, 250}, {36, 250}, {30, 56}}, Fill("steel"));
    svg.Polygon({{64, 16}, {64, 246}, {40, 246}, {36, 58}}, Flat("steel_light"));
    svg.Line(64, 70, 64, 236, Stroke("steel_dark", 6));
    // The winged guard spans y 230 to 274 and so covers the flat end of the blade at 250. The gem
    // goes on top of it.
    svg.Polygon({{6, 230}, {40, 250}, {88, 250}, {122, 230}, {112, 274}, {16, 274}}, Fill("gold"));
    svg.Circle(64, 260, 13, Fill("red"));
    Grip(svg, 64, 272, 340, 14, "red_dark");
    svg.Polygon({{64, 336}, {84, 356}, {64, 378}, {44, 356}}, Fill("gold"));
}

void Dagger(Svg& svg) {
    Blade(svg, 64, 10, 150, 17, 30);
    svg.Rect(22, 144, 84, 20, 10, Fill("steel_dark"));
    Grip(svg, 64, 162, 222, 14, "wood");
    svg.Circle(64, 232, 14, Fill("steel_dark"));
}

void Scimitar(Svg& svg) {
    // The curve rules out Blade, which only makes straight symmetric shapes. The highlight below
    // is a narrower copy of this outline and has to be reshaped along with it.
    svg.Path("M 46 162 C 38 104 50 52 104 8 C 94 62 86 112 84 162 Z", Fill("steel"));
    svg.Path("M 52 156 C 46 110 56 62 96 20 C 84 66 70 112 66 156 Z", Flat("steel_light"));
    svg.Rect(24, 156, 80, 18, 9, Fill("gold"));
    Grip(svg, 64, 172, 224, 13, "wood_dark");
    svg.Circle(64, 234, 13, Fill("gold"));
}

void Cleaver(Svg& svg) {
    svg.Polygon({{28, 14}, {106, 8}, {106, 152}, {40, 152}, {28, 132}}, Fill("steel"));
    svg.Polygon({{32, 20}, {46, 19}, {46, 148}, {40, 148}, {32, 132}}, Flat("steel_light"));
    svg.Rect(92, 14, 10, 134, 4, Flat("steel_dark"));
    svg.Circle(84, 34, 9, Fill("steel_dark"));
    // Starts 6 px above the blade's lower edge at 152, so the handle laps over the blade.
    svg.Rect(50, 146, 28, 96, 12, Fill("wood"));
    for (double y : {170.0, 196.0, 222.0})
        svg.Circle(64, y, 5, Fill("steel_light"));
}

void Spear(Svg& svg) {
    svg.Rect(55, 120, 18, 370, 9, Fill("wood"));
    svg.Rect(58, 130, 5, 350, 2.5, Flat("wood_light"));
    svg.Polygon({{50, 144}, {78, 144}, {94, 204}, {64, 188}, {34, 204}}, Fill("red"));
    svg.Polygon({{64, 8}, {94, 72}, {78, 130}, {50, 130}, {34, 72}}, Fill("steel"));
    svg.Polygon({{64, 18}, {64, 126}, {52, 126}, {40, 72}}, Flat("steel_light"));
    // The collar covers y 124 to 146, hiding both the flat base of the head at 130 and the top of
    // the tassel at 144. It must stay after them.
    svg.Rect(44, 124, 40, 22, 8, Fill("gold"));
    svg.Rect(51, 484, 26, 22, 8, Fill("steel_dark"));
}

void Hatchet(Svg& svg) {
    svg.Rect(84, 40, 24, 330, 12, Fill("wood"));
    svg.Rect(88, 48, 6, 300, 3, Flat("wood_light"));
    Grip(svg, 96, 300, 372, 14, "wood_dark");
    svg.Rect(64, 44, 34, 52, 8, Fill("steel_dark"));
    svg.Polygon({{94, 34}, {152, 16}, {180, 40}, {182, 132}, {152, 142}, {94, 104}}, Fill("steel"));
    svg.Polygon({{162, 24}, {180, 40}, {182, 132}, {166, 134}}, Flat("steel_light"));
}

void DoubleAxe(Svg& svg) {
    svg.Rect(116, 30, 24, 340, 12, Fill("wood"));
    Grip(svg, 128, 296, 372, 14, "wood_dark");
    for (int side : {-1, 1}) {
        // Mirrors an offset about the handle's centre line: 20 becomes 108 on the left and 148 on
        // the right. Both blades therefore come from one list of points and stay symmetric.
        auto x = [&](double dx) { return 128 + side * dx; };
        svg.Polygon({{x(20), 50}, {x(88), 14}, {x(112), 80}, {x(88), 146}, {x(20), 112}},
                    Fill("steel"));
        svg.Polygon(
            {{x(84), 24}, {x(102), 80}, {x(84), 136}, {x(76), 122}, {x(88), 80}, {x(76), 38}},
            Flat("steel_light"));
    }
    // Spans x 102 to 154, wide enough to cover the inner edges of both blades at 108 and 148.
    svg.Rect(102, 40, 52, 82, 10, Fill("steel_dark"));
    svg.Circle(128, 81, 10, Fill("gold"));
}

void BattleAxe(Svg& svg) {
    svg.Rect(116, 30, 24, 410, 12, Fill("wood_dark"));
    for (double y : {150.0, 370.0})
        svg.Rect(112, y, 32, 14, 6, Fill("gold"));
    svg.Polygon({{128, 4}, {142, 44}, {114, 44}}, Fill("steel"));
    svg.Polygon({{116, 110}, {64, 132}, {116, 156}}, Fill("steel_dark"));
    svg.Path(
        "M 136 56 C 204 26 252 92 242 152 C 232 214 190 252 136 232 C 162 180 162 108 136 56 Z",
        Fill("steel"));
    svg.Path("M 190 52 C 232 82 240 140 226 188 C 214 222 190 236 170 238",
             Stroke("steel_light", 10));
    // The collar comes last because it covers where both the rear spike, ending at x 116, and the
    // crescent, starting at x 136, meet the handle.
    svg.Rect(110, 48, 36, 190, 10, Fill("steel_dark"));
}

void Pickaxe(Svg& svg) {
    svg.Rect(116, 50, 24, 320, 12, Fill("wood"));
    Grip(svg, 128, 300, 372, 14, "wood_dark");
    // The head is symmetric about x 128: control points 56 and 200 mirror each other, as do 66 and
    // 190. Moving one means moving its partner.
    svg.Path("M 10 104 Q 56 38 128 34 Q 200 38 246 104 Q 190 78 128 76 Q 66 78 10 104 Z",
             Fill("steel"));
    svg.Path("M 30 86 Q 70 48 128 44", Stroke("steel_light", 8));
    svg.Rect(104, 26, 48, 60, 12, Fill("steel_dark"));
}

void FireAxe(Svg& svg) {
    svg.Rect(84, 40, 24, 400, 12, Fill("wood_light"));
    svg.Rect(84, 352, 24, 86, 12, Fill("gunmetal"));
    svg.Polygon({{90, 58}, {22, 84}, {90, 102}}, Fill("red_dark"));
    svg.Polygon({{94, 36}, {158, 18}, {184, 46}, {186, 140}, {152, 152}, {94, 116}}, Fill("red"));
    // The steel edge lies over the red head and shares its corners (184, 46) and (186, 140), so
    // the two outlines run together along the right side.
    svg.Polygon({{160, 22}, {184, 46}, {186, 140}, {166, 146}, {168, 40}}, Fill("steel"));
    svg.Rect(74, 40, 40, 76, 10, Fill("red_dark"));
}

void Mallet(Svg& svg) {
    svg.Rect(84, 110, 24, 262, 12, Fill("wood_light"));
    svg.Rect(88, 120, 6, 240, 3, Flat("white", 0.5));
    svg.Rect(18, 22, 156, 94, 20, Fill("wood"));
    svg.Rect(30, 30, 132, 18, 9, Flat("wood_light"));
    for (double x : {42.0, 134.0})
        svg.Rect(x, 22, 16, 94, 0, Fill("wood_dark"));
}

void WarHammer(Svg& svg) {
    // The grip serves as the whole handle here, so bands run its full length: 16 of them, from y
    // 114 to 354. Its top at 100 is hidden by the head, which reaches down to 112.
    Grip(svg, 96, 100, 372, 12, "steel_dark");
    svg.Polygon({{80, 44}, {96, 2}, {112, 44}}, Fill("steel"));
    svg.Rect(28, 40, 136, 72, 10, Fill("steel"));
    svg.Rect(36, 46, 120, 14, 7, Flat("steel_light"));
    for (double x : {18.0, 152.0})
        svg.Rect(x, 32, 22, 88, 8, Fill("steel_dark"));
    svg.Rect(80, 40, 32, 72, 4, Fill("gold"));
}

void Club(Svg& svg) {
    // Each nail points away from the middle: the one at x 28 has its tip at 8, the one at x 100 at
    // 120. They come before the club so that its body covers their bases.
    for (Point p : std::vector<Point>{{28, 90}, {100, 130}, {34, 170}})
        svg.Polygon({{p.x, p.y - 10}, {p.x + (p.x < 64 ? -20 : 20), p.y}, {p.x, p.y + 10}},
                    Fill("steel"));
    svg.Path(
        "M 50 372 L 42 210 Q 20 130 28 66 Q 40 10 64 10 Q 88 10 100 66 Q 108 130 86 210 L 78 372 Z",
        Fill("wood"));
    svg.Path("M 50 40 Q 40 100 48 180", Stroke("wood_light", 10));
    svg.Ellipse(74, 120, 9, 14, Fill("wood_dark"));
    svg.Ellipse(58, 200, 7, 10, Fill("wood_dark"));
    svg.Rect(48, 300, 32, 72, 12, Fill("wood_dark"));
}

void SpikedMace(Svg& svg) {
    Grip(svg, 80, 110, 370, 12, "steel_dark");
    svg.Rect(66, 290, 28, 80, 12, Fill("wood_dark"));
    svg.Polygon(Star({80, 72}, 70, 40, 10, -90), Fill("steel"));
    // The ball's radius of 46 is larger than the star's inner radius of 40, so it hides the
    // notches between the tips and leaves ten separate spikes standing out by 24.
    svg.Circle(80, 72, 46, Fill("steel"));
    svg.Path("M 50 56 A 34 34 0 0 1 76 36", Stroke("steel_light", 10));
    svg.Circle(80, 372, 12, Fill("steel"));
}

void FlangedMace(Svg& svg) {
    svg.Rect(68, 140, 24, 224, 12, Fill("wood_dark"));
    svg.Polygon({{80, 2}, {92, 30}, {68, 30}}, Fill("steel"));
    svg.Polygon(Star({80, 86}, 64, 28, 6, -90), Fill("steel"));
    svg.Ellipse(80, 86, 26, 46, Fill("steel_dark"));
    svg.Ellipse(74, 74, 7, 16, Flat("steel"));
    // Hides both the top of the handle at y 140 and the lowest tip of the star, which reaches y
    // 150.
    svg.Rect(56, 134, 48, 20, 8, Fill("gold"));
    svg.Circle(80, 368, 13, Fill("gold"));
}

void Pistol(Svg& svg) {
    svg.Polygon({{58, 160}, {100, 160}, {86, 248}, {40, 248}}, Fill("wood_dark"));
    for (double y : {184.0, 204.0, 224.0})
        svg.Line(58, y, 88, y, Stroke("ink", 4, 0.4));
    svg.Path("M 100 150 Q 124 160 112 196 L 96 192", Stroke("ink", 9));
    // Covers the top of the slanted grip, which starts at y 160 while this part runs down to 170.
    svg.Rect(56, 14, 44, 156, 8, Fill("gunmetal"));
    svg.Rect(62, 24, 10, 130, 5, Flat("steel_dark"));
    for (double y : {120.0, 132.0, 144.0})
        svg.Line(80, y, 94, y, Stroke("ink", 3, 0.6));
    svg.Rect(62, 6, 32, 14, 4, Fill("steel_dark"));
}

void AssaultRifle(Svg& svg) {
    svg.Rect(58, 10, 12, 120, 4, Fill("steel_dark"));
    svg.Rect(52, 38, 24, 14, 4, Fill("gunmetal"));
    svg.Rect(46, 120, 36, 92, 10, Fill("wood"));
    for (double y : {140.0, 160.0, 180.0})
        svg.Line(52, y, 76, y, Stroke("ink", 4, 0.45));
    svg.Path("M 84 236 Q 122 252 118 306 L 96 310 Q 98 270 84 262 Z", Fill("gunmetal"));
    svg.Polygon({{46, 286}, {20, 318}, {32, 330}, {54, 308}}, Fill("gunmetal"));
    // The receiver is drawn after the handguard, magazine and pistol grip so that it covers their
    // inner edges and they seem to slot into it. The stock follows because it overlaps the
    // receiver's lower end.
    svg.Rect(42, 200, 44, 124, 8, Fill("gunmetal"));
    svg.Rect(48, 208, 10, 104, 5, Flat("steel_dark"));
    svg.Rect(46, 318, 36, 112, 12, Fill("wood_dark"));
    svg.Rect(40, 424, 48, 16, 6, Fill("gunmetal"));
}

void Shotgun(Svg& svg) {
    for (double x : {44.0, 66.0}) {
        svg.Rect(x, 10, 18, 220, 6, Fill("steel_dark"));
        svg.Rect(x + 4, 18, 5, 200, 2.5, Flat("steel"));
    }
    svg.Rect(40, 130, 48, 64, 12, Fill("wood_light"));
    for (double y : {146.0, 162.0, 178.0})
        svg.Line(46, y, 82, y, Stroke("ink", 4, 0.45));
    svg.Path("M 88 262 Q 112 272 104 300 L 88 296", Stroke("ink", 8));
    // Covers the lower ends of both barrels at y 230 and the open ends of the trigger guard at x
    // 88.
    svg.Rect(40, 222, 48, 80, 8, Fill("gunmetal"));
    svg.Polygon({{44, 296}, {84, 296}, {98, 438}, {30, 438}}, Fill("wood"));
    svg.Polygon({{50, 304}, {60, 304}, {56, 430}, {40, 430}}, Flat("wood_light"));
}

void Bazooka(Svg& svg) {
    svg.Rect(108, 220, 22, 54, 8, Fill("gunmetal"));
    svg.Rect(28, 160, 26, 44, 8, Fill("gunmetal"));
    svg.Circle(41, 170, 7, Fill("sky"));
    // The tube covers the inner edges of the grip and sight drawn before it. The rocket and the
    // flared tail come later because they overlap its two ends.
    svg.Rect(50, 60, 60, 390, 16, Fill("green_dark"));
    svg.Rect(58, 72, 12, 360, 6, Flat("green", 0.8));
    for (double y : {120.0, 330.0})
        svg.Rect(46, y, 68, 18, 6, Fill("gunmetal"));
    svg.Polygon({{80, 4}, {108, 40}, {108, 70}, {52, 70}, {52, 40}}, Fill("red"));
    svg.Polygon({{80, 12}, {80, 66}, {60, 66}, {60, 42}}, Flat("red_light", 0.8));
    svg.Rect(52, 50, 56, 12, 0, Fill("gold"));
    svg.Path("M 46 440 L 40 504 H 120 L 114 440 Z", Fill("gunmetal"));
}

void Smg(Svg& svg) {
    svg.Rect(58, 10, 12, 86, 4, Fill("steel_dark"));
    svg.Rect(52, 10, 24, 22, 6, Fill("gunmetal"));
    svg.Rect(84, 126, 26, 96, 6, Fill("gunmetal"));
    svg.Rect(42, 86, 44, 140, 10, Fill("gunmetal"));
    svg.Rect(48, 96, 10, 118, 5, Flat("steel_dark"));
    svg.Path("M 40 130 Q 16 140 20 170", Stroke("ink", 8));
    svg.Polygon({{48, 222}, {80, 222}, {76, 306}, {52, 306}}, Fill("wood_dark"));
}

void Gatling(Svg& svg) {
    for (double x : {58.0, 76.0, 94.0, 112.0, 130.0}) {
        // The offset of 5 centres the cluster: the barrels span x 53 to 139, the same distance
        // from both sides of the 192 px picture. They are 14 wide at a step of 18, leaving gaps of
        // 4.
        svg.Rect(x - 5, 10, 14, 196, 5, Fill("steel_dark"));
    }
    for (double y : {40.0, 150.0})
        svg.Rect(44, y, 104, 18, 8, Fill("gunmetal"));
    svg.Circle(152, 266, 38, Fill("gold_dark"));
    svg.Circle(152, 266, 16, Fill("gold"));
    // The body ends at x 152, the centre of the drum drawn before it, so only the right half of
    // the drum shows.
    svg.Rect(40, 196, 112, 122, 18, Fill("gunmetal"));
    svg.Rect(50, 206, 16, 100, 8, Flat("steel_dark"));
    svg.Rect(20, 260, 26, 16, 6, Fill("wood_dark"));
    svg.Rect(80, 312, 32, 124, 12, Fill("wood_dark"));
}

void Sniper(Svg& svg) {
    svg.Rect(60, 8, 10, 226, 4, Fill("steel_dark"));
    svg.Rect(54, 6, 22, 26, 6, Fill("gunmetal"));
    for (double y : {212.0, 276.0})
        svg.Rect(40, y, 16, 14, 3, Fill("gunmetal"));
    svg.Rect(18, 176, 30, 128, 12, Fill("gunmetal"));
    // The rifle points up the picture, so the front lens sits across the top end of the scope,
    // which starts at y 176.
    svg.Rect(20, 170, 26, 12, 5, Fill("sky"));
    svg.Rect(24, 190, 8, 96, 4, Flat("steel_dark"));
    svg.Rect(48, 222, 36, 110, 8, Fill("gunmetal"));
    svg.Path("M 84 300 Q 106 308 100 332 L 84 330", Stroke("ink", 8));
    svg.Polygon({{48, 326}, {86, 326}, {98, 504}, {34, 504}, {42, 420}}, Fill("wood_dark"));
    svg.Polygon({{54, 334}, {62, 334}, {58, 496}, {44, 496}}, Flat("wood", 0.8));
}

void Wand(Svg& svg) {
    svg.Rect(56, 84, 16, 228, 8, Fill("wood_dark"));
    for (double y : {100.0, 280.0})
        svg.Rect(52, y, 24, 14, 6, Fill("gold"));
    svg.Polygon(Star({64, 58}, 54, 22, 5), Fill("gold"));
    svg.Circle(64, 62, 14, Fill("emerald"));
    svg.Circle(60, 58, 4, Flat("white"));
    // Four-tipped stars with a small inner radius read as sparkles. They are flat because an
    // outline of the usual 7 px would swamp a radius of 12.
    for (Point p : std::vector<Point>{{18, 28}, {110, 20}, {108, 102}})
        svg.Polygon(Star(p, 12, 4, 4, -90), Flat("white"));
}

// One row of the weapon table. The size is that of the upright picture and has to match the
// coordinates used in the drawing function; the name becomes the file name of both the picture and
// the icon.
struct Weapon {
    const char* name;
    int width, height;
    void (*draw)(Svg&);
    const char* purpose;
};

// The table is built on first use and lives until the program ends, so pointers into it, such as
// those from Find, stay valid. Names must be unique: Find returns the first match, and equal names
// would save to the same files.
const std::vector<Weapon>& Weapons() {
    static const std::vector<Weapon> weapons{
        {"W_Kiem1", 128, 384, Sword, "sword: straight steel blade, gold guard"},
        {"W_Kiem2", 128, 384, BroadSword, "broadsword: wide blade, winged guard, red gem"},
        {"W_Dao1", 128, 256, Dagger, "dagger"},
        {"W_Dao2", 128, 256, Scimitar, "curved knife"},
        {"W_Dao3", 128, 256, Cleaver, "cleaver"},
        {"W_Thuong", 128, 512, Spear, "spear with a red tassel"},
        {"W_Riu1", 192, 384, Hatchet, "hatchet"},
        {"W_Riu2", 256, 384, DoubleAxe, "double-bladed axe"},
        {"W_Riu3", 256, 448, BattleAxe, "battle axe: crescent blade, spike"},
        {"W_Bua1", 192, 384, Mallet, "wooden mallet"},
        {"W_Bua2", 192, 384, WarHammer, "war hammer: steel head, spike"},
        {"W_Gay", 128, 384, Club, "nailed wooden club"},
        {"W_Chuy1", 160, 384, SpikedMace, "spiked mace"},
        {"W_Chuy2", 160, 384, FlangedMace, "flanged mace"},
        {"W_Riu4", 256, 384, Pickaxe, "pickaxe"},
        {"W_Riu5", 192, 448, FireAxe, "red fire axe"},
        {"W_GunHand", 128, 256, Pistol, "pistol"},
        {"W_GunAr", 128, 448, AssaultRifle, "assault rifle"},
        {"W_GunShot", 128, 448, Shotgun, "double-barrelled shotgun"},
        {"W_GunBazooka", 160, 512, Bazooka, "bazooka with its rocket"},
        {"W_GunSmg", 128, 320, Smg, "submachine gun"},
        {"W_GunGatlingGun", 192, 448, Gatling, "gatling gun: five barrels, ammo drum"},
        {"W_GunSniper", 128, 512, Sniper, "sniper rifle with a scope"},
        {"W_GunWand", 128, 320, Wand, "magic wand: star and emerald tip"},
    };
    return weapons;
}

const Weapon* Find(std::string_view name) {
    for (const Weapon& w : Weapons())
        if (name == w.name) return &w;
    return nullptr;
}

}  // namespace

// Looks the weapon up by name and draws it for a 256 by 256 picture. For an unknown name it
// reports the problem, draws nothing and returns false.
bool DrawWeaponIcon(Svg& svg, std::string_view name) {
    const Weapon* weapon = Find(name);
    if (!weapon) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "svggen: no weapon %.*s\n", static_cast<int>(name.size()),
                     name.data());
        return false;
    }
    // Turned to point at the top right; the diagonal of the turned picture fits 228 px.
    double extent = (weapon->width + weapon->height) / std::sqrt(2.0);
    // A box turned by 45 degrees is (width + height) / √2 across in both directions. For 128 by
    // 384 that is about 362, giving a scale of about 0.63 and a margin of 14 px on each side of
    // the 256 px icon.
    double scale = 228 / extent;
    svg.BeginPlaced(128, 128, scale, 45);
    // Moves the weapon's middle to the origin so that it turns and scales about its centre. The
    // scale is left at 1 here, as the outer group has already adjusted the outline: about 11
    // units, which show as 7 px.
    svg.Begin(fmt::format("translate({} {})", -weapon->width / 2, -weapon->height / 2));
    weapon->draw(svg);
    svg.End();
    svg.End();
    return true;
}

void SaveWeapons(SpriteSet& set) {
    set.Section("weapons",
                "Weapons as the hero holds them: pointing up, the handle at the bottom centre "
                "(the hand holds the picture's bottom middle). Drawn at the same pixel scale, "
                "so their sizes compare.");
    for (const Weapon& w : Weapons()) {
        // The picture takes its size straight from the table with no scaling, which is what keeps
        // the weapons comparable.
        set.Draw(fmt::format("weapons/{}.svg", w.name), w.width, w.height, w.draw, w.purpose);
    }
}

// Opens no section, so the caller must have started the one the icons belong in. The result of
// DrawWeaponIcon can be ignored because the names come from the same table that it searches.
void SaveWeaponIcons(SpriteSet& set) {
    for (const Weapon& w : Weapons()) {
        set.Draw(
            fmt::format("icons/{}.svg", w.name), 256, 256,
            [&](Svg& s) { DrawWeaponIcon(s, w.name); },
            fmt::format("`{}`: {} (icon)", w.name, w.purpose));
    }
}

}  // namespace svggen
