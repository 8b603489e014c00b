/*
 * Saves the icons of the board pieces, mostly by passing shared painters from Props straight to
 * the SpriteSet. Painters that need extra arguments, such as the chest, are wrapped in small
 * lambdas that fix them. Only the chain and the video weapon are composed here, by layering one
 * picture over another.
 */
#include "PieceIcons.h"

#include "Props.h"
#include "WeaponArt.h"

namespace svggen {

namespace {

void DrawChain(Svg& svg) {
    // Chain links crossing behind the padlock.
    for (int i = 0; i < 5; ++i) {
        // The links step by (46, 42), a slope of about 42 degrees, so turning each by 40 degrees
        // about its own centre lines it up with the run.
        double x = 36 + i * 46, y = 44 + i * 42;
        bool across = i % 2 == 0;
        svg.Begin("rotate(40 " + Num(x) + " " + Num(y) + ")");
        if (across)
            svg.Rect(x - 30, y - 15, 60, 30, 15, Paint{"none", "ink", 20});
        else
            svg.Rect(x - 30, y - 6, 60, 12, 6, Paint{"none", "ink", 16});
        // The narrower gunmetal line over the ink line leaves ink on both sides. Its size must
        // match the link chosen above.
        svg.Rect(x - 30, y - (across ? 15 : 6), 60, across ? 30 : 12, across ? 15 : 6,
                 Paint{"none", "gunmetal", 8});
        svg.End();
    }
    svg.BeginPlaced(40, 48, 0.72);
    DrawPadlock(svg);
    svg.End();
}

void DrawAdsWeapon(Svg& svg) {
    DrawWeaponIcon(svg, "W_Kiem1");
    // At half size the badge fills the lower right quarter, over the sword.
    svg.BeginPlaced(128, 128, 0.5);
    DrawVideoBadge(svg);
    svg.End();
}

}  // namespace

void SavePieceIcons(SpriteSet& set) {
    auto save = [&](const char* path, auto draw, const char* purpose) {
        set.Draw(path, 256, 256, draw, purpose);
    };
    save(
        "icons/HERO.svg", [](Svg& s) { DrawHeroBust(s, "blue"); }, "`HERO`: the hero");
    save("icons/PRINCESS.svg", DrawPrincessBust, "`PRINCESS`: the princess (rescue goal)");
    save("icons/KEY.svg", DrawKey, "`KEY`: key that opens a lock on its tower");
    save("icons/CHAIN.svg", DrawChain, "`CHAIN`: padlock and chain (a locked floor)");
    save(
        "icons/CHEST.svg", [](Svg& s) { DrawChest(s, "wood", "gold", false, false); },
        "`CHEST`: treasure chest goal");
    save(
        "icons/ChestBonus.svg", [](Svg& s) { DrawChest(s, "purple", "gold", false, true); },
        "`ChestBonus`: bonus-level chest, closed (purple, star)");
    save(
        "icons/ChestBonusWin.svg", [](Svg& s) { DrawChest(s, "purple", "gold", true, true); },
        "`ChestBonusWin`: bonus chest, open with coins");
    save("icons/POTION.svg", DrawPotion, "`POTION`: potion flask");
    save("icons/EMERAL.svg", DrawEmerald, "`EMERAL`: emerald (pays one key)");
    save("icons/W_Ads.svg", DrawAdsWeapon,
         "`W_Ads`: weapon offered for a video (sword with a video badge)");
}

}  // namespace svggen
