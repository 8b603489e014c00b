/*
 * Draws weapons and hit effects as Svg pictures. A weapon stands upright, hand end at the bottom
 * and tip or muzzle at the top. Draw() picks a branch by name, which usually sets up a Maker, adds
 * shared parts and shapes of its own, and ends in Finish(), which hands over the picture with its
 * grip height. Later shapes cover earlier ones, so the order within a branch decides which joints
 * are hidden. Measures are written for scale 1 and multiplied by s.
 */
#include "WeaponPainter.h"

#include <cmath>

#include "Palette.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// The margin that keeps outlines inside the picture: half the stroke, 0.012, falls outside a
// shape, so a full stroke width leaves room. It is not scaled by s, because the outline is not
// either.
constexpr float kPad = Svg::kOutline;

// The parts weapons are made of, on a picture `w` wide; `y` values in units from the bottom.
struct Maker {
    // Copies of the picture's size, already scaled. Finish() still reads h after the picture has
    // been moved out.
    float w, h;
    Svg svg;
    Maker(float width, float height) : w(width), h(height), svg(width, height) {}
    float cx() const { return w / 2; }

    void Grip(float y0, float y1, float width, const std::string& fill = p::kWoodDark) {
        svg.Rect(cx() - width / 2, y0, width, y1 - y0, fill, width * 0.3f);
    }
    void Pommel(float y, float r, const std::string& fill = p::kGold) {
        svg.Circle(cx(), y, r, fill);
    }
    void Guard(float y, float width, float height, const std::string& fill = p::kGold) {
        svg.Rect(cx() - width / 2, y, width, height, fill, height * 0.4f);
    }
    // The sides run straight up to 0.9 widths below y1, then slope to the point: a blade 0.1 wide
    // ending at 0.7 has its shoulders at 0.61. The blade must be longer than 1.4 widths, or the
    // ends of the centre line below would swap over.
    void Blade(float y0, float y1, float width, const std::string& fill = p::kSteel) {
        float half = width / 2;
        svg.Polygon({{cx() - half, y0},
                     {cx() + half, y0},
                     {cx() + half, y1 - width * 0.9f},
                     {cx(), y1},
                     {cx() - half, y1 - width * 0.9f}},
                    fill);
        // Half the usual stroke, so the groove reads as detail and not as another edge.
        svg.Line(SvgPath().MoveTo(cx(), y0 + width * 0.3f).LineTo(cx(), y1 - width * 1.1f),
                 Svg::kOutline * 0.5f, p::kSteelDark);
    }
    void Shaft(float y0, float y1, float width, const std::string& fill = p::kWood) {
        svg.Rect(cx() - width / 2, y0, width, y1 - y0, fill, width * 0.4f);
    }
    // An axe head on the right of the shaft (both sides when `doubleSided`) centred at
    // height y, `size` tall, its cutting edge bulging outward.
    void AxeHead(float y, float size, const std::string& fill, bool doubleSided) {
        for (float side : {1.f, -1.f}) {
            if (side < 0 && !doubleSided) break;
            // A signed reach: negative r mirrors the same path to the left. The reach comes from
            // the picture's width, not from `size`, so a wider picture gives a wider axe head.
            float r = side * (w / 2 - kPad);
            // The cutting edge's control point lies at 1.15 r, but the curve only gets halfway to
            // it from 0.85 r. Its peak is therefore at exactly r, which is kPad from the picture's
            // side.
            svg.Path(
                SvgPath()
                    .MoveTo(cx(), y + size * 0.2f)
                    .LineTo(cx() + r * 0.4f, y + size * 0.14f)
                    .QuadTo(cx() + r * 0.6f, y + size * 0.35f, cx() + r * 0.85f, y + size * 0.5f)
                    .QuadTo(cx() + r * 1.15f, y, cx() + r * 0.85f, y - size * 0.5f)
                    .QuadTo(cx() + r * 0.6f, y - size * 0.35f, cx() + r * 0.4f, y - size * 0.14f)
                    .LineTo(cx(), y - size * 0.2f)
                    .Close(),
                fill);
        }
    }
    // Spikes around a ball.
    void SpikedBall(float y, float r, int spikes, const std::string& fill) {
        // Points alternate between spike tips at 1.35 r and valleys at 0.95 r. The valleys lie
        // inside the ball, which is drawn afterwards and hides them, so just the tips stick out.
        std::vector<Vector2> star;
        for (int i = 0; i < spikes * 2; ++i) {
            // Evaluated left to right, so the division is done in floating point; bracketing i /
            // spikes would cut the angles down to whole half turns.
            float a = 3.14159265f * i / spikes + 0.3f;
            float rr = (i % 2 == 0) ? r * 1.35f : r * 0.95f;
            star.push_back({cx() + rr * std::cos(a), y + rr * std::sin(a)});
        }
        svg.Polygon(star, p::kSteelDark);
        svg.Circle(cx(), y, r, fill);
    }
    // A gun's grip sticking out to the right, its top at y.
    void GunGrip(float y, float length, float width, const std::string& fill = p::kWoodDark) {
        // The grip starts close to the centre line so that its root overlaps the barrel, and it
        // drops by 0.3 widths on its way out. Callers draw it after the barrel, so it lies on top.
        float x = cx() + 0.01f;
        svg.Polygon({{x, y},
                     {x + length, y - width * 0.3f},
                     {x + length, y - width * 1.1f},
                     {x, y - width * 0.8f}},
                    fill);
    }
    void Barrel(float y0, float y1, float width, const std::string& fill = p::kGreyDark) {
        svg.Rect(cx() - width / 2, y0, width, y1 - y0, fill, width * 0.2f);
    }
};

// Moves the picture out of the Maker, so this has to be the last step of a branch. The grip height
// becomes a fraction of the picture's height, which cancels the scale: a sword 0.72 long held at
// 0.11 gives about 0.15 at any s.
WeaponArt Finish(Maker& m, float gripY, bool gun = false) {
    WeaponArt art;
    art.svg = std::move(m.svg);
    art.gripY = gripY / m.h;
    art.gun = gun;
    return art;
}

WeaponArt Sword(float s, float length, float bladeWidth, const std::string& blade,
                const std::string& gem) {
    // The guard needs room, so the picture is 2.4 blade widths wide but at least 0.2: a blade of
    // 0.12 gives 0.288, while 0.07 would give 0.168 and gets 0.2.
    Maker m(std::max(0.2f, bladeWidth * 2.4f) * s, length * s);
    float u = s;
    m.Grip(0.05f * u, 0.16f * u, 0.05f * u);
    m.Pommel(0.045f * u, 0.03f * u);
    m.Blade(0.19f * u, m.h - kPad, bladeWidth * s, blade);
    // Drawn after grip and blade to hide where they meet: the grip ends at 0.16, the blade starts
    // at 0.19, and the guard covers 0.15 to 0.195.
    m.Guard(0.15f * u, m.w - 2 * kPad, 0.045f * u);
    // Centred on the guard, hence drawn last. An empty gem colour means no gem.
    if (!gem.empty()) m.svg.Circle(m.cx(), 0.172f * u, 0.022f * u, gem);
    return Finish(m, 0.11f * u);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Each name has its own case in Draw(); a name added here alone would come out as the
// plain sword.
const std::vector<std::string>& WeaponPainter::WeaponNames() {
    static const std::vector<std::string> names = {
        "W_Kiem1",   "W_Kiem2",      "W_Dao1",   "W_Dao2",          "W_Dao3",      "W_Thuong",
        "W_Riu1",    "W_Riu2",       "W_Riu3",   "W_Bua1",          "W_Bua2",      "W_Gay",
        "W_Chuy1",   "W_Chuy2",      "W_Riu4",   "W_Riu5",          "W_GunHand",   "W_GunAr",
        "W_GunShot", "W_GunBazooka", "W_GunSmg", "W_GunGatlingGun", "W_GunSniper", "W_GunWand",
    };
    return names;
}

bool WeaponPainter::IsGun(const std::string& weapon) {
    // Searching backward from position 0 can match only at the start, so this is a prefix test.
    // The wand counts as a gun too, and for the listed names the answer agrees with the flag
    // passed to Finish().
    return weapon.rfind("W_Gun", 0) == 0;
}

WeaponArt WeaponPainter::Draw(const std::string& weapon, float s) {
    if (weapon == "W_Kiem1") return Sword(s, 0.72f, 0.085f, p::kSteel, "");
    if (weapon == "W_Kiem2") return Sword(s, 0.92f, 0.12f, p::kSteel, p::kBlue);
    if (weapon == "W_Dao1") return Sword(s, 0.42f, 0.07f, p::kSteel, "");
    if (weapon == "W_Dao2") {
        Maker m(0.2f * s, 0.55f * s);
        m.Grip(0.04f * s, 0.17f * s, 0.05f * s);
        // A broad, lopsided blade: at scale 1 its straight back is at 0.065, just left of the
        // grip's centre at 0.1, and its other side reaches 0.176.
        m.svg.Path(SvgPath()
                       .MoveTo(m.cx() - 0.035f * s, 0.17f * s)
                       .LineTo(m.w - kPad, 0.17f * s)
                       .LineTo(m.w - kPad, m.h - 0.06f * s)
                       .QuadTo(m.w - kPad, m.h - kPad, m.cx() + 0.02f * s, m.h - kPad)
                       .LineTo(m.cx() - 0.035f * s, m.h - 0.04f * s)
                       .Close(),
                   p::kSteel);
        // A dark dot that stands for a hole; the blade is not cut out.
        m.svg.Circle(m.cx() + 0.01f * s, m.h - 0.08f * s, 0.015f * s, p::kSteelDark);
        return Finish(m, 0.1f * s);
    }
    if (weapon == "W_Dao3") {
        Maker m(0.22f * s, 0.85f * s);
        m.Grip(0.04f * s, 0.18f * s, 0.045f * s, p::kRedDark);
        // Two curves bending the same way meet at the top right corner, so the blade narrows from
        // 0.06 at the guard to a point.
        m.svg.Path(SvgPath()
                       .MoveTo(m.cx() - 0.03f * s, 0.2f * s)
                       .QuadTo(m.cx() - 0.02f * s, 0.6f * s, m.w - kPad, m.h - kPad)
                       .QuadTo(m.cx() + 0.09f * s, 0.55f * s, m.cx() + 0.03f * s, 0.2f * s)
                       .Close(),
                   p::kSteel);
        // Covers the gap between the grip's end at 0.18 and the blade's start at 0.2.
        m.svg.Ellipse(m.cx(), 0.19f * s, 0.06f * s, 0.022f * s, p::kGold);
        return Finish(m, 0.11f * s);
    }
    if (weapon == "W_Thuong") {
        Maker m(0.16f * s, 1.3f * s);
        // The shaft stops 0.2 below the top, inside the spearhead, which reaches down to 0.26 and
        // hides its end.
        m.Shaft(kPad, m.h - 0.2f * s, 0.045f * s);
        m.svg.Polygon({{m.cx(), m.h - kPad},
                       {m.cx() + 0.055f * s, m.h - 0.14f * s},
                       {m.cx(), m.h - 0.26f * s},
                       {m.cx() - 0.055f * s, m.h - 0.14f * s}},
                      p::kSteel);
        // The tassel is drawn after the head and overlaps its lowest 0.02, so the two look tied
        // together.
        m.svg.Polygon({{m.cx() - 0.03f * s, m.h - 0.24f * s},
                       {m.cx() + 0.03f * s, m.h - 0.24f * s},
                       {m.cx() + 0.06f * s, m.h - 0.38f * s},
                       {m.cx() - 0.06f * s, m.h - 0.38f * s}},
                      p::kRed);
        return Finish(m, 0.4f * s);
    }
    if (weapon == "W_Riu1" || weapon == "W_Riu2" || weapon == "W_Riu3" || weapon == "W_Riu4" ||
        weapon == "W_Riu5") {
        struct AxeLook {
            float length, width, head;
            bool twin;
            const char* metal;
        };
        // The last row needs no test: the condition above admits five names, and four have been
        // ruled out by then.
        AxeLook look = weapon == "W_Riu1"   ? AxeLook{0.62f, 0.3f, 0.22f, false, p::kSteel}
                       : weapon == "W_Riu2" ? AxeLook{0.85f, 0.5f, 0.3f, true, p::kSteel}
                       : weapon == "W_Riu3" ? AxeLook{1.1f, 0.38f, 0.32f, false, p::kSteelDark}
                       : weapon == "W_Riu4" ? AxeLook{0.8f, 0.36f, 0.28f, false, p::kSky}
                                            : AxeLook{0.9f, 0.52f, 0.3f, true, p::kGold};
        Maker m(look.width * s, look.length * s);
        m.Shaft(kPad, m.h - 0.03f * s, 0.05f * s);
        // The head's centre is 0.6 head heights below the top, leaving a tenth of the head above
        // it. For the first axe that is 0.62 - 0.132 = 0.488, with the blade's upper corner at
        // 0.598.
        m.AxeHead(m.h - look.head * 0.6f * s, look.head * s, look.metal, look.twin);
        if (weapon == "W_Riu5")
            m.svg.Circle(m.cx(), m.h - look.head * 0.6f * s, 0.03f * s, p::kRed);
        // A small spike above the head; it covers the shaft's upper end, which is 0.03 below the
        // top.
        if (weapon == "W_Riu4")
            m.svg.Polygon({{m.cx(), m.h - kPad},
                           {m.cx() + 0.03f * s, m.h - 0.08f * s},
                           {m.cx() - 0.03f * s, m.h - 0.08f * s}},
                          p::kSky);
        return Finish(m, 0.1f * s);
    }
    if (weapon == "W_Bua1" || weapon == "W_Bua2") {
        bool big = weapon == "W_Bua2";
        Maker m((big ? 0.42f : 0.34f) * s, (big ? 0.92f : 0.72f) * s);
        m.Shaft(kPad, m.h - 0.1f * s, 0.05f * s);
        float headH = (big ? 0.22f : 0.18f) * s;
        // The head fills the width between the margins and hides the shaft's end, which is 0.1
        // below the top while the head reaches down past 0.2. The band after it has the same
        // height and wraps its middle.
        m.svg.Rect(kPad, m.h - headH - kPad, m.w - 2 * kPad, headH, big ? p::kSteelDark : p::kWood,
                   0.03f * s);
        m.svg.Rect(m.cx() - 0.05f * s, m.h - headH - kPad, 0.1f * s, headH,
                   big ? p::kGold : p::kWoodDark);
        return Finish(m, 0.12f * s);
    }
    if (weapon == "W_Gay") {
        Maker m(0.22f * s, 0.85f * s);
        // One outline that widens from 0.06 at the foot to the full picture width near the top,
        // where two curves round it off.
        m.svg.Path(SvgPath()
                       .MoveTo(m.cx() - 0.03f * s, kPad)
                       .LineTo(m.cx() + 0.03f * s, kPad)
                       .LineTo(m.w - kPad, m.h - 0.12f * s)
                       .QuadTo(m.w - kPad, m.h - kPad, m.cx(), m.h - kPad)
                       .QuadTo(kPad, m.h - kPad, kPad, m.h - 0.12f * s)
                       .Close(),
                   p::kWood);
        m.svg.Circle(m.cx() + 0.03f * s, m.h - 0.2f * s, 0.018f * s, p::kWoodDark);
        m.svg.Circle(m.cx() - 0.03f * s, m.h - 0.36f * s, 0.015f * s, p::kWoodDark);
        // The wrapping spans 0.08 to 0.15, around the grip height of 0.11.
        m.svg.Rect(m.cx() - 0.04f * s, 0.08f * s, 0.08f * s, 0.07f * s, p::kBrownDark, 0.01f * s);
        return Finish(m, 0.11f * s);
    }
    if (weapon == "W_Chuy1" || weapon == "W_Chuy2") {
        bool big = weapon == "W_Chuy2";
        float r = (big ? 0.12f : 0.09f) * s;
        // The picture is sized from the ball: spikes reach 1.35 r to each side, 2.7 r together,
        // within a width of 2.9 r. The ball's centre, 1.38 r below the top, allows for the same
        // reach, so both numbers must follow the spike length in SpikedBall().
        Maker m(r * 2.9f, (big ? 0.85f : 0.7f) * s);
        m.Shaft(kPad, m.h - r * 1.5f, 0.05f * s, p::kWoodDark);
        m.SpikedBall(m.h - r * 1.38f, r, big ? 8 : 6, big ? p::kGreyDark : p::kSteel);
        return Finish(m, 0.1f * s);
    }
    if (weapon == "W_GunHand") {
        Maker m(0.22f * s, 0.34f * s);
        m.Barrel(0.1f * s, m.h - kPad, 0.07f * s);
        m.GunGrip(0.16f * s, 0.09f * s, 0.12f * s);
        // A small sight over the barrel, just below the muzzle.
        m.svg.Rect(m.cx() - 0.02f * s, m.h - 0.05f * s, 0.04f * s, 0.03f * s, p::kGrey);
        return Finish(m, 0.1f * s, true);
    }
    if (weapon == "W_GunAr" || weapon == "W_GunSmg") {
        bool smg = weapon == "W_GunSmg";
        Maker m(0.26f * s, (smg ? 0.55f : 0.82f) * s);
        // The lower end of the gun's body. The long gun leaves 0.2 below it for a stock, the short
        // one has none and starts at 0.05. The parts above are placed relative to this, so both
        // guns share the code.
        float body0 = (smg ? 0.05f : 0.2f) * s;
        if (!smg)
            m.svg.Polygon({{m.cx() - 0.04f * s, kPad},
                           {m.cx() + 0.05f * s, kPad},
                           {m.cx() + 0.04f * s, body0},
                           {m.cx() - 0.035f * s, body0}},
                          p::kWoodDark);
        m.Barrel(body0, body0 + 0.28f * s, 0.085f * s, p::kGreyDark);
        // The thin barrel continues where the body ends: from 0.48 on the long gun, 0.33 on the
        // short one.
        m.Barrel(body0 + 0.28f * s, m.h - kPad, 0.035f * s, p::kGreyDark);
        m.GunGrip(body0 + 0.08f * s, 0.08f * s, 0.09f * s, p::kBrownDark);
        // The magazine, curved forward under the gun.
        m.svg.Path(SvgPath()
                       .MoveTo(m.cx() + 0.03f * s, body0 + 0.26f * s)
                       .QuadTo(m.w - kPad, body0 + 0.24f * s, m.w - kPad, body0 + 0.14f * s)
                       .LineTo(m.cx() + 0.07f * s, body0 + 0.16f * s)
                       .Close(),
                   p::kGreyDark);
        if (!smg)
            m.svg.Rect(m.cx() - 0.075f * s, body0 + 0.12f * s, 0.035f * s, 0.08f * s, p::kGreyDark);
        return Finish(m, body0 + 0.05f * s, true);
    }
    if (weapon == "W_GunShot") {
        Maker m(0.24f * s, 0.82f * s);
        m.svg.Polygon({{m.cx() - 0.05f * s, kPad},
                       {m.cx() + 0.05f * s, kPad},
                       {m.cx() + 0.04f * s, 0.22f * s},
                       {m.cx() - 0.04f * s, 0.22f * s}},
                      p::kWood);
        m.Barrel(0.22f * s, m.h - kPad, 0.05f * s, p::kGreyDark);
        // The wooden fore-end is wider than the barrel, 0.09 against 0.05, and is drawn over it.
        m.svg.Rect(m.cx() - 0.045f * s, 0.46f * s, 0.09f * s, 0.1f * s, p::kWood, 0.02f * s);
        m.GunGrip(0.25f * s, 0.07f * s, 0.08f * s);
        return Finish(m, 0.22f * s, true);
    }
    if (weapon == "W_GunBazooka") {
        Maker m(0.3f * s, 1.0f * s);
        m.svg.Rect(m.cx() - 0.075f * s, kPad, 0.15f * s, m.h - 2 * kPad, p::kGreenDark, 0.03f * s);
        // Wider collars over both ends of the tube, muzzle first and then rear, so they cover its
        // rounded corners.
        m.svg.Rect(m.cx() - 0.09f * s, m.h - 0.14f * s, 0.18f * s, 0.12f * s, p::kGreyDark,
                   0.02f * s);
        m.svg.Rect(m.cx() - 0.09f * s, kPad, 0.18f * s, 0.08f * s, p::kGreyDark, 0.02f * s);
        // A sight box in the margin left of the tube: it ends at 0.074, where the tube begins at
        // 0.075.
        m.svg.Rect(kPad, 0.45f * s, 0.05f * s, 0.1f * s, p::kGreyDark);
        m.GunGrip(0.38f * s, 0.07f * s, 0.08f * s, p::kBrownDark);
        return Finish(m, 0.35f * s, true);
    }
    if (weapon == "W_GunGatlingGun") {
        Maker m(0.32f * s, 0.85f * s);
        m.svg.Rect(m.cx() - 0.1f * s, 0.08f * s, 0.2f * s, 0.26f * s, p::kGreyDark, 0.03f * s);
        // Three barrels, each 0.04 wide and 0.055 apart, leave gaps of 0.015. The band drawn after
        // them is wider than the group and ties them together.
        for (float dx : {-0.055f, 0.0f, 0.055f})
            m.svg.Rect(m.cx() + dx * s - 0.02f * s, 0.34f * s, 0.04f * s, m.h - 0.34f * s - kPad,
                       p::kGrey);
        m.svg.Rect(m.cx() - 0.09f * s, 0.6f * s, 0.18f * s, 0.05f * s, p::kGreyDark);
        m.GunGrip(0.22f * s, 0.1f * s, 0.09f * s, p::kBrownDark);
        return Finish(m, 0.18f * s, true);
    }
    if (weapon == "W_GunSniper") {
        Maker m(0.24f * s, 1.05f * s);
        m.svg.Polygon({{m.cx() - 0.04f * s, kPad},
                       {m.cx() + 0.05f * s, kPad},
                       {m.cx() + 0.035f * s, 0.25f * s},
                       {m.cx() - 0.035f * s, 0.25f * s}},
                      p::kWoodDark);
        // A thick section, then a thin one from 0.5 upward, which makes the barrel look long.
        m.Barrel(0.25f * s, 0.5f * s, 0.07f * s, p::kGreyDark);
        m.Barrel(0.5f * s, m.h - kPad, 0.03f * s, p::kGreyDark);
        // The scope on the left, which is on top when the gun points forward.
        m.svg.Rect(kPad, 0.32f * s, 0.06f * s, 0.2f * s, p::kInk, 0.02f * s);
        // The lens has a radius of just 0.015, so a 0.024 outline would swamp it. The setting
        // persists, so it is switched back before the grip is drawn.
        m.svg.Plain();
        m.svg.Circle(kPad + 0.03f * s, 0.5f * s, 0.015f * s, p::kSky);
        m.svg.Outlined();
        m.GunGrip(0.3f * s, 0.07f * s, 0.08f * s);
        return Finish(m, 0.27f * s, true);
    }
    if (weapon == "W_GunWand") {
        Maker m(0.24f * s, 0.55f * s);
        // The shaft ends 0.16 below the top. The star's lowest valley is at 0.12 + 0.045 = 0.165,
        // so the star drawn later just covers that end.
        m.Shaft(kPad, m.h - 0.16f * s, 0.04f * s, p::kPurpleDark);
        std::vector<Vector2> star;
        float cy = m.h - 0.12f * s;
        for (int i = 0; i < 10; ++i) {
            // Ten points a fifth of a half turn apart make five rays; the added quarter turn
            // points the first one straight up.
            float a = 3.14159265f * i / 5 + 3.14159265f / 2;
            float r = (i % 2 == 0) ? 0.1f * s : 0.045f * s;
            star.push_back({m.cx() + r * std::cos(a), cy + r * std::sin(a)});
        }
        m.svg.Polygon(star, p::kYellow);
        return Finish(m, 0.12f * s, true);
    }
    // Unknown names get a plain sword, so a new kind still shows something in hand.
    return Sword(s, 0.72f, 0.085f, p::kSteel, "");
}

WeaponArt WeaponPainter::Trident(float s) {
    Maker m(0.34f * s, 1.15f * s);
    m.Shaft(kPad, m.h - 0.2f * s, 0.045f * s, p::kGreyDark);
    // The lower reference of the fork: its crossbar lies between y + 0.02 and y + 0.08, and the
    // shaft ends at y + 0.04, hidden behind it.
    float y = m.h - 0.24f * s;
    // One closed outline: up to the left tip, along the crossbar's underside, up to the right tip,
    // then back over the middle prong. All three tips reach the same height.
    m.svg.Path(SvgPath()
                   .MoveTo(kPad + 0.02f * s, m.h - kPad)
                   .LineTo(kPad + 0.05f * s, y + 0.02f * s)
                   .LineTo(m.w - kPad - 0.05f * s, y + 0.02f * s)
                   .LineTo(m.w - kPad - 0.02f * s, m.h - kPad)
                   .LineTo(m.w - kPad - 0.08f * s, y + 0.08f * s)
                   .LineTo(m.cx() + 0.03f * s, y + 0.08f * s)
                   .LineTo(m.cx(), m.h - kPad)
                   .LineTo(m.cx() - 0.03f * s, y + 0.08f * s)
                   .LineTo(kPad + 0.08f * s, y + 0.08f * s)
                   .Close(),
               p::kGold);
    return Finish(m, 0.35f * s);
}

Svg WeaponPainter::Slash(float size) {
    Svg svg(size, size);
    float c = size / 2;
    svg.Plain();
    // Applied to the crescent as it is drawn; the reset afterwards affects only what is added to
    // the returned picture later.
    svg.SetOpacity(0.85f);
    // A crescent sweeping from the top round the front to the bottom.
    svg.Path(SvgPath()
                 .MoveTo(c - size * 0.1f, size - kPad)
                 .QuadTo(size - kPad, size * 0.95f, size - kPad * 2, c)
                 .QuadTo(size * 0.95f, kPad, c - size * 0.1f, kPad)
                 .QuadTo(size * 0.75f, size * 0.2f, size * 0.78f, c)
                 .QuadTo(size * 0.75f, size * 0.8f, c - size * 0.1f, size - kPad)
                 .Close(),
             p::kWhite);
    svg.SetOpacity(1);
    return svg;
}

Svg WeaponPainter::Muzzle(float size) {
    Svg svg(size, size);
    float c = size / 2;
    std::vector<Vector2> star;
    for (int i = 0; i < 12; ++i) {
        float a = 3.14159265f * i / 6;
        // Six long rays alternate with valleys at 0.45 c, the first ray pointing right. Tips stop
        // kPad short of the edge for their outline, so the size must be above 0.048 for the radius
        // to be positive.
        float r = (i % 2 == 0) ? c - kPad : c * 0.45f;
        star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    svg.Polygon(star, p::kOrange);
    svg.Plain();
    // The core's radius of 0.35 c stays inside the valleys, so an orange rim remains around it.
    svg.Circle(c, c, c * 0.35f, p::kYellow);
    svg.Outlined();
    return svg;
}

Svg WeaponPainter::HitFlash(float size) {
    Svg svg(size, size);
    float c = size / 2;
    std::vector<Vector2> star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points make eight rays, turned by 0.2 radians so that none lies exactly level or
        // upright.
        float a = 3.14159265f * i / 8 + 0.2f;
        float r = (i % 2 == 0) ? c - kPad : c * 0.5f;
        star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    svg.Polygon(star, p::kYellow);
    // The bright core gets no outline, so it blends into the star; outlines are then restored for
    // whoever draws on the result.
    svg.Plain();
    svg.Circle(c, c, c * 0.3f, p::kWhite);
    svg.Outlined();
    return svg;
}

}  // namespace figuregen
