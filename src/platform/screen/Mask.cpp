/*
 * Registers the mask in its element's parts while enabled; disabling clears the slot only if it
 * still holds this mask.
 */
#include "platform/screen/Mask.h"

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace platform {

void Mask::OnEnable() {
    RectTransform::Of(gameObject())->parts().mask = this;
}

void Mask::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().mask == this)
        rt->parts().mask.Reset();
}

}  // namespace platform
