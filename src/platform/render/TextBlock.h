#pragma once
// Where a text block of a given size sits around its anchor point for each alignment, and
// where a line of it starts. Shared by measuring and drawing so both agree.

#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

// The block's rectangle with the anchor point at the origin (y up).
inline Rect AlignBlock(TextAlign align, float width, float height) {
    int column = static_cast<int>(align) % 3;  // left, centre, right
    int row = static_cast<int>(align) / 3;     // upper, middle, lower
    float x = column == 0 ? 0 : column == 1 ? -width * 0.5f : -width;
    float y = row == 0 ? -height : row == 1 ? -height * 0.5f : 0;
    return {x, y, width, height};
}

// Left edge of a line of `lineWidth` inside a block of `blockWidth`.
inline float AlignLine(TextAlign align, float blockWidth, float lineWidth) {
    int column = static_cast<int>(align) % 3;
    return column == 0 ? 0 : column == 1 ? (blockWidth - lineWidth) * 0.5f : blockWidth - lineWidth;
}

}  // namespace platform
