#pragma once
// TrapArt: the traps that stand on floors (sign plates that add, subtract or multiply, the
// bomb, the electric coil, the wooden poles, the spikes, the turtle), as board pictures in
// traps/ and as the icons of their piece kinds.

#include "SpriteSet.h"

namespace svggen {

void SaveTraps(SpriteSet& set);
// The icons of the trap kinds (AddPower, MinusPower…, BOMB, ELECTRIC, WOONDEN_POLES).
void SaveTrapIcons(SpriteSet& set);

}  // namespace svggen
