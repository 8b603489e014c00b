#include "platform/screen/HoleMask.h"

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"

namespace platform {

bool HoleMask::TargetScreenRect(Rect& out) const {
    RectTransform* target = hole.Get();
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    Canvas* root = target->rootCanvas();
    if (!root || !root->HasUsableSpace()) return false;
    Rect r = target->rect();
    r = {r.x - padding.x, r.y - padding.y, r.width + 2 * padding.x, r.height + 2 * padding.y};
    Affine world = target->transform().LocalToWorld();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (Vector2 c : corners) {
        Vector2 s = root->SpaceToScreen(world.Apply(Vector3{c}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    out = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return true;
}

void HoleMask::OnEnable() {
    RectTransform::Of(gameObject())->parts().hole = this;
}

void HoleMask::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().hole == this)
        rt->parts().hole.Reset();
}

}  // namespace platform
