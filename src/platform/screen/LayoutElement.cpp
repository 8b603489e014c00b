/*
 * Publishes the component in its element's parts while enabled, where LayoutGroup looks it up;
 * disabling clears only its own entry.
 */
#include "platform/screen/LayoutElement.h"

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace platform {

void LayoutElement::OnEnable() {
    RectTransform::Of(gameObject())->parts().layoutElement = this;
}

void LayoutElement::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->parts().layoutElement == this)
        rt->parts().layoutElement.Reset();
}

}  // namespace platform
