#pragma once
// A quad whose picture is shifted by a texture offset and wraps round, as a scrolling
// material shows it: up to four quads, each a part of the area with the matching part of the
// picture. The offset is in picture sizes (1 is one whole picture), so only its fraction shows.

#include "platform/render/DrawList.h"

namespace platform {

// `quad.transform` maps the unit square onto the area. With `hole`, nothing is drawn inside
// that rectangle of the item's space (a hole mask).
void AddScrolledQuad(DrawList& list, const DrawState& state, const QuadDesc& quad, Vector2 offset,
                     const Rect* hole = nullptr);

}  // namespace platform
