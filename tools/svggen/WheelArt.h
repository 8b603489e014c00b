#pragma once
// WheelArt: the pictures of the reward screens and the tutorials: the spin wheel and its
// pointer, the lucky-prize cards, the win screen's multiplier bar and arrow, light rays for
// rewards, the home screen's castle row, and the tutorial arrow and pointing hand.

#include "SpriteSet.h"

namespace svggen {

void SaveWheelAndRewards(SpriteSet& set);

}  // namespace svggen
