/*
 * Extends an element's edges outward by the screen's safe-area insets, reapplying them only when
 * the insets or canvas scale change.
 */
#include "platform/screen/SafeAreaBleed.h"

#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"

namespace platform {

void SafeAreaBleed::Apply() {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return;
    const ScreenInsets insets = Screen::safeInsets();
    const float scale = canvas->scaleFactor();
    // A scale of zero would divide by zero below; nothing is recorded, so a later call retries.
    if (scale <= 0 || (insets == applied_ && scale == appliedScale_)) return;
    applied_ = insets;
    appliedScale_ = scale;
    RectTransform* rt = RectTransform::Of(gameObject());
    // Outward is negative at the lower-left: a left inset of 90 at scale 1.5 gives -60.
    rt->SetOffsetMin({-insets.left / scale, -insets.bottom / scale});
    rt->SetOffsetMax({insets.right / scale, insets.top / scale});
}

}  // namespace platform
