/*
 * Places children along a main and a cross axis, so the same code serves rows and columns, with
 * vertical() choosing which is which. SetLayout works in two passes: the first measures children
 * into sizes_ and totals lengths and flexible weights, and the second needs those totals to share
 * out the space left and place each child. PreferredSize measures in a similar way but places
 * nothing, so a parent group can ask for it first.
 */
#include "platform/screen/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/screen/RectTransform.h"

namespace platform {

void LinearLayoutGroup::SetLayout(RectTransform& self) {
    CollectChildren(self);
    size_t n = children_.size();
    if (n == 0) return;
    const bool v = vertical();
    auto main = [v](Vector2 s) { return v ? s.y : s.x; };
    auto cross = [v](Vector2 s) { return v ? s.x : s.y; };
    const Rect r = self.rect();
    const float innerMain = v ? r.height - padding.vertical() : r.width - padding.horizontal();
    const float innerCross = v ? r.width - padding.horizontal() : r.height - padding.vertical();
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const bool expandMain = v ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = v ? childForceExpandWidth : childForceExpandHeight;

    sizes_.resize(n);
    // The early return for an empty group matters here, because n - 1 is unsigned and would wrap.
    float used = spacing * static_cast<float>(n - 1);
    float flexibleTotal = 0;
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = *children_[i];
        Vector2 own = child.SizeIn(r);
        ChildSize& s = sizes_[i];
        if (controlMain || controlCross) {
            Vector2 preferred = PreferredSizeOf(child);
            Vector2 flexible = FlexibleOf(child);
            s.main = controlMain ? main(preferred) : main(own);
            s.flexible = controlMain ? main(flexible) : 0;
            // An uncontrolled child keeps its own cross size; a controlled one fills the group if
            // expanded or flexible, else takes its preferred size.
            s.cross = !controlCross                        ? cross(own)
                      : expandCross || cross(flexible) > 0 ? innerCross
                                                           : cross(preferred);
        } else {
            s = {main(own), cross(own), 0};
        }
        // Forced expansion is a minimum weight of 1, so weights 0 and 3 become 1 and 3 and still
        // share unevenly.
        if (expandMain) s.flexible = std::max(s.flexible, 1.f);
        used += s.main;
        flexibleTotal += s.flexible;
    }

    const Vector2 align = AlignmentFraction();
    const float alignMain = v ? align.y : align.x;
    const float alignCross = v ? align.x : align.y;
    const float extra = innerMain - used;
    // Children that overflow are not shrunk: extra is then negative, nothing is shared, and the
    // row starts at the padding.
    const bool share = extra > 0 && flexibleTotal > 0;
    float position = v ? padding.top : padding.left;
    if (extra > 0 && !share) position += extra * alignMain;
    const float crossStart = v ? padding.left : padding.top;
    for (size_t i = 0; i < n; ++i) {
        const ChildSize& s = sizes_[i];
        // With 300 inside, children of 50 and 100 and spacing 10, extra is 140; equal weights give
        // slots of 120 and 170.
        float slot = s.main + (share ? extra * s.flexible / flexibleTotal : 0);
        float childMain = controlMain ? slot : s.main;
        // A controlled child fills its slot, so this shift is zero; an uncontrolled one is aligned
        // within the larger slot.
        float alongSlot = position + (slot - childMain) * alignMain;
        float across = crossStart + (innerCross - s.cross) * alignCross;
        Vector2 size = v ? Vector2{s.cross, childMain} : Vector2{childMain, s.cross};
        if (v)
            Place(*children_[i], r, across, alongSlot, size);
        else
            Place(*children_[i], r, alongSlot, across, size);
        position += slot + spacing;
    }
}

Vector2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    CollectChildren(self);
    const bool v = vertical();
    const bool controlMain = v ? childControlHeight : childControlWidth;
    const bool controlCross = v ? childControlWidth : childControlHeight;
    const Rect r = self.rect();
    float sum = 0, widest = 0;
    for (RectTransform* child : children_) {
        Vector2 own = child->SizeIn(r);
        Vector2 preferred = (controlMain || controlCross) ? PreferredSizeOf(*child) : own;
        float m = controlMain ? (v ? preferred.y : preferred.x) : (v ? own.y : own.x);
        float c = controlCross ? (v ? preferred.x : preferred.y) : (v ? own.x : own.y);
        sum += m;
        widest = std::max(widest, c);
    }
    // Gaps exist only between children; without the check an empty group would wrap the unsigned
    // count.
    if (!children_.empty()) sum += spacing * static_cast<float>(children_.size() - 1);
    return v ? Vector2{widest + padding.horizontal(), sum + padding.vertical()}
             : Vector2{sum + padding.horizontal(), widest + padding.vertical()};
}

}  // namespace platform
