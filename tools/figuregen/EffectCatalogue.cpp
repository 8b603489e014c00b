/*
 * Builds a set of particle effects as JSON settings, together with the white SVG pictures they
 * draw, and hands both to a FigureWriter under effects/. Effects() fills a list of plain Effect
 * records, which ToJson turns into key and value form, while Pictures() draws the shapes. The two
 * halves meet only through text: an effect's sprite, such as "effects/puff", has to match a
 * picture's name in Pictures(), and nothing here checks that it does. World effects use small
 * units well under ten, while the two confetti effects are local and use canvas units in the
 * hundreds.
 */
#include "EffectCatalogue.h"

#include <cmath>
#include <string>
#include <vector>

#include "FigureWriter.h"
#include "JsonLayout.h"
#include "JsonNumber.h"
#include "Palette.h"
#include "Svg.h"

namespace figuregen {

using platform::JsonValue;
using platform::Vector2;

namespace {

// One particle set-up; the fields and defaults are the particle system's.
struct Effect {
    // The name becomes the output file, effects/<name>.json, so two effects must not share one.
    // The comment gets ". Made by ..." appended in ToJson, so it is written without a closing full
    // stop.
    std::string name, comment;
    float duration = 1;
    bool looping = false, playOnAwake = false;
    float rateOverTime = 0;
    int burstCount = 0, maxParticles = 50;
    Vector2 emitterSize;
    // Two-element fields hold the low and the high end of a range, in that order; equal ends mean
    // one fixed value.
    float lifetime[2] = {1, 1}, speed[2] = {2, 2};
    // Degrees, counter-clockwise from +x: 90 is up, as in the confetti burst, and -90 is down, as
    // in the rain. The default spread of 360 covers the full circle.
    float direction = 90, spread = 360;
    Vector2 gravity;
    float drag = 0;
    float size[2] = {0.2f, 0.2f};
    // Size at the end of life relative to the start: below 1 shrinks, above 1 swells. An effect
    // that leaves the default 0 shrinks to nothing.
    float endSizeFactor = 0;
    // Eight hex digits, two each for red, green, blue and alpha. The default end colour has alpha
    // 00, so particles fade out.
    std::string startColor = "ffffffff", endColor = "ffffff00";
    std::vector<std::string> palette;  // each particle takes one; empty: white
    bool local = false;                // moves with its emitter (a screen effect, in canvas units)
    float rotation[2] = {0, 0}, spin[2] = {0, 0};
    std::string sprite;  // empty: the shape
    std::string shape = "circle";
};

// A range with equal ends is written as one number, otherwise as a [low, high] pair: the default
// speed {2, 2} gives 2, while the blood's gives [2, 4.5]. The reference parameter keeps the
// array's length of two in the type, so a shorter array won't compile.
JsonValue Range(const float (&range)[2]) {
    if (range[0] == range[1]) return JsonNumber(range[0]);
    return JsonValue::array({JsonNumber(range[0]), JsonNumber(range[1])});
}

JsonValue Pair(Vector2 v) {
    return JsonValue::array({JsonNumber(v.x), JsonNumber(v.y)});
}

// Writes every key whether or not the effect changed it, so a file spells out its defaults too.
// The key names differ from some field names (lifetime becomes startLifetime, spin becomes
// angularVelocity), so a renamed key has to be matched by whatever reads the file.
JsonValue ToJson(const Effect& e) {
    JsonValue json = JsonValue::object();
    json["//"] = e.comment + ". Made by tools/figuregen; change it there and run it again.";
    json["duration"] = JsonNumber(e.duration);
    json["looping"] = e.looping;
    json["playOnAwake"] = e.playOnAwake;
    json["rateOverTime"] = JsonNumber(e.rateOverTime);
    json["burstCount"] = e.burstCount;
    json["maxParticles"] = e.maxParticles;
    json["emitterSize"] = Pair(e.emitterSize);
    json["simulationSpace"] = e.local ? "local" : "world";
    json["startLifetime"] = Range(e.lifetime);
    json["startSpeed"] = Range(e.speed);
    json["direction"] = JsonNumber(e.direction);
    json["spread"] = JsonNumber(e.spread);
    json["gravity"] = Pair(e.gravity);
    json["drag"] = JsonNumber(e.drag);
    json["startSize"] = Range(e.size);
    json["endSizeFactor"] = JsonNumber(e.endSizeFactor);
    json["startColor"] = e.startColor;
    json["endColor"] = e.endColor;
    // Made an array up front so that an effect without a palette writes [] rather than null.
    JsonValue palette = JsonValue::array();
    for (const std::string& colour : e.palette)
        palette.push_back(colour);
    json["palette"] = palette;
    json["startRotation"] = Range(e.rotation);
    json["angularVelocity"] = Range(e.spin);
    json["sprite"] = e.sprite;
    json["shape"] = e.shape;
    return json;
}

// Each effect starts from the defaults in Effect and sets only what differs, so changing a default
// also changes every effect below that leaves it alone.
std::vector<Effect> Effects() {
    std::vector<Effect> list;
    Effect blood;
    blood.name = "blood";
    blood.comment = "Blood: a spray of red drops from a struck enemy, falling fast";
    // With no rateOverTime the burst is the whole effect. The duration covers emission only; the
    // drops live on for up to 0.7 seconds.
    blood.duration = 0.1f;
    blood.burstCount = 18;
    blood.maxParticles = 24;
    blood.emitterSize = {0.2f, 0.3f};
    blood.lifetime[0] = 0.4f, blood.lifetime[1] = 0.7f;
    blood.speed[0] = 2, blood.speed[1] = 4.5f;
    blood.direction = 60, blood.spread = 80;
    // Strong enough that every drop is falling before it ends: even one thrown straight up at 4.5
    // turns after 4.5 / 14 = 0.32 seconds, and the shortest life is 0.4.
    blood.gravity = {0, -14};
    blood.size[0] = 0.06f, blood.size[1] = 0.13f;
    blood.endSizeFactor = 0.5f;
    blood.startColor = "e8453cff", blood.endColor = "a62b3100";
    blood.sprite = "effects/drop";
    blood.spin[0] = -90, blood.spin[1] = 90;
    list.push_back(blood);

    Effect smoke;
    smoke.name = "smoke";
    smoke.comment =
        "Smoke: soft puffs that swell and rise, where a figure lands or a bomb burns out";
    smoke.duration = 0.1f;
    smoke.burstCount = 10;
    smoke.maxParticles = 16;
    smoke.emitterSize = {0.5f, 0.1f};
    smoke.lifetime[0] = 0.5f, smoke.lifetime[1] = 0.9f;
    smoke.speed[0] = 0.6f, smoke.speed[1] = 1.4f;
    smoke.direction = 90, smoke.spread = 160;
    // Positive y, so the puffs are lifted instead of falling like the dust below.
    smoke.gravity = {0, 0.6f};
    smoke.drag = 1.5f;
    smoke.size[0] = 0.25f, smoke.size[1] = 0.4f;
    smoke.endSizeFactor = 1.8f;
    smoke.startColor = "ffffffcc", smoke.endColor = "cfc8dc00";
    // Only the high end is set; the low end stays 0, which gives a random starting turn between 0
    // and 360 degrees.
    smoke.rotation[1] = 360;
    smoke.spin[0] = -40, smoke.spin[1] = 40;
    smoke.sprite = "effects/puff";
    list.push_back(smoke);

    Effect build;
    build.name = "build_dust";
    build.comment = "Build dust: a low line of sandy dust along a floor as it is added to a tower";
    build.duration = 0.1f;
    build.burstCount = 16;
    build.maxParticles = 20;
    // Wide and nearly flat, to lie along a floor; the destroy dust is as wide but 0.6 high, to
    // fill the space of the floor.
    build.emitterSize = {1.4f, 0.05f};
    build.lifetime[0] = 0.4f, build.lifetime[1] = 0.7f;
    build.speed[0] = 0.5f, build.speed[1] = 1.5f;
    build.direction = 90, build.spread = 120;
    build.gravity = {0, -1};
    build.drag = 2;
    build.size[0] = 0.12f, build.size[1] = 0.22f;
    build.endSizeFactor = 1.5f;
    build.startColor = "fbe7b0e6", build.endColor = "efc97800";
    build.rotation[1] = 360;
    build.sprite = "effects/puff";
    list.push_back(build);

    Effect destroy;
    destroy.name = "destroy_dust";
    destroy.comment = "Destroy dust: a burst of grey stone dust and grit as a floor is removed";
    destroy.duration = 0.1f;
    destroy.burstCount = 28;
    destroy.maxParticles = 32;
    destroy.emitterSize = {1.4f, 0.6f};
    destroy.lifetime[0] = 0.6f, destroy.lifetime[1] = 1.0f;
    destroy.speed[0] = 1, destroy.speed[1] = 2.5f;
    destroy.gravity = {0, -3};
    destroy.drag = 1;
    destroy.size[0] = 0.15f, destroy.size[1] = 0.3f;
    destroy.endSizeFactor = 1.4f;
    destroy.startColor = "cfc8dcff", destroy.endColor = "6f678600";
    destroy.rotation[1] = 360;
    destroy.spin[0] = -120, destroy.spin[1] = 120;
    destroy.sprite = "effects/puff";
    list.push_back(destroy);

    Effect bomb;
    bomb.name = "bomb_blast";
    bomb.comment = "Bomb blast: a hot flash of sparks thrown out fast in every direction";
    bomb.duration = 0.1f;
    bomb.burstCount = 40;
    bomb.maxParticles = 48;
    bomb.emitterSize = {0.2f, 0.2f};
    bomb.lifetime[0] = 0.3f, bomb.lifetime[1] = 0.6f;
    bomb.speed[0] = 3, bomb.speed[1] = 6;
    // Direction and spread keep their defaults, which throws the sparks all round; the drag then
    // brakes the fast start.
    bomb.drag = 3;
    bomb.gravity = {0, -2};
    bomb.size[0] = 0.2f, bomb.size[1] = 0.45f;
    bomb.endSizeFactor = 0.2f;
    bomb.startColor = "ffe58aff", bomb.endColor = "e8453c00";
    bomb.rotation[1] = 360;
    bomb.sprite = "effects/spark";
    list.push_back(bomb);

    Effect sparkle;
    sparkle.name = "coin_sparkle";
    sparkle.comment =
        "Coin sparkle: gold glints twinkling around a coin or a reward while it plays";
    sparkle.duration = 1;
    sparkle.looping = true;
    sparkle.playOnAwake = true;
    // At 8 a second and at most 0.7 seconds of life, about 6 glints are alive at once, well under
    // the limit of 12.
    sparkle.rateOverTime = 8;
    sparkle.maxParticles = 12;
    sparkle.emitterSize = {0.5f, 0.5f};
    sparkle.lifetime[0] = 0.4f, sparkle.lifetime[1] = 0.7f;
    sparkle.speed[0] = 0.2f, sparkle.speed[1] = 0.5f;
    sparkle.size[0] = 0.08f, sparkle.size[1] = 0.16f;
    sparkle.startColor = "ffe58aff", sparkle.endColor = "ffffff00";
    sparkle.spin[0] = -180, sparkle.spin[1] = 180;
    sparkle.sprite = "effects/sparkle";
    list.push_back(sparkle);

    // The celebration over the victory screen, in canvas units (1080 x 1920 reference).
    const std::vector<std::string> confettiColours{"ffc233ff", "e8453cff", "5cc04aff", "3d8cf0ff",
                                                   "b05ce8ff"};
    Effect burst;
    burst.name = "confetti_burst";
    burst.comment =
        "Confetti burst: paper bits of every colour thrown up behind the victory ribbon, "
        "fluttering down";
    burst.duration = 0.1f;
    burst.burstCount = 90;
    // Equal to burstCount, so a larger burst needs this raised with it.
    burst.maxParticles = 90;
    burst.emitterSize = {500, 40};
    burst.lifetime[0] = 2.2f, burst.lifetime[1] = 3.2f;
    burst.speed[0] = 900, burst.speed[1] = 1700;
    burst.direction = 90, burst.spread = 110;
    // In canvas units per second squared. A bit going straight up at 1700 turns after at most 1700
    // / 1500 = 1.1 seconds, which leaves about half of even the shortest life, 2.2 seconds, for
    // fluttering down.
    burst.gravity = {0, -1500};
    burst.drag = 1.2f;
    burst.size[0] = 26, burst.size[1] = 40;
    burst.endSizeFactor = 0.8f;
    burst.startColor = "ffffffff", burst.endColor = "ffffff00";
    burst.palette = confettiColours;
    burst.rotation[1] = 360;
    burst.spin[0] = -540, burst.spin[1] = 540;
    burst.sprite = "effects/confetti";
    burst.local = true;
    list.push_back(burst);

    Effect rain;
    rain.name = "confetti_rain";
    rain.comment =
        "Confetti rain: paper bits drifting down from the top of the screen while the "
        "victory screen shows";
    rain.duration = 1;
    // Loops but leaves playOnAwake false, unlike the coin sparkle, so it has to be started
    // explicitly.
    rain.looping = true;
    rain.rateOverTime = 14;
    // Leaves room for the steady state: 14 a second times a longest life of 5.5 seconds is 77
    // bits. A higher rate or longer life needs a higher limit.
    rain.maxParticles = 80;
    // A line without height, wider than the 1080 reference so that the rain reaches both edges.
    rain.emitterSize = {1200, 0};
    rain.lifetime[0] = 4, rain.lifetime[1] = 5.5f;
    rain.speed[0] = 150, rain.speed[1] = 350;
    rain.direction = -90, rain.spread = 50;
    rain.gravity = {0, -120};
    rain.size[0] = 22, rain.size[1] = 34;
    rain.endSizeFactor = 1;
    // Ends at alpha 40 hex, about a quarter, so the bits are still faintly visible when their life
    // runs out.
    rain.startColor = "ffffffff", rain.endColor = "ffffff40";
    rain.palette = confettiColours;
    rain.rotation[1] = 360;
    rain.spin[0] = -300, rain.spin[1] = 300;
    rain.sprite = "effects/confetti";
    rain.local = true;
    list.push_back(rain);
    return list;
}

// Returns 2 * points corners around (c, c), alternating between the outer and inner radius. With 4
// points the corners are 45 degrees apart, and the first lies at (c, c + outer).
std::vector<Vector2> Star(float c, float outer, float inner, int points) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        // The product with the float comes first; i / points on its own would be an integer
        // division and collapse the corners onto a few angles.
        float a = 3.14159265f * i / points + 3.14159265f / 2;
        float r = i % 2 == 0 ? outer : inner;
        star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
    }
    return star;
}

// Particle pictures are drawn white (or near it) so the effect's colours tint them.
std::vector<std::pair<std::string, Svg>> Pictures() {
    std::vector<std::pair<std::string, Svg>> list;
    // All pictures share this square size. The stars use 0.98 of the half-width c, so their tips
    // reach 0.3168 of 0.32 and stay inside the edge.
    float s = 0.32f, c = s / 2;
    Svg sparkle(s, s);
    sparkle.Plain();
    sparkle.Polygon(Star(c, c * 0.98f, c * 0.22f, 4), palette::kWhite);
    list.push_back({"sparkle", sparkle});

    Svg puff(s, s);
    puff.Plain();
    puff.SetOpacity(0.9f);
    for (Vector2 lobe : {Vector2{0.38f, 0.42f}, Vector2{0.62f, 0.45f}, Vector2{0.5f, 0.62f}})
        puff.Circle(s * lobe.x, s * lobe.y, s * 0.24f, palette::kWhite);
    list.push_back({"puff", puff});

    Svg drop(s, s);
    drop.Plain();
    // Mirrored about x = c: the outline leaves the point at 0.95 s, rounds the far end and comes
    // back. The control point at -0.1 s lies outside the picture, but the curve only gets to 0.11
    // s, halfway between its ends.
    drop.Path(SvgPath()
                  .MoveTo(c, s * 0.95f)
                  .QuadTo(s * 0.82f, s * 0.45f, s * 0.78f, s * 0.32f)
                  .QuadTo(c, -s * 0.1f, s * 0.22f, s * 0.32f)
                  .QuadTo(s * 0.18f, s * 0.45f, c, s * 0.95f)
                  .Close(),
              palette::kWhite);
    list.push_back({"drop", drop});

    Svg spark(s, s);
    spark.Plain();
    spark.Polygon(Star(c, c * 0.98f, c * 0.45f, 6), palette::kWhite);
    list.push_back({"spark", spark});

    // A paper bit: a rectangle twice as long as wide in a square picture, so a turning
    // particle shows its edge and its face in turn.
    Svg confetti(s, s);
    confetti.Plain();
    confetti.Polygon(
        {{s * 0.1f, s * 0.3f}, {s * 0.9f, s * 0.3f}, {s * 0.9f, s * 0.7f}, {s * 0.1f, s * 0.7f}},
        palette::kWhite);
    list.push_back({"confetti", confetti});
    return list;
}

}  // namespace

// Returns true only if every write succeeded. The &= always evaluates its right side, so one
// failed file does not keep the rest from being written; && with the write on the right would skip
// them.
bool EffectCatalogue::WriteAll(FigureWriter& writer) {
    bool ok = true;
    for (const Effect& effect : Effects())
        ok &= writer.WriteText("effects/" + effect.name + ".json",
                               JsonLayout::Write(ToJson(effect), {}, 0));
    for (const auto& [name, svg] : Pictures())
        ok &= writer.WriteText("effects/" + name + ".svg", svg.Text());
    return ok;
}

}  // namespace figuregen
