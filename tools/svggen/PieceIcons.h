#pragma once
// PieceIcons: the icons of the board pieces that are not enemies, weapons or traps: the hero,
// the princess, keys, chests, the lock, the potion, the emerald and the advertisement weapon.

#include "SpriteSet.h"

namespace svggen {

void SavePieceIcons(SpriteSet& set);

}  // namespace svggen
