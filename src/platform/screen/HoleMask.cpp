/*
 * Computes the padded hole in screen pixels from the target element, and keeps this component
 * registered in its own element's parts while enabled.
 */
#include "platform/screen/HoleMask.h"

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace platform {

bool HoleMask::TargetScreenRect(Rect& out) const {
    RectTransform* target = hole.Get();
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    Rect r = target->rect();
    r = {r.x - padding.x, r.y - padding.y, r.width + 2 * padding.x, r.height + 2 * padding.y};
    return target->ScreenRectOf(r, out);
}

void HoleMask::OnEnable() {
    RectTransform::Of(gameObject())->parts().hole = this;
}

void HoleMask::OnDisable() {
    // Another HoleMask may have taken the slot since, so only this one's entry is cleared.
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().hole == this)
        rt->parts().hole.Reset();
}

}  // namespace platform
