/*
 * Registers the graphic in its element's parts while enabled, which is where the draw pass finds
 * it, and combines its colours for drawing.
 */
#include "platform/screen/Graphic.h"

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace platform {

Color Graphic::FinalColor(float alpha) const {
    Color c = color * material.color * stateTint_;
    c.a *= alpha;
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Graphic::OnEnable() {
    RectTransform::Of(gameObject())->parts().graphic = this;
}

void Graphic::OnDisable() {
    if (auto* rt = rectTransform(); rt && rt->parts().graphic == this) rt->parts().graphic.Reset();
}

}  // namespace platform
