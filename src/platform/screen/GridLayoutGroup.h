#pragma once
// GridLayoutGroup: children in a grid of equal cells (`cellSize`, `spacing` between them),
// filled from `startCorner` along `startAxis`. The number of columns (or rows) comes from
// `constraint`: as many as fit in the group (Flexible), or `constraintCount` of them. The
// grid as a block is placed in the group by childAlignment. Children are sized to the cell.

#include "platform/screen/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(RectTransform& self) override;
    Vector2 PreferredSize(RectTransform& self) override;

private:
    // Columns and rows used for `count` children in a group of `inner` size.
    void GridShape(int count, Vector2 inner, int& columns, int& rows) const;
};

}  // namespace platform
