#pragma once
// BackgroundArt: the four level skins (meadow, desert, snow, night), each a portrait sky
// (1080 × 1920), the top ground the towers stand on and the bottom ground below it, and a sun
// or moon of its own. The three backdrop pictures tile horizontally (the level repeats them
// over as many screens as the camera shows) and keep their middles quiet so numbers drawn
// over them stay readable.

#include "SpriteSet.h"

namespace svggen {

void SaveBackgrounds(SpriteSet& set);

}  // namespace svggen
