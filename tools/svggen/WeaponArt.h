#pragma once
// WeaponArt: the 24 weapons of the piece kinds, drawn as held objects pointing up with the
// handle at the bottom centre (weapons/<W_name>.svg), and the same drawings turned to a
// diagonal for the square piece icons (icons/<W_name>.svg).

#include <string_view>

#include "SpriteSet.h"

namespace svggen {

void SaveWeapons(SpriteSet& set);
void SaveWeaponIcons(SpriteSet& set);
// Draws a weapon's icon into a 256 × 256 frame at the origin; false for an unknown name.
bool DrawWeaponIcon(Svg& svg, std::string_view name);

}  // namespace svggen
