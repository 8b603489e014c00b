/*
 * Places children in a grid of equal cells and reports the size that grid needs. SetLayout and
 * PreferredSize both collect the children first and then ask GridShape for the columns and rows,
 * so the two agree for the same rectangle and children. SetLayout then aligns the block of cells
 * inside the padding and turns each child's index into a cell.
 */
#include "platform/screen/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/screen/RectTransform.h"

namespace platform {

namespace {

int CeilDiv(int a, int b) {
    // Rounds up, so 7 items in lines of 3 give (7 + 2) / 3 = 3 lines.
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit in `length` (at least one).
int Fit(float length, float cell, float gap) {
    if (cell + gap <= 0) return 1;
    // The last cell has no gap after it, so one gap is added to the length: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
    // fits exactly.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::GridShape(int count, Vector2 inner, int& columns, int& rows) const {
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        // Capped at the child count, so 2 children with a constraint of 5 form a block 2 columns
        // wide and are aligned as such.
        columns = std::min(fixed, std::max(count, 1));
        rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(fixed, std::max(count, 1));
        columns = CeilDiv(count, fixed);
    } else if (startAxis == Axis::Horizontal) {
        columns = std::min(Fit(inner.x, cellSize.x, spacing.x), std::max(count, 1));
        rows = CeilDiv(count, columns);
    } else {
        rows = std::min(Fit(inner.y, cellSize.y, spacing.y), std::max(count, 1));
        columns = CeilDiv(count, rows);
    }
    // An empty group can give 0 here; both are kept at 1 or more because they are used as
    // divisors.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

void GridLayoutGroup::SetLayout(RectTransform& self) {
    CollectChildren(self);
    int n = static_cast<int>(children_.size());
    if (n == 0) return;
    const Rect r = self.rect();
    Vector2 inner{r.width - padding.horizontal(), r.height - padding.vertical()};
    int columns = 1, rows = 1;
    GridShape(n, inner, columns, rows);

    Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                  rows * cellSize.y + (rows - 1) * spacing.y};
    Vector2 align = AlignmentFraction();
    // The fraction shares out the spare room: 320 inside, a block of 210 and a fraction of 0.5
    // give 55 after the padding. A block that is too wide makes this part negative.
    float startX = padding.left + (inner.x - block.x) * align.x;
    float startY = padding.top + (inner.y - block.y) * align.y;
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // Cells along the start axis before moving to the next row (column).
    bool horizontalFirst = startAxis == Axis::Horizontal;
    for (int i = 0; i < n; ++i) {
        int column = horizontalFirst ? i % columns : i / rows;
        int row = horizontalFirst ? i / columns : i % rows;
        // Mirrors the index, so of 3 columns 0 becomes 2 and a partly filled row starts from the
        // right.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        Place(*children_[i], r, startX + column * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize(RectTransform& self) {
    CollectChildren(self);
    int n = static_cast<int>(children_.size());
    const Rect r = self.rect();
    int columns = 1, rows = 1;
    GridShape(n, {r.width - padding.horizontal(), r.height - padding.vertical()}, columns, rows);
    // GridShape reports at least one cell, so an empty group is reset here and asks for its
    // padding only.
    if (n == 0) columns = rows = 0;
    return {padding.horizontal() + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
            padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

}  // namespace platform
