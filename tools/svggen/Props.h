#pragma once
// Props: the things drawn in more than one picture (a coin on a counter, on a chest and in
// the catalogue; the hero's face on his icon and on the skin icons). Each draws into a
// 256 × 256 frame at the origin; place it with Svg::BeginPlaced to draw it elsewhere.

#include <string_view>

#include "Svg.h"

namespace svggen {

void DrawCoin(Svg& svg);
void DrawKey(Svg& svg);
void DrawStar(Svg& svg, std::string_view colour = "gold", std::string_view light = "gold_light");
void DrawEmerald(Svg& svg);
void DrawPadlock(Svg& svg);
// A chest in `wood` colour with `trim` bands; `open` shows the lid up and coins inside,
// `star` puts a star on the front (the bonus chest).
void DrawChest(Svg& svg, std::string_view wood, std::string_view trim, bool open, bool star);
void DrawPotion(Svg& svg);
void DrawBomb(Svg& svg);
// The hero's head and shoulders, his headband and shirt in `colour` (the skin tint).
void DrawHeroBust(Svg& svg, std::string_view colour);
void DrawPrincessBust(Svg& svg);
// A red rounded badge with a white play triangle: "watch a video".
void DrawVideoBadge(Svg& svg);

// A green tick, thick, with the ink outline.
void DrawCheck(Svg& svg);
// A blue shirt on a hanger with a star (skins).
void DrawShirt(Svg& svg);
// Two swords crossed (fights).
void DrawCrossedSwords(Svg& svg);

// Face parts shared by the figures' heads, in frame coordinates.
void DrawEye(Svg& svg, double x, double y, double rx, double ry, bool angry, bool leftEye);
void DrawBrow(Svg& svg, double x, double y, double length, double tilt);

}  // namespace svggen
