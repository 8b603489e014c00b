#pragma once
// GlyphArt: the symbols screens put on their buttons (home, replay, skip, settings, sound,
// music and vibration on and off, play, back, plus, close…) and the colourful icons of the
// home screen's buttons (daily gift, skins, quests, library, spin, lucky prize, bonus level,
// castle, shop, bag). Square, 256 px, drawn bold to stay clear at button size.

#include "SpriteSet.h"

namespace svggen {

void SaveGlyphs(SpriteSet& set);

}  // namespace svggen
