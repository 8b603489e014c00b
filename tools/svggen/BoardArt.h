#pragma once
// BoardArt: the level's furniture under board/: the tower body (one sliced picture, or top,
// tiling middle and bottom), the hero's tower top and flag, the floor block, its drag glows
// and its locked look, the castle's floors and top, the decorative towers of the finale and
// the counter icons.

#include "SpriteSet.h"

namespace svggen {

void SaveBoard(SpriteSet& set);

}  // namespace svggen
