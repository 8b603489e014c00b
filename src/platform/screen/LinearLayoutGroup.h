#pragma once
// LinearLayoutGroup: children in one row (HorizontalLayoutGroup) or one column
// (VerticalLayoutGroup), in sibling order, `spacing` apart, inside the padding.
// With childControlWidth / childControlHeight the group sets the children's size on that
// axis (their preferred size, plus a share of the space left when they are flexible or
// childForceExpand is on); without, children keep their own size and are only moved.
// childForceExpand on the main axis spreads the slots over the whole length; on the cross
// axis it makes controlled children as wide (tall) as the group. Left-over space is placed
// by childAlignment.

#include "platform/screen/LayoutGroup.h"

namespace platform {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout(RectTransform& self) override;
    Vector2 PreferredSize(RectTransform& self) override;

protected:
    LinearLayoutGroup() = default;
    LinearLayoutGroup(const LinearLayoutGroup& other)
        : LayoutGroup(other),
          spacing(other.spacing),
          childControlWidth(other.childControlWidth),
          childControlHeight(other.childControlHeight),
          childForceExpandWidth(other.childForceExpandWidth),
          childForceExpandHeight(other.childForceExpandHeight) {}
    // A column (true) or a row (false).
    virtual bool vertical() const = 0;

private:
    struct ChildSize {
        float main = 0, cross = 0, flexible = 0;
    };
    std::vector<ChildSize> sizes_;  // scratch, one per child, during SetLayout
};

}  // namespace platform
