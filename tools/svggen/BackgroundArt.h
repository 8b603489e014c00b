#pragma once
// BackgroundArt: the four level skins (meadow, desert, snow, night), each a portrait sky
// (1080 × 1920), the top ground the towers stand on and the bottom ground below it. All
// three tile horizontally (the level stretches them over several screens) and keep their
// middles quiet so numbers drawn over them stay readable.

#include "SpriteSet.h"

namespace svggen {

void SaveBackgrounds(SpriteSet& set);

}  // namespace svggen
