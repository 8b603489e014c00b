/*
 * Paints the item and quest icons as 256 by 256 pictures and hands them to the SpriteSet with a
 * path and a short description. Each save function opens its section first, then walks a table or
 * a fixed list and passes Draw the function that paints the picture. The local painters work from
 * back to front, because a later shape covers an earlier one. They borrow shared props such as the
 * star, the tick and the video badge, shrunk to fit between BeginPlaced and End.
 */
#include "ItemIcons.h"

#include <fmt/format.h>

#include "Props.h"

namespace svggen {

namespace {

// The five armors grow from plain leather to a legendary gold plate; each adds a feature
// (rivets, a tabard, spikes and scales, wings and a gem), so they differ in outline too.
void DrawArmor(Svg& svg, int level) {
    // `level` indexes both colour tables and picks the case below, so it must be 0 to 4. Levels 1
    // and 2 share the steel body and differ by trim and detail.
    static const char* body[] = {"wood", "steel", "steel", "red", "gold"};
    static const char* trim[] = {"wood_dark", "steel_dark", "gold", "red_dark", "gold_dark"};
    if (level == 4) {
        // Wings behind the shoulders.
        for (double side : {-1.0, 1.0}) {
            // `side` mirrors the wing about x = 128: the outermost corner lands at 254 on the
            // right and at 2 on the left, just inside the frame.
            std::vector<Point> wing{{128 + side * 60, 70},   {128 + side * 124, 20},
                                    {128 + side * 118, 70},  {128 + side * 126, 96},
                                    {128 + side * 108, 128}, {128 + side * 112, 150},
                                    {128 + side * 70, 150}};
            svg.Polygon(wing, Fill("white"));
            svg.Path(fmt::format("M {} 62 L {} 100 M {} 96 L {} 128", Num(128 + side * 96),
                                 Num(128 + side * 74), Num(128 + side * 110), Num(128 + side * 78)),
                     Stroke("stone", 5));
        }
    }
    // Two spikes per shoulder, painted before the torso and the shoulder plates so that those
    // cover their feet. On the right the tips are at x = 206 and 232.
    if (level == 3) {
        for (double side : {-1.0, 1.0})
            for (double dx : {70.0, 96.0})
                svg.Polygon({{128 + side * (dx - 12), 52},
                             {128 + side * (dx + 8), 8},
                             {128 + side * (dx + 12), 60}},
                            Fill("cream"));
    }
    // The outline runs clockwise and is symmetric about x = 128 (66 pairs with 190, 22 with 234).
    // Move a point together with its partner.
    std::vector<Point> torso{{128, 62},  {66, 40},   {22, 76},   {40, 138},  {62, 128}, {60, 232},
                             {128, 248}, {196, 232}, {194, 128}, {216, 138}, {234, 76}, {190, 40}};
    svg.Polygon(torso, Fill(body[level]));
    svg.Polygon({{66, 48}, {30, 78}, {44, 124}, {64, 116}, {80, 60}}, Flat("white", 0.25));
    // Neck opening and the belt.
    svg.Path("M 92 48 Q 128 92 164 48", Fill(trim[level]));
    svg.Rect(60, 196, 136, 22, 6, Fill(trim[level]));
    svg.Rect(116, 192, 24, 30, 5, Fill("gold_light"));
    switch (level) {
        case 0:  // leather: a strap across and stitches
            // The same line is stroked twice, 30 wide and then 16, which leaves an ink border of 7
            // on both sides of the strap.
            svg.Path("M 70 70 L 190 190", Stroke("ink", 30));
            svg.Path("M 70 70 L 190 190", Stroke("wood_dark", 16));
            for (double y : {110.0, 140.0, 170.0})
                svg.Line(70, y, 92, y, Stroke("ink", 4, 0.5));
            break;
        case 1:  // iron: plates and rivets
            // The seams at 120 and 158 run between the rivet rows at 104, 140 and 176, so no rivet
            // sits on a seam.
            for (double y : {120.0, 158.0})
                svg.Line(64, y, 192, y, Stroke("ink", 5, 0.55));
            for (double x : {82.0, 128.0, 174.0})
                for (double y : {104.0, 140.0, 176.0})
                    svg.Circle(x, y, 5, Fill("steel_light"));
            break;
        case 2:  // knight: blue tabard with a gold cross
            // The tabard ends at y = 196, the top of the belt, because the belt is already painted
            // and a longer cloth would cover it.
            svg.Path("M 96 80 H 160 L 156 196 H 100 Z", Fill("blue"));
            svg.Rect(120, 96, 16, 84, 3, Fill("gold"));
            svg.Rect(104, 116, 48, 16, 3, Fill("gold"));
            break;
        case 3:  // dragon: scales
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 4 - row % 2; ++i) {
                    // Odd rows hold three scales instead of four and shift by half a scale, so
                    // they hang from the joints of the row above: x = 82, 114, 146, 178, then 98,
                    // 130, 162. Each arc is a half circle that bulges downwards.
                    double x = 82 + i * 32 + (row % 2) * 16, y = 98 + row * 30;
                    svg.Path(fmt::format("M {} {} A 16 16 0 0 0 {} {}", Num(x - 16), Num(y),
                                         Num(x + 16), Num(y)),
                             Stroke("red_dark", 6));
                }
            break;
        case 4:  // legend: a gem in a star
            // At scale 0.34 the star's own centre (128, 136) lands near (128, 132), right behind
            // the gem.
            svg.BeginPlaced(84, 86, 0.34);
            DrawStar(svg, "gold_light", "white");
            svg.End();
            svg.Polygon(RegularPolygon({128, 134}, 16, 6, -90), Fill("emerald"));
            break;
    }
    // Shoulder plates.
    for (double side : {-1.0, 1.0}) {
        // The plates come last so that they hide the torso's shoulder edge and the feet of the
        // spikes. Multiplying the offsets by `side` turns one outline into a mirrored pair.
        double x = 128 + side * 76;
        svg.Path(fmt::format("M {} 90 Q {} 40 {} 38 Q {} 46 {} 96 Z", Num(x - side * 34),
                             Num(x - side * 30), Num(x + side * 10), Num(x + side * 46),
                             Num(x + side * 40)),
                 Fill(trim[level]));
    }
}

void DrawDoorIn(Svg& svg) {
    svg.Path("M 40 240 V 110 Q 40 30 128 30 Q 216 30 216 110 V 240 Z", Fill("stone"));
    svg.Path("M 70 240 V 116 Q 70 60 128 60 Q 186 60 186 116 V 240 Z", Fill("wood"));
    for (double x : {108.0, 148.0})
        svg.Line(x, 66, x, 236, Stroke("wood_dark", 5));
    svg.Circle(168, 160, 8, Fill("gold"));
    // The arrow is symmetric about y = 150 and painted last, so it crosses the door's left edge
    // and reads as going in.
    svg.Polygon({{20, 126}, {88, 126}, {88, 96}, {146, 150}, {88, 204}, {88, 174}, {20, 174}},
                Fill("green"));
}

void DrawLevelFlag(Svg& svg) {
    svg.Path(
        "M 48 248 V 150 H 70 V 130 H 98 V 150 H 114 V 130 H 142 V 150 H 158 V 130 H 186 V 150 H "
        "208 V 248 Z",
        Fill("stone"));
    svg.Path("M 96 248 V 210 Q 128 186 160 210 V 248 Z", Fill("ink"));
    // The pole ends at y = 134, 4 below the top of the middle battlement, so no gap shows at its
    // foot. The flag starts at x = 134, the pole's right edge.
    svg.Rect(122, 24, 12, 110, 6, Fill("wood_dark"));
    svg.Path("M 134 28 Q 176 16 224 34 Q 196 52 222 76 Q 176 60 134 80 Z", Fill("blue"));
    svg.Circle(128, 22, 10, Fill("gold"));
}

void DrawTrophy(Svg& svg) {
    // Both handles are painted before the cup, which then hides their inner ends. The wide ink
    // pass here and the narrower gold pass below must use the same path to give an even border.
    for (double side : {-1.0, 1.0})
        svg.Path(fmt::format("M {} 60 Q {} 62 {} 100 Q {} 138 {} 140", Num(128 + side * 64),
                             Num(128 + side * 112), Num(128 + side * 106), Num(128 + side * 98),
                             Num(128 + side * 54)),
                 Stroke("ink", 30));
    for (double side : {-1.0, 1.0})
        svg.Path(fmt::format("M {} 60 Q {} 62 {} 100 Q {} 138 {} 140", Num(128 + side * 64),
                             Num(128 + side * 112), Num(128 + side * 106), Num(128 + side * 98),
                             Num(128 + side * 54)),
                 Stroke("gold", 16));
    svg.Rect(80, 208, 96, 34, 8, Fill("wood_dark"));
    // The stem overlaps the base by 4 and reaches 12 up behind the cup, which is painted after it.
    svg.Rect(108, 164, 40, 48, 6, Fill("gold_dark"));
    svg.Path("M 60 32 H 196 V 84 Q 196 172 128 176 Q 60 172 60 84 Z", Fill("gold"));
    svg.Path("M 78 48 V 86 Q 80 136 110 154", Stroke("gold_light", 10));
    svg.BeginPlaced(92, 62, 0.28);
    DrawStar(svg, "white", "cream");
    svg.End();
}

void DrawCalendar(Svg& svg) {
    svg.Rect(28, 44, 200, 192, 24, Fill("white"));
    // The header repeats the page's top corners (radius 24) but has a straight lower edge at y =
    // 104, where the white page begins.
    svg.Path("M 28 104 V 68 Q 28 44 52 44 H 204 Q 228 44 228 68 V 104 Z", Fill("red"));
    for (double x : {76.0, 180.0})
        svg.Rect(x - 10, 22, 20, 50, 10, Fill("steel_dark"));
    // Columns step by 42 and rows by 36. The last cell ends at (206, 214), which leaves 22 free at
    // the left, right and bottom of the page.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            svg.Rect(50 + col * 42, 118 + row * 36, 30, 24, 5, Flat("stone_light"));
    svg.BeginPlaced(96, 110, 0.5);
    DrawCheck(svg);
    svg.End();
}

void DrawWatchVideo(Svg& svg) {
    // A phone playing a video.
    svg.Rect(54, 14, 148, 228, 26, Fill("gunmetal"));
    svg.Rect(68, 36, 120, 176, 10, Fill("sky"));
    svg.Rect(112, 222, 32, 8, 4, Flat("steel"));
    // At half size the badge spans x = 74 to 182, inside the screen's 68 to 188.
    svg.BeginPlaced(64, 60, 0.5);
    DrawVideoBadge(svg);
    svg.End();
}

}  // namespace

void SaveItemIcons(SpriteSet& set) {
    set.Section("icons/items", "One icon per item of the catalogue, named after its `ItemID`.");
    set.Draw("icons/items/COIN.svg", 256, 256, DrawCoin, "`COIN`: gold coin");
    set.Draw("icons/items/KEY.svg", 256, 256, DrawKey, "`KEY`: gold key");
    struct Skin {
        const char* colour;
        const char* look;
    };
    // The position in this table is the number in the file name, so reordering rows gives a skin
    // another picture. `colour` paints the hero, while `look` appears only in the description.
    const Skin skins[] = {{"white", "plain"},       {"red", "ember"}, {"blue", "ocean"},
                          {"green", "forest"},      {"gold", "gold"}, {"purple", "royal"},
                          {"stone_dark", "shadow"}, {"pink", "candy"}};
    for (int i = 0; i < 8; ++i) {
        // The lambda refers to `i` and `skins` instead of copying them, so it may run only while
        // this iteration lasts.
        set.Draw(
            fmt::format("icons/items/Skin_{}.svg", i), 256, 256,
            [&](Svg& s) { DrawHeroBust(s, skins[i].colour); },
            fmt::format("`Skin_{}`: the hero in the {} skin ({} shirt and headband)", i,
                        skins[i].look, skins[i].colour));
    }
    // Descriptions only: the picture comes from DrawArmor with the same index, so keep this order
    // in step with its cases.
    const char* armors[] = {"leather armor: strap and stitches", "iron armor: plates and rivets",
                            "knight armor: blue tabard, gold cross",
                            "dragon armor: red scales, spiked shoulders",
                            "legend armor: gold plate, wings, emerald"};
    for (int i = 0; i < 5; ++i) {
        set.Draw(
            fmt::format("icons/items/Armor_{}.svg", i), 256, 256, [&](Svg& s) { DrawArmor(s, i); },
            fmt::format("`Armor_{}`: {}", i, armors[i]));
    }
}

void SaveQuestIcons(SpriteSet& set) {
    set.Section("icons/quests", "One icon per quest kind, named after its `QuestID`.");
    struct Quest {
        const char* name;
        // A plain function pointer, so only painters that take nothing but the Svg fit in the
        // table. One with more parameters, even defaulted ones, needs a wrapper.
        void (*draw)(Svg&);
        const char* purpose;
    };
    const Quest quests[] = {
        {"LOGIN", DrawDoorIn, "log in: an arrow into a door"},
        {"LEVEL", DrawLevelFlag, "play levels: a flag on a tower"},
        {"WATCHADS", DrawWatchVideo, "watch videos: a phone playing"},
        {"QUESTCHAR", DrawCrossedSwords, "deal with pieces: crossed swords"},
        {"PASSLEVEL_500", DrawTrophy, "pass 500 levels: a trophy"},
        {"CLAIM_DAILY", DrawCalendar, "claim daily rewards: a ticked calendar"},
        {"OWN_SKIN", DrawShirt, "own skins: a shirt on a hanger"},
    };
    for (const Quest& q : quests) {
        set.Draw(fmt::format("icons/quests/{}.svg", q.name), 256, 256, q.draw,
                 fmt::format("`{}`: {}", q.name, q.purpose));
    }
}

}  // namespace svggen
