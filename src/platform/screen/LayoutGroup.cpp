/*
 * Supplies the steps that layout groups share: choosing children, reading their wishes, turning
 * alignment into fractions and anchoring each child. PreferredSizeOf makes nesting work, since a
 * child that is itself a group is asked for its size, which may in turn measure its own children.
 */
#include "platform/screen/LayoutGroup.h"

#include "platform/core/Object.h"
#include "platform/screen/Graphic.h"
#include "platform/screen/LayoutElement.h"
#include "platform/screen/RectTransform.h"

namespace platform {

Vector2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
    Vector2 size;
    if (LayoutGroup* group = child.parts().layout.Get())
        size = group->PreferredSize(child);
    else if (Graphic* graphic = child.parts().graphic.Get())
        size = graphic->PreferredSize();
    if (const LayoutElement* e = child.parts().layoutElement.Get()) {
        // Each axis is overridden separately, and 0 counts as a request; only a negative value
        // keeps the measured size.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

Vector2 LayoutGroup::FlexibleOf(const RectTransform& child) {
    const LayoutElement* e = child.parts().layoutElement.Get();
    if (!e) return {};
    return {std::max(0.f, e->flexibleWidth), std::max(0.f, e->flexibleHeight)};
}

void LayoutGroup::CollectChildren(RectTransform& self) {
    children_.clear();
    for (Transform* t : self.transform().children()) {
        Object* o = t->gameObject();
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const LayoutElement* e = rt->parts().layoutElement.Get(); e && e->ignoreLayout)
            continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::Place(RectTransform& child, const Rect& groupRect, float x, float y,
                        Vector2 size) {
    Vector2 pivot = child.pivot();
    // Positions are relative to the upper-left anchor with y up, so downward distances become
    // negative. A 100 by 40 child with a centred pivot in the slot at (10, 20) gets (60, -40).
    Vector2 position{x + pivot.x * size.x, -y - (1 - pivot.y) * size.y};
    child.SetLayoutPlacement({0, 1}, position, size, groupRect);
}

Vector2 LayoutGroup::AlignmentFraction() const {
    // Relies on TextAlign listing three columns per row, top row first: value 5 gives column 2,
    // row 1, so (1, 0.5).
    int column = static_cast<int>(childAlignment) % 3;
    int row = static_cast<int>(childAlignment) / 3;
    return {column * 0.5f, row * 0.5f};
}

void LayoutGroup::OnEnable() {
    RectTransform::Of(gameObject())->parts().layout = this;
}

void LayoutGroup::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().layout == this)
        rt->parts().layout.Reset();
}

}  // namespace platform
