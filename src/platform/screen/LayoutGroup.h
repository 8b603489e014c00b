#pragma once
// LayoutGroup: base of the components that place the children of their element. The layout
// pass calls SetLayout on the element's group just before it lays out the children, every
// frame, so changes (a child shown or hidden, a new screen size) take effect before drawing.
// Children that take part: active, with a RectTransform, and no LayoutElement.ignoreLayout.
// A group places a child by anchoring it to the group's upper-left corner; sizes come from
// the children (their LayoutElement, a nested group, their graphic) when the group controls
// them. A subclass that places children its own way can make SetLayout do nothing.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    virtual void SetLayout(RectTransform& self) = 0;
    // The size the group's content asks for (padding included), for a parent group.
    virtual Vector2 PreferredSize(RectTransform& self) = 0;

    // The child's preferred size: its LayoutElement, else a nested group's, else its
    // graphic's; a value of 0 means "none".
    static Vector2 PreferredSizeOf(RectTransform& child);
    // The child's flexible weights (LayoutElement), 0 when it has none.
    static Vector2 FlexibleOf(const RectTransform& child);

    void OnEnable() override;
    void OnDisable() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Component(other), padding(other.padding), childAlignment(other.childAlignment) {}

    // Fills children_ with the children that take part, in sibling order.
    void CollectChildren(RectTransform& self);
    // Places `child` in the slot at (x, y) from the group's upper-left corner (y downwards),
    // keeping the child's pivot.
    static void Place(RectTransform& child, const Rect& groupRect, float x, float y, Vector2 size);
    // Alignment as fractions: 0 left/upper, 0.5 centre, 1 right/lower.
    Vector2 AlignmentFraction() const;

    std::vector<RectTransform*> children_;  // valid during one layout call only
};

}  // namespace platform
