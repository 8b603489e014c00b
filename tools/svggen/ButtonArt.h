#pragma once
// ButtonArt: the frames screens are built from: round and wide buttons in a few colours,
// the popup panel, inner boxes and list rows, the title ribbon, tabs, the counter pill, the
// progress bar, the number badge, the damage warning border and the castle room frames.
// Most are sliced; the catalogue gives their borders.

#include "SpriteSet.h"

namespace svggen {

void SaveButtons(SpriteSet& set);

}  // namespace svggen
