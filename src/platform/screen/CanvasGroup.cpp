/*
 * Registers the group in its element's parts while enabled, and answers interaction queries by
 * walking up from an element through those parts.
 */
#include "platform/screen/CanvasGroup.h"

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace platform {

bool CanvasGroup::AllowsInteraction(const RectTransform& element) {
    for (const RectTransform* rt = &element; rt; rt = rt->parentRect()) {
        const CanvasGroup* group = rt->parts().group.Get();
        if (!group) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse
        // interaction itself.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    RectTransform::Of(gameObject())->parts().group = this;
}

void CanvasGroup::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().group == this)
        rt->parts().group.Reset();
}

}  // namespace platform
